// The list of the trap repair window: one selection row per damaged trap kind, each opening at
// the most the player's resources pay (or at 0 after the clear button), and the choice the rows
// report. The list is rebuilt from the trap store whenever the traps change while it is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "army/TrainType.h"
#include "army/ViewSoliderSelectItem.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"

class ViewRecoverSoldier : public engine::Behaviour {
 public:
  using Counts = std::vector<std::pair<int, int64_t>>;
  using SelectChangeHandler = std::function<void(int id, int64_t count)>;

  ViewRecoverSoldier() = default;
  ViewRecoverSoldier(const ViewRecoverSoldier& other) : engine::Behaviour(other) {}  // finds its own

  // What the list shows: traps (the only kind here), kept in the client context.
  static TrainType& m_trainType();

  void SetCallBack(SelectChangeHandler callBack) { SelectChangeCallBack = std::move(callBack); }
  // The choice: one entry per row shown, never above that kind's damaged count.
  const Counts& SelectSolider() const { return SelectSoliderList; }
  // Alternates between filling every row with its payable count and setting every row to 0.
  void ClearOnClick();

  // The damaged kinds from the trap store (trap kind when m_trainType is Trap).
  void Init();
  // Every damaged kind: records with a soldier row and at least one damaged, by id ascending.
  void GetTrapData();
  // Rows for every damaged kind, filled with the payable count (or 0), the choice rebuilt from
  // them; rows beyond the kinds are hidden.
  void RefreshUI();
  // A row's count, held to 0 ... that kind's damaged count; a kind no longer damaged is ignored.
  void SelectCallBack(int id, int64_t count);

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_gridTr;  // "ScrollView/Grid"
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<engine::Transform> m_cloneItem;              // "ScrollView/Grid/ViewSoliderSelectItem"
  engine::Ref<widgets::UIButton> m_clearBtn;               // "Btn_Clear"
  engine::Ref<widgets::UILabel> m_clearLabel;              // "Btn_Clear/Label"
  Counts WoundSoldierList;                                 // (trap id, damaged), by id ascending
  Counts SelectSoliderList;                                // (trap id, chosen)
  std::vector<engine::Ref<engine::Transform>> itemTrList;  // row i shows WoundSoldierList[i]
  bool isSelectAll = true;
  SelectChangeHandler SelectChangeCallBack;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TrapChange();
  engine::Subscription m_trapChange;
};
