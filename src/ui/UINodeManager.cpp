/*
 * Takes a window from show to removal: ShowWindow settles the one-at-a-time rule, then reuses the
 * window in the id's slot or has CreateWindow build one, and PlaceAndHook wires its close events
 * back to HideUINode. Hiding deactivates the window and marks its pooled record; Update later
 * destroys the marked ones. Slot, window and record refer to one another, so RemoveWindow unlinks
 * them together and its caller then returns the record to the pool. Pop-up counts go out after the
 * window's active state has changed, so listeners get the new total.
 */
#include "ui/UINodeManager.h"

#include <fmt/format.h>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIPanel.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/ViewBackground.h"
#include "ui/WindowIdSets.h"

namespace {

// The registry's state in the client context.
struct UINodeManagerState {
  engine::Ref<UINodeManager> instance;
  // Kept beside the registry rather than inside it, so listeners can subscribe while no registry
  // exists.
  engine::Event<UINodeManager, void(int)> onChgPopup;
};

template <size_t N>
std::unordered_set<int> LookupOf(const UIMANAGE_MUTEX (&members)[N]) {
  // N is the initial bucket count; the table starts empty.
  std::unordered_set<int> table(N);
  for (UIMANAGE_MUTEX member : members) table.insert(ToIndex(member));
  return table;
}

// Any negative time makes Update skip the record, so the hidden window stays in its slot.
constexpr float kKeepTime = -1.0f;
constexpr float kMutexReplaceTime = 5.0f;  // the replaced one-at-a-time window stays cached

}  // namespace

// ============================================================================================
// [SECTION] Life
// ============================================================================================

engine::Ref<UINodeManager>& UINodeManager::Instance() {
  return ClientState<UINodeManagerState>().instance;
}

engine::Event<UINodeManager, void(int)>& UINodeManager::OnChgPopup() {
  return ClientState<UINodeManagerState>().onChgPopup;
}

UINodeManager::UINodeManager() {
  m_viewNodePool.InitPool(kSlotCount / 10, true);
}

void UINodeManager::Awake() {
  // A second registry does not take over while the first one lives.
  if (!Instance()) Instance() = engine::Ref<UINodeManager>(this);
  oneMutexUIDic = LookupOf(kUI_Open_Mutex_OneMembers);
  HideChatUiDic = LookupOf(kUI_Hide_Samll_ChatMembers);
  HideEnergyUiDic = LookupOf(kUI_Hide_Samll_EnergyMembers);
}

void UINodeManager::Update() {
  auto& seek = m_viewNodePool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    UIViewNode& node = element->baseElement;
    // Shown windows are skipped whatever their clear time, so one hidden with time 0 and shown
    // again before this step survives.
    if (node.Active() || node.m_autoClearTime < 0.0f) continue;
    node.m_autoClearTime -= engine::Time::deltaTime();
    const int index = ToIndex(node.m_uiNodeViewType);
    const auto& window = m_uiMutexNodes[index];
    // A time of 0 is already due after the subtraction, even when the frame delta is 0. An empty
    // slot means the window is gone, so its record has no further use.
    if (node.m_autoClearTime <= 0.0f || !window) {
      // A slot that meanwhile holds another window (its own was destroyed from outside and a
      // new one made) keeps it; only this record goes.
      if (window && window->viewNodeInfo() == &node) RemoveWindow(index);
      m_viewNodePool.Push(element);  // the cursor has already moved past it
    }
  }
}

void UINodeManager::OnDestroy() {
  auto& seek = m_viewNodePool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) RemoveWindow(ToIndex(element->baseElement.m_uiNodeViewType));
  // The records go back in one sweep after the walk, so the list is not changed while the cursor
  // is on it.
  m_viewNodePool.ClearAllBusy();
}

// ============================================================================================
// [SECTION] Show
// ============================================================================================

