// The HUD quest tip (177), shown in the home city: a completed quest with its claim button, or
// else the highest-priority quest with a go button to its guide. A building push, a queue change
// and a quest change within 0.1 s refresh it once.
#pragma once

#include <memory>

#include "platform/engine/Delegate.h"
#include "ui/PopupPanel.h"

class QuestClientData;
class ViewMissionManorItem;

class ViewMissionTips : public PopupPanel {
 public:
  ViewMissionTips() = default;
  ViewMissionTips(const ViewMissionTips& other) : PopupPanel(other) {}

  static constexpr float kRefreshDelaySeconds = 0.1f;

  static engine::Ref<ViewMissionTips>& Instance();
  static void ShowViewMissionTips();  // under the bottom-left anchor, remove time 5
  static void Hide();

  void Init();     // the complete quest with the largest order, else the highest-priority one
  void Refresh();  // the cell shows the quest; the go button only for a quest in the state None
  void GoToClick();
  void MissionChange();  // any of the three changes: one refresh after the delay
  void QueueChange() { MissionChange(); }
  void BuildChange(int) { MissionChange(); }
  void RefreshIfChanged();

  engine::Ref<ViewMissionManorItem> m_missionItem;  // "MissionItem"
  engine::Ref<engine::GameObject> m_gotoBtn;        // "MissionItem/GoToBtn"
  std::shared_ptr<QuestClientData> m_questClientData;
  bool isChange = false;
  int refreshCount = 0;  // refreshes run so far

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::DelegateToken m_missionToken, m_queueToken, m_buildToken;
};
