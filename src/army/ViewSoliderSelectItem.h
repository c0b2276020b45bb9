// One row of a choice of soldiers or traps by kind: the kind's portrait and name, a count picker
// from 0 to the row's maximum and the count left unchosen. Every count the picker settles on is
// reported to the owner with the kind's id. The shelter selection and the trap repair list use it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/SoldierTables.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/MultipleSelectBase.h"

class ViewSoliderSelectItem : public engine::Behaviour {
 public:
  using SelectHandler = std::function<void(int id, int64_t count)>;

  ViewSoliderSelectItem() = default;
  ViewSoliderSelectItem(const ViewSoliderSelectItem& other) : engine::Behaviour(other) {}  // finds its own

  // Keeps the kind's row (none for an id without one), the counts and the owner's handler; the
  // row shows them when it is next shown.
  void Init(int soliderID, int64_t selectCount, int64_t maxCount, SelectHandler callBack);
  // Hidden without a row; else portrait, name, the picker (which reports its count) and the rest.
  void RefreshUI();
  // The picker's count: kept, reported to the owner, the rest redrawn. Nothing without a row.
  void ChangeCallBack(int64_t count);
  // The picker allows at most maxCount (never more than the row's maximum) at selectCount,
  // without a report.
  void ResetSelectCount(int64_t selectCount, int64_t maxCount);
  void ResetResidue();
  void Show(bool value);
  // The kind's id, -1 without a row.
  int SoliderID() const { return m_soliderClientData ? m_soliderClientData->id : -1; }
  int GetSolider(int64_t& maxCount) const {
    maxCount = m_maxCount;
    return SoliderID();
  }

  std::shared_ptr<SoldierClientData> m_soliderClientData;
  int64_t m_selectCount = 0;
  int64_t m_maxCount = 0;
  SelectHandler SelectChangeCallBack;
  bool isInit = false;
  engine::Ref<widgets::UISprite> m_icon;          // "Soilder/IconSprite"
  engine::Ref<widgets::UILabel> m_nameLabel;      // "NameLabel"
  engine::Ref<widgets::UILabel> m_residueLabel;   // "ResidueCountLabel"
  engine::Ref<widgets::UILabel> m_ownLabel;       // "Lab_OwnNum", never written
  engine::Ref<MultipleSelectBase> m_multiSelect;  // "MultipleSelect"

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
};