engine::Ref<PopupPanel> UINodeManager::ShowWindow(UIMANAGE_MUTEX id, engine::Transform* parent,
                                                  float removeTime, float x, float y,
                                                  const WindowClass& kind) {
  const int index = ToIndex(id);
  if (index < 0 || index >= kSlotCount) {
    engine::Debug::LogError(fmt::format("UINodeManager: window id {} has no slot", index));
    return {};
  }
  SceneServices::Run(SceneService::CloseBuildTile);

  if (InMutexUIDic(id)) {
    // This window belongs to the set but neither hides the recorded one nor becomes the record
    // itself; it still switches the compact info bar.
    if (id != UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewSelectStage) {
      // The old window is hidden before the new index is stored, because HideUINode sets a
      // matching record to -2 and turns the compact bar off. With 12 recorded and 15 opening, the
      // record goes 12, -2, 15, and the call below turns the bar on again.
      if (OneMutexInOpenIndex >= 0 && OneMutexInOpenIndex != index)
        HideUINode(static_cast<UIMANAGE_MUTEX>(OneMutexInOpenIndex), kMutexReplaceTime);
      OneMutexInOpenIndex = index;
    }
    if (auto ui = UIManager::Instance())
      ui->ShowRoleSmallBaseInfo(true, !IsNeedHideEnergy(id), IsNeedHideChat(id));
  }

  if (const auto& report = UIHooks::Current().ReportScreenView) report(UIMANAGE_MUTEXName(id));

  // The seven shared ids hold one class at a time: a window of another class makes way.
  if (auto kept = m_uiMutexNodes[index]; kept && !kind.isA(*kept)) RemoveUINode(id);

  engine::Ref<PopupPanel> window = m_uiMutexNodes[index];
  if (window) {
    m_lastOpendUIView = window;
    // False keeps the local transform instead of the world one; PlaceAndHook then sets position
    // and scale anyway.
    if (parent) window->transform().SetParent(parent, false);
    PlaceAndHook(*window, id, removeTime, x, y);
    // Marking the record active shields the window from Update, since its clear time may still be
    // 0 from the last hide.
    if (auto* node = window->viewNodeInfo()) node->SetActive(true);
    window->gameObject().SetActive(true);
  } else {
    window = CreateWindow(id, parent, kind);
    if (!window) return {};
    PlaceAndHook(*window, id, removeTime, x, y);
  }

  if (!window->IsInMainRoot) NotifyPopupCount();
  return window;
}

engine::Ref<PopupPanel> UINodeManager::CreateWindow(UIMANAGE_MUTEX id, engine::Transform* parent,
                                                    const WindowClass& kind) {
  const int index = ToIndex(id);
  auto object = GlobalData::NewGameObject(kind.name);
  engine::Ref<PopupPanel> window;
  if (object) {
    // The object may carry several pop-up components; the first one of the requested class is
    // taken.
    for (const auto& panel : object->GetComponents<PopupPanel>()) {
      if (kind.isA(*panel)) {
        window = panel;
        break;
      }
    }
  }
  if (!window) {
    engine::Debug::LogError(fmt::format("UINodeManager: the window {} of id {} could not be created",
                                        kind.name, UIMANAGE_MUTEXName(id)));
    // The object made from the template would otherwise stay in the scene with no slot pointing to
    // it.
    if (object) engine::Object::Destroy(object);
    return {};
  }
  m_uiMutexNodes[index] = window;
  m_lastOpendUIView = window;

  auto* element = m_viewNodePool.Pop();
  UIViewNode& node = element->baseElement;
  node.InitViewNode(id);
  // The window keeps the address of the record inside its pool element; Update and ElementOf later
  // compare that address to match the two.
  window->SetViewNodeInfo(&node);
  window->SetUIMANAGE_MUTEX(id);

  window->transform().SetParent(parent, false);

  if (!window->IsInMainRoot && !window->DontPopBak) {
    AddBackground(*window, kind.name);
    // AddBackground can return without making one, for example when there is no centre anchor.
    // Linking it to the record lets it go together with the window.
    if (window->Background)
      node.AddLinkObj(engine::Ref<engine::GameObject>(&window->Background->gameObject()), kind.name);
  }
  return window;
}

void UINodeManager::AddBackground(PopupPanel& window, const std::string& className) {
  window.MPanel = window.GetComponent<widgets::UIPanel>();
  if (!window.MPanel) window.MPanel = window.gameObject().AddComponent<widgets::UIPanel>();
  auto ui = UIManager::Instance();
  if (!ui || !ui->m_anchorCenter) return;
  window.Background = GlobalData::NEWUI<ViewBackground>(&ui->m_anchorCenter->transform(), true);
  if (!window.Background) return;
  auto panel = window.Background->GetComponent<widgets::UIPanel>();
  if (!panel) panel = window.Background->gameObject().AddComponent<widgets::UIPanel>();
  // A window panel at depth 20 gets its background at 19, so it is drawn just behind the window.
  panel->SetDepth(window.MPanel->depth() - 1);
  window.Background->ParentName = className;
}

