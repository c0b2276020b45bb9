// The older training window (window 79, shared with the soldier detail window): how many units
// of one kind to build, normally (a timed queue) or at once for diamonds. The trap factory's rows
// open it in trap mode (traps for the wall, command 241); the older camp window in camp mode
// (soldiers, command 162). A kind whose level is not unlocked shows the way to its research.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "army/TrainType.h"
#include "army/ViewSoliderBase.h"
#include "data/SoldierTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/ViewResourceItem.h"
#include "ui/MultipleSelectBase.h"
#include "ui/PopupPanel.h"

class ViewTrainSoldierOld : public PopupPanel {
 public:
  ViewTrainSoldierOld() = default;
  ViewTrainSoldierOld(const ViewTrainSoldierOld& other) : PopupPanel(other) {}  // finds its own widgets

  // Keeps the kind, the mode and the callback (never called), then opens window 79 under the
  // centre anchor (kept 5 s after it closes).
  static engine::Ref<ViewTrainSoldierOld> ShowViewTrainSoldier(
      std::shared_ptr<SoldierClientData> p_soldierClientData, TrainType trainType,
      std::function<void()> callBack);
  // Hides window 79 (remove time 5).
  static void CloseViewTrainSoldier();
  static std::shared_ptr<SoldierClientData>& m_soldierClientData();
  static TrainType& m_trainType();
  static std::function<void()>& CloseCallBack();

  // The most the selector allows: the limit less the traps owned (never below 0) in trap mode,
  // the training capacity in camp mode.
  void Init();
  // The trap capacity (trap mode) or the training capacity (camp mode) with its buffs.
  static int64_t GetTrainUpperLimit(TrainType trainType);
  // Everything shown, with the selection back at the most the player can afford.
  void RefreshUI();
  // What the traps owned change: the most, the selection back at its default, its needs, price
  // and time, and the lock.
  void RefreshBuild();
  // Needs, diamond price and time of n units.
  void UpdateResourceConsume(int64_t n);
  void SelectChangeCallBack(int64_t count);
  // Init, then what the traps owned change (RefreshBuild).
  void TrapChange();
  void UpdateRes() { UpdateResourceConsume(m_selectCount); }
  // "trap_027" and false for a selection of 0 or less.
  bool IsSelect();
  void TrainOnClick();
  void TrainAffirm();
  void TrainImmediatelyOnClick();
  void ImmediateAffirm();
  void GoCollegeOnClick();
  void Cancel() {}

  int64_t maxSoliderCount = 0;
  int64_t m_selectCount = 0;
  int64_t m_goldCount = 0;

  engine::Ref<widgets::UILabel> m_titleLabel;        // "Top/Lab_Type"
  engine::Ref<widgets::UILabel> m_soliderNameLabel;  // "SoldierDetail/BaseInfo/Lab_Top/Lab_Name"
  engine::Ref<widgets::UILabel> m_typeLabel;         // ".../Lab_Type"
  engine::Ref<widgets::UILabel> m_defeatLabel;       // ".../Lab_Defeat"
  engine::Ref<widgets::UILabel> m_defeatedLabel;     // ".../Lab_Defeated"
  engine::Ref<widgets::UILabel> m_maxCountLabel;     // "UnLock/MaxCountLabel"
  engine::Ref<widgets::UILabel> m_useGoldLabel;      // "UnLock/Lab_UseGold"
  engine::Ref<widgets::UILabel> m_useTimeLabel;      // "UnLock/Lab_UseTime"
  engine::Ref<widgets::UILabel> m_lockTips;          // "Lock/LockTips"
  engine::Ref<ViewSoliderTrain> m_viewSoliderTrain;  // "SoldierDetail/BaseInfo/ViewSoliderTrain"
  engine::Ref<widgets::UIProgressBar> m_fightSlider, m_energySlider, m_defendSlider, m_moveSlider;
  engine::Ref<engine::GameObject> m_unLock;              // "UnLock"
  engine::Ref<engine::GameObject> m_lock;                // "Lock"
  engine::Ref<ViewResourceItem> m_viewResourceItem;      // "UnLock/ViewResourceItem"
  engine::Ref<MultipleSelectBase> m_MultipleSelectBase;  // "UnLock/MultipleSelectSoldier"
  engine::Ref<widgets::UIButton> m_trainImmediately;     // "UnLock/Btn_TrainImmediately"
  engine::Ref<widgets::UIButton> m_trainBtn;             // "UnLock/Btn_TrainNormal"
  engine::Ref<widgets::UIButton> m_goCollegeBtn;         // "Lock/GoCollegeBtn"

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
