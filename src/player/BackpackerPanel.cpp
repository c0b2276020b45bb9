/*
 * Opens and hides the bag window through UINodeManager, switches its category panels and passes
 * bag changes on to their rows. Category, type tab and live instance sit in one shared state
 * outside the window object, so they outlast a showing. Awake collects toggles and panels in child
 * order; a toggle change then writes Category, and RefreshPanels activates the panel that matches.
 */
#include "player/BackpackerPanel.h"

#include "core/ClientContext.h"
#include "player/BackpackerTypeBase.h"
#include "player/CItemManage.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr float kRemoveTime = 5.0f;  // kept hidden between showings

struct BackpackerPanelState {
  int defaultCategory = 0;
  int category = 1;
  int type = 0;
  engine::Ref<BackpackerPanel> instance;
};

BackpackerPanelState& State() {
  return ClientState<BackpackerPanelState>();
}

}  // namespace

int& BackpackerPanel::DefaultCategory() {
  return State().defaultCategory;
}

engine::Ref<BackpackerPanel>& BackpackerPanel::Instance() {
  return State().instance;
}

int& BackpackerPanel::Category() {
  return State().category;
}

int& BackpackerPanel::Type() {
  return State().type;
}

// Returns an absent window when there is no node manager; without a UIManager the showing is still
// requested, with a null anchor.
engine::Ref<BackpackerPanel> BackpackerPanel::ShowViewBackPack() {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<BackpackerPanel>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_BackPackPanel,
                                                ui ? ui->CenterAnchor() : nullptr, kRemoveTime);
}

void BackpackerPanel::CloseUpgradeView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_BackPackPanel, kRemoveTime);
}

void BackpackerPanel::SetShowView(int category) {
  Category() = category;
}

void BackpackerPanel::Awake() {
  Instance() = engine::Ref<BackpackerPanel>(this);
  tr = engine::Ref<engine::Transform>(&transform());
  m_categoryBtnPrent = transform().Find("CategoryBtnParent");
  m_PanelParent = transform().Find("PanelParent");
  for (int i = 0; m_categoryBtnPrent && i < m_categoryBtnPrent->childCount(); ++i) {
    auto toggle = m_categoryBtnPrent->GetChild(i)->gameObject().GetComponent<widgets::UIToggle>();
    if (!toggle) continue;
    // Set silently and before the handler is added, so building the window does not run
    // CategoryToggleChange.
    toggle->Set(i == DefaultCategory(), false);
    toggle->onChange.Add(this, &BackpackerPanel::CategoryToggleChange);
    categoryToggleList.push_back(toggle);
  }
  for (int i = 0; m_PanelParent && i < m_PanelParent->childCount(); ++i) {
    engine::Ref<engine::Transform> panel = m_PanelParent->GetChild(i);
    m_PanelList.push_back(panel);
    // A child without the component still adds an absent entry, which keeps both lists at the same
    // positions.
    backpackerTypeBaseList.push_back(panel->gameObject().GetComponent<BackpackerTypeBase>());
  }
}

void BackpackerPanel::OnEnable() {
  CItemManage::ItemChangeCallBack().Add(this, &BackpackerPanel::ItemDataChange);
  // Each showing restarts on the default category, whatever SetShowView stored while the window
  // was hidden: position 0 gives category 1.
  Category() = DefaultCategory() + 1;
  // The toggles follow the category shown (silently), or a toggle left on from the last showing
  // would mark another category and tapping the shown one's toggle would do nothing.
  for (std::size_t p = 0; p < categoryToggleList.size(); ++p)
    if (categoryToggleList[p]) categoryToggleList[p]->Set(Category() == static_cast<int>(p) + 1, false);
  RefreshPanels();
}

void BackpackerPanel::OnDisable() {
  CItemManage::ItemChangeCallBack().Remove(this, &BackpackerPanel::ItemDataChange);
}

void BackpackerPanel::OnDestroy() {
  // Withdraws only itself: if another window has been published since, that one stays.
  if (Instance().Get() == this) Instance() = nullptr;
}

// Category 2 leaves only the panel at position 1 active.
void BackpackerPanel::RefreshPanels() {
  for (std::size_t p = 0; p < m_PanelList.size(); ++p)
    if (m_PanelList[p]) m_PanelList[p]->gameObject().SetActive(Category() == static_cast<int>(p) + 1);
}

void BackpackerPanel::CategoryToggleChange() {
  // In a toggle group the toggle going off notifies before the one coming on; the latter decides.
  if (auto changed = widgets::UIToggle::current(); changed && changed->group != 0 && !changed->value())
    return;
  // Stands when no toggle is on.
  int category = 1;
  for (std::size_t p = 0; p < categoryToggleList.size(); ++p) {
    if (categoryToggleList[p] && categoryToggleList[p]->value()) {
      category = static_cast<int>(p) + 1;
      break;
    }
  }
  if (category == Category()) return;
  // Must precede RefreshPanels: a panel that becomes active builds its list at once, and the
  // owned-items panel reads Category for it.
  Category() = category;
  RefreshPanels();
}

// Rows that are disabled have dropped their own subscription, so hidden panels are walked through
// as well.
void BackpackerPanel::ItemDataChange() {
  for (auto& panel : backpackerTypeBaseList)
    if (panel) panel->RefreshRows();
}
