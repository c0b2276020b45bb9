/*
 * Tab toggles drive ChangePanel, which creates a tab's page at most once and from then on only
 * switches the stored object on or off.
 */
#include "quest/ViewQuest.h"

#include "core/GlobalData.h"
#include "platform/widgets/UIToggle.h"

void ViewQuest::Awake() {
  auto tabs = transform().Find("Draggable/Tabs");
  if (!tabs) return;
  for (int i = 0; i < tabs->childCount(); ++i) {
    auto toggle = tabs->GetChild(i)->gameObject().GetComponent<widgets::UIToggle>();
    if (!toggle) continue;
    // The handler reads the toggle's value as it fires, so one lambda serves both showing and
    // hiding.
    widgets::UIToggle* raw = toggle.Get();
    toggle->onChange.Add([this, raw] { ChangePanel(static_cast<EmTabType>(raw->TabType), raw->value()); })
        .Release();
  }
}

void ViewQuest::ChangePanel(EmTabType tab, bool show) {
  if (const auto page = m_pages.find(tab); page != m_pages.end()) {
    if (page->second) page->second->SetActive(show);
    return;
  }
  // Hiding a tab that has no page yet must not create one.
  if (!show) return;
  auto panels = transform().Find("Draggable/Panels");
  engine::GameObject* made = nullptr;
  if (tab == EmTabType::Quest_Turf || tab == EmTabType::Quest_Guild) {
    if (auto page = GlobalData::NEWUI<ViewQuestTurf>(panels.Get())) made = &page->gameObject();
  } else if (tab == EmTabType::Quest_Admin || tab == EmTabType::Quest_Vip) {
    if (auto page = GlobalData::NEWUI<ViewQuestAdmin>(panels.Get())) made = &page->gameObject();
  }
  // A tab of neither group stores nothing, so its next showing comes through here again.
  if (made) m_pages[tab] = engine::Ref<engine::GameObject>(made);
}