void UINodeManager::PlaceAndHook(PopupPanel& window, UIMANAGE_MUTEX id, float removeTime, float x, float y) {
  UI_ADD_Postion = glm::vec3(x, y, 0.0f);
  window.transform().SetLocalPosition(UI_ADD_Postion);
  window.transform().SetLocalScale(glm::vec3(1.0f));
  // The handlers hold a reference they test before use, so a close event raised after the registry
  // is destroyed does nothing.
  engine::Ref<UINodeManager> self(this);
  // This runs on every show, so a reused window would otherwise collect one more handler each time
  // and keep the remove time of earlier shows.
  window.onClickClose.Clear();
  window.onClickClose
      .Add([self, id] {
        // The close button passes 0 and so leads to removal, while onClose below uses the time
        // given to the show.
        if (self) self->HideUINode(id, 0.0f);
      })
      .Release();
  window.onClose.Clear();
  window.onClose
      .Add([self, id, removeTime] {
        if (self) self->HideUINode(id, removeTime);
      })
      .Release();
}

// ============================================================================================
// [SECTION] Hide and removal
// ============================================================================================

void UINodeManager::HideUINode(UIMANAGE_MUTEX id, float removeTime) {
  const int index = ToIndex(id);
  if (InMutexUIDic(id)) {
    // This happens before the slot is looked up, so an id of the set clears its record and turns
    // the compact bar off even when its slot is empty.
    if (OneMutexInOpenIndex == index) OneMutexInOpenIndex = -2;
    if (auto ui = UIManager::Instance()) ui->ShowRoleSmallBaseInfo(false, false, false);
  }
  engine::Ref<PopupPanel> window = Slot(id);
  if (!window) return;
  if (auto* node = window->viewNodeInfo()) {
    node->SetActive(false);
    // The value is a switch, not a countdown: 0 stays 0 and is removed by the next Update, while 5
    // becomes -1 and the window is kept.
    node->m_autoClearTime = removeTime == 0.0f ? 0.0f : kKeepTime;
  }
  if (window->gameObject().activeInHierarchy()) window->gameObject().SetActive(false);
  if (!window->IsInMainRoot) NotifyPopupCount();
}

void UINodeManager::RemoveUINode(UIMANAGE_MUTEX id) {
  const int index = ToIndex(id);
  if (index < 0 || index >= kSlotCount) return;
  // Read before RemoveWindow, which clears the window's pointer to its record and empties the
  // slot.
  UIViewNode* node = m_uiMutexNodes[index] ? m_uiMutexNodes[index]->viewNodeInfo() : nullptr;
  RemoveWindow(index);
  if (node) m_viewNodePool.Push(ElementOf(node));
}

void UINodeManager::RemoveWindow(int index) {
  engine::Ref<PopupPanel> window = m_uiMutexNodes[index];
  if (window) {
    if (auto* node = window->viewNodeInfo()) node->OnDestroy();
    // The record may be handed to another window once it is back in the pool, so the old window
    // must not keep pointing to it.
    window->SetViewNodeInfo(nullptr);
    engine::Object::Destroy(engine::Ref<engine::GameObject>(&window->gameObject()));
  }
  m_uiMutexNodes[index].Reset();
}

SSList::Element<UIViewNode>* UINodeManager::ElementOf(const UIViewNode* node) {
  // The search uses a cursor of its own, not the global one that Update and OnDestroy walk with.
  auto seek = m_viewNodePool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    if (&element->baseElement == node) return element;
  }
  return nullptr;
}

// ============================================================================================
// [SECTION] Queries
// ============================================================================================

engine::Ref<PopupPanel> UINodeManager::Slot(UIMANAGE_MUTEX id) const {
  const int index = ToIndex(id);
  if (index < 0 || index >= kSlotCount) return {};
  return m_uiMutexNodes[index];
}

int UINodeManager::CntPopupPanel() {
  int count = 0;
  for (const auto& window : m_uiMutexNodes) {
    // Tests the window's own flag, so a pop-up under an inactive parent still counts.
    if (window && !window->IsInMainRoot && window->gameObject().activeSelf()) ++count;
  }
  _cntPopupPanel = count;
  return count;
}

void UINodeManager::CloseCurrentMutexUI() {
  if (OneMutexInOpenIndex >= 1) HideUINode(static_cast<UIMANAGE_MUTEX>(OneMutexInOpenIndex), 0.0f);
}

void UINodeManager::NotifyPopupCount() {
  // Without a subscriber the slots are not counted, and _cntPopupPanel keeps its earlier value.
  if (auto& event = OnChgPopup(); !event.IsEmpty()) event.Invoke(CntPopupPanel());
}

void UINodeManager::RaiseChgPopup() {
  if (auto registry = Instance()) registry->NotifyPopupCount();
}
