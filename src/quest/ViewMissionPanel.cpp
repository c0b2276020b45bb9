/*
 * Switches the quest window between its pages. Awake collects the tabs' highlights and the pages
 * in child order, so one index, m_selectType, picks both. Opening the window and clicking a tab
 * each set that index and then call ShowType, which applies it.
 */
#include "quest/ViewMissionPanel.h"

#include "core/UIDelegate.h"
#include "platform/widgets/UIEventListener.h"
#include "quest/ActivityWidgets.h"

namespace {
// Counted from zero, so this is the fourth page.
constexpr int kPageWithoutReward = 3;
}  // namespace

void ViewMissionPanel::ShowViewMissionPanel() {
  activitywidgets::ShowCentred<ViewMissionPanel>(UIMANAGE_MUTEX::UIMANAGE_ViewMissionPanel);
}

void ViewMissionPanel::Awake() {
  if (auto category = transform().Find("Category")) {
    for (int i = 0; i < category->childCount(); ++i) {
      auto& tab = category->GetChild(i)->gameObject();
      widgets::UIEventListener::Get(tab)->onClick.Add(this, &ViewMissionPanel::TypeOnClick);
      // Added for every tab, whatever the lookup gives, so that entry i stays with tab i.
      m_typeSelectList.push_back(activitywidgets::Child(&tab.transform(), "Select"));
    }
  }
  if (auto pages = transform().Find("TypePanel"))
    for (int i = 0; i < pages->childCount(); ++i)
      m_typePanelList.push_back(engine::Ref<engine::GameObject>(&pages->GetChild(i)->gameObject()));
  m_missionAwardPanel = activitywidgets::Child(&transform(), "AwardPanel");
}

void ViewMissionPanel::OnEnable() {
  // Reset on every enable, before ShowType reads it.
  m_selectType = 0;
  ShowType();
  if (UIDelegate::OverseasSdkBindInfoUpdate().Count() > 0) UIDelegate::OverseasSdkBindInfoUpdate().Invoke();
}

void ViewMissionPanel::ShowType() {
  for (std::size_t i = 0; i < m_typePanelList.size(); ++i)
    if (m_typePanelList[i]) m_typePanelList[i]->SetActive(static_cast<int>(i) == m_selectType);
  for (std::size_t i = 0; i < m_typeSelectList.size(); ++i)
    if (m_typeSelectList[i]) m_typeSelectList[i]->SetActive(static_cast<int>(i) == m_selectType);
  const bool reward = m_selectType != kPageWithoutReward;
  if (m_missionAwardPanel && m_missionAwardPanel->activeSelf() != reward)
    m_missionAwardPanel->SetActive(reward);
}

void ViewMissionPanel::TypeOnClick(engine::GameObject& tab) {
  // The tab's place among its siblings is the page index, so tabs and pages must be kept in the
  // same order.
  m_selectType = tab.transform().GetSiblingIndex();
  ShowType();
}
