// The trap factory window (window 77), opened from the wall window: the traps owned against the
// capacity, one bar per running trap build (a hint when none runs) and the trap list by level,
// whose rows open the older training window in trap mode. Its close runs the callback it was
// opened with.
#pragma once

#include <functional>
#include <map>

#include "platform/widgets/UILabel.h"
#include "ui/PopupPanel.h"

class ProgressBase;

class ViewCityWallTrapFactory : public PopupPanel {
 public:
  using CallBack = std::function<void()>;

  ViewCityWallTrapFactory() = default;
  ViewCityWallTrapFactory(const ViewCityWallTrapFactory& other) : PopupPanel(other) {}

  // Keeps the callback and opens window 77 under the centre anchor.
  static void ShowViewCityWallTrapFactory(CallBack callBack);
  // Hides window 77 (remove time 5) without the callback.
  static void CloseViewCityWallTrapFactory();
  static CallBack& CloseCallBack();

  // The popup's close, then the callback.
  void Close() override;
  // "trap_001" with owned/capacity.
  void RefreshUI();
  // A bar for each running trap build that has none yet; the hint when none runs.
  void CreateProgress();
  void TrapChange() { RefreshUI(); }
  // Every bar of the window destroyed.
  void HideProgress();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_trapCapacity;             // "Top/TrapCapacity"
  engine::Ref<engine::Transform> m_progressParent;          // "Top/QueueParent"
  engine::Ref<engine::GameObject> m_createTips;             // "Top/Label"
  std::map<int, engine::Ref<ProgressBase>> progressTrList;  // the bar of each running build, by queue id

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A bar hidden (its queue ended, or the window hid) is destroyed and forgotten.
  void BarHidden(int qid);
};
