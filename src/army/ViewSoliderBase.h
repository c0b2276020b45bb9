// The cells of one soldier or trap kind: the base shows its icon, name and the number owned and
// follows the trap and army changes while shown; the training window's detail cell adds power,
// upkeep, load and a dismiss button; the trap list's row adds the lock of a level not yet
// unlocked and opens the training window in trap mode.
#pragma once

#include <cstdint>
#include <memory>

#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace response {
class UserArmy;
}  // namespace response

class ViewSoliderBase : public engine::Behaviour {
 public:
  // Keeps the row; shows nothing by itself.
  virtual void Init(std::shared_ptr<SoldierClientData> row) { m_soliderClientData = std::move(row); }
  // Icon, localised name and the owned count; nothing without a row.
  virtual void RefreshUI();

  // Ready traps of a trap kind, else soldiers at home and in the shelter.
  int64_t GetCount() const;
  // The trapAmount of the kind's first trap record, 0 without one.
  int64_t GetTrapCount() const;
  // freeCount + hiding of the kind's first army record, 0 without one.
  int64_t GetArmyCount() const;
  // A trap changed: redrawn (a trap row reads its unlock count again first).
  virtual void TrapChange() { RefreshUI(); }
  void ArmyChange(const response::UserArmy&, int64_t) { RefreshUI(); }

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UISprite> m_icon;       // "Spr_Type"
  engine::Ref<widgets::UILabel> m_nameLabel;   // "Lab_Name"
  engine::Ref<widgets::UILabel> m_ownerCount;  // "Lab_OwnNum"
  std::shared_ptr<SoldierClientData> m_soliderClientData;

 protected:
  ViewSoliderBase() = default;
  ViewSoliderBase(const ViewSoliderBase& other) : engine::Behaviour(other) {}  // finds its own

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTrapChange() { TrapChange(); }

  const SoldierClientData* m_drawnRow = nullptr;  // the row whose icon and name are shown
  LANGUAGE_TYPE m_drawnLanguage{};
};

// The detail cell of the older training window: power, upkeep, load and the dismiss button.
class ViewSoliderTrain : public ViewSoliderBase {
 public:
  ViewSoliderTrain() = default;
  ViewSoliderTrain(const ViewSoliderTrain& other) : ViewSoliderBase(other) {}

  void RefreshUI() override;
  // Opens the dismissal window with nothing chosen and the owned count as the most; nothing
  // without a row or with nothing owned.
  void DisMissOnClick();

  engine::Ref<widgets::UILabel> m_fightLabel;   // "Lab_Fight"
  engine::Ref<widgets::UILabel> m_salaryLabel;  // "Lab_Salary"
  engine::Ref<widgets::UILabel> m_weightLabel;  // "Lab_Weight"
  engine::Ref<widgets::UIButton> m_disMissBtn;  // "DismissBtn"
  engine::Ref<widgets::UILabel> m_disLabel;     // "DismissBtn/Label"

 protected:
  void Awake() override;
};

// One row of the trap list: the lock of a level not unlocked yet; a tap opens the older training
// window in trap mode (a locked row too: the window shows its own lock).
class ViewSoliderTrainTrap : public ViewSoliderBase {
 public:
  ViewSoliderTrainTrap() = default;
  ViewSoliderTrainTrap(const ViewSoliderTrainTrap& other) : ViewSoliderBase(other) {}

  // Keeps the row and reads how many levels of its army type are unlocked.
  void Init(std::shared_ptr<SoldierClientData> row) override;
  void RefreshUI() override;
  // Reads the unlock count again, then redraws: the one redraw of a trap change.
  void TrapChange() override;
  virtual void ItemOnClick();
  virtual void CloseTrainCallBack() {}

  engine::Ref<widgets::UIButton> m_itemBtn;  // the row's own button
  engine::Ref<engine::GameObject> m_Lock;    // "Lock"
  int maxUnlockTier = 0;

 protected:
  void Awake() override;
};
