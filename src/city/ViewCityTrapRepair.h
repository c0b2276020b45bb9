// The trap repair window (window 85): locked until the trap repair research is done; then the
// damaged traps by kind with the count to repair of each, the resources, time and diamond price
// of that choice, and the repair as a timed queue or at once for diamonds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "city/ViewRecoverSoldier.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/ViewResourceItem.h"
#include "ui/PopupPanel.h"
#include "ui/ProgressBars.h"

class QueueItem;
namespace response {
class UserQueue;
}  // namespace response

class ViewCityTrapRepair : public PopupPanel {
 public:
  using CallBack = std::function<void()>;
  static constexpr int scienceNeed = 320001;     // the research row named by the lock and the guide
  static constexpr int csicencGroupID = 320000;  // the research whose presence unlocks the window

  ViewCityTrapRepair() = default;
  ViewCityTrapRepair(const ViewCityTrapRepair& other) : PopupPanel(other) {}  // finds its own widgets

  // Keeps the callback for the close and opens window 85 under the centre anchor.
  static void ShowViewCityTrapRepair(CallBack callBack);
  // Hides window 85 without the close callback.
  static void CloseCityTrapRepair();
  // Run when the window is closed by the player.
  static CallBack& CloseCallBack();

  // The popup's close, then the close callback.
  void Close() override;
  // Sends the repair at once with the price shown.
  virtual void ImmediateAffirm();

  void RefreshUI();
  // Totals of the list's choice: resources, time, diamonds and the number chosen.
  void SelectSoliderCallBack();
  void ResourceChange() { SelectSoliderCallBack(); }
  void HealOnClick();
  void ImmediatelyOnClick();
  void GoCollegeOnClick();
  // Whether a trap repair queue runs; item and record of the first one.
  static bool HasTrainQueue(std::shared_ptr<QueueItem>& item, const response::UserQueue*& record);

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_lock;                 // "Lock"
  engine::Ref<widgets::UILabel> m_lockTips;              // "Lock/LockTips"
  engine::Ref<widgets::UIButton> m_goCollegeBtn;         // "Lock/GoCollegeBtn"
  engine::Ref<engine::Transform> m_unLock;               // "UnLock"
  engine::Ref<ViewRecoverSoldier> m_ViewRecoverSoldier;  // "UnLock/ViewRecoverSoldier"
  engine::Ref<ViewResourceItem> m_ViewResourceItem;      // "UnLock/ViewResourceItem"
  engine::Ref<widgets::UILabel> m_repaireLabel;          // "ResDescBG/RepaireCount"
  engine::Ref<widgets::UIButton> m_immediatelyBtn;       // "UnLock/Btn_TreatDiamon"
  engine::Ref<widgets::UILabel> m_costLabel;             // "UnLock/Btn_TreatDiamon/Lab_Price"
  engine::Ref<widgets::UIButton> m_healBtn;              // "UnLock/Btn_TreatNormal"
  engine::Ref<widgets::UILabel> m_timeLabel;             // "UnLock/Btn_TreatNormal/Lab_Time"
  int64_t m_costGold = 0;
  std::vector<std::pair<int, int64_t>> SelectSoliderList;
  engine::Ref<ProgressCommonItem> m_ProgressCommonItem;  // "QueueParent/ProgressTrapRepair"

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Whether any entry of the choice has a count above 0; else the HUD text "trap_027".
  bool IsSelect() const;
  void HideProgress();
};
