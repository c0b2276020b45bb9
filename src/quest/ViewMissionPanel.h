// The quest window (172): category tabs over pages (the city quests first) and the selected
// quest's reward panel, which the fourth page hides. Every opening shows the first page.
#pragma once

#include <vector>

#include "ui/PopupPanel.h"

class ViewMissionPanel : public PopupPanel {
 public:
  ViewMissionPanel() = default;
  ViewMissionPanel(const ViewMissionPanel& other) : PopupPanel(other) {}

  static void ShowViewMissionPanel();  // under the centre anchor, remove time 5

  void ShowType();  // page and tab highlight m_selectType; the reward panel but on page 3
  void TypeOnClick(engine::GameObject& tab);

  std::vector<engine::Ref<engine::GameObject>> m_typeSelectList;  // each tab's "Select"
  std::vector<engine::Ref<engine::GameObject>> m_typePanelList;   // the pages, in tab order
  engine::Ref<engine::GameObject> m_missionAwardPanel;            // "AwardPanel"
  int m_selectType = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
};
