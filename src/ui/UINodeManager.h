// The window registry: every window of the game is shown, found and hidden through it under its
// window id. It keeps one window per id in a fixed array of slots, creates a window from its
// template on first show, keeps it hidden in its slot after an ordinary close so that the next
// show reuses it, and removes it at the next frame step after a close with remove time 0. It
// enforces the one-at-a-time rule of the main feature windows, gives each ordinary pop-up a
// background one depth step below it, reports each show as an analytics screen view, and raises
// OnChgPopup with the number of open pop-ups after every show and hide.
#pragma once

#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <typeinfo>
#include <unordered_set>

#include "core/SList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"
#include "ui/UIMANAGE_MUTEX.h"
#include "ui/UIViewNode.h"

class UINodeManager : public engine::Behaviour {
 public:
  static constexpr int kSlotCount = ToIndex(UIMANAGE_MUTEX::UIMANAGE_MUTEX_MAX);

  UINodeManager();

  // The first registry created (absent once it is destroyed).
  static engine::Ref<UINodeManager>& Instance();
  // Raised with the current pop-up count after every show and hide of an ordinary window.
  static engine::Event<UINodeManager, void(int)>& OnChgPopup();

  // Shows the window class T in slot id, creating it from the template named after T on first
  // use (and replacing a window of another class kept in the slot). parent may be null (a new
  // window then stays at the top level, a reused one keeps its parent); removeTime is what the
  // window's own Close later hides it with; (x, y, 0) becomes its local position. Absent when
  // the template cannot be made into a T.
  template <class T>
  requires std::derived_from<T, PopupPanel> engine::Ref<T> ShowUINodes(UIMANAGE_MUTEX id,
                                                                       engine::Transform* parent = nullptr,
                                                                       float removeTime = 5.0f,
                                                                       float x = 0.0f, float y = 0.0f) {
    WindowClass kind{engine::ComponentRegistry::NameOf<T>(),
                     [](const PopupPanel& panel) { return dynamic_cast<const T*>(&panel) != nullptr; }};
    return ShowWindow(id, parent, removeTime, x, y, kind).template As<T>();
  }
  // Hides the window of slot id: remove time 0 marks it for removal at the next frame step, any
  // other value keeps it for reuse. Also updates the one-at-a-time record for its id.
  void HideUINode(UIMANAGE_MUTEX id, float removeTime);
  // The window of slot id as T; absent for an id of 300 or more, an empty slot or another class.
  template <class T>
  engine::Ref<T> GetUINode(UIMANAGE_MUTEX id) const {
    return Slot(id).template As<T>();
  }
  // Removes the window of slot id at once: its background and object destroyed, the slot
  // emptied and its record returned to the pool.
  void RemoveUINode(UIMANAGE_MUTEX id);

  // Number of slots whose window exists, does not belong to the main HUD and is active itself.
  int CntPopupPanel();
  // The one-at-a-time record: -1 none, an id, or -2 once the recorded window was hidden (until
  // the main option menu resets it to -1).
  int MutexInOpenIndex() const { return OneMutexInOpenIndex; }
  void SetMutexInOpenIndex(int value) { OneMutexInOpenIndex = value; }

  bool InMutexUIDic(UIMANAGE_MUTEX id) const { return oneMutexUIDic.contains(ToIndex(id)); }
  bool IsNeedHideChat(UIMANAGE_MUTEX id) const { return HideChatUiDic.contains(ToIndex(id)); }
  bool IsNeedHideEnergy(UIMANAGE_MUTEX id) const { return HideEnergyUiDic.contains(ToIndex(id)); }
  // Hides the recorded one-at-a-time window with remove time 0 when the record is 1 or more.
  void CloseCurrentMutexUI();

  // Raises OnChgPopup with the current count when it has a subscriber (windows that close).
  static void RaiseChgPopup();

  engine::Ref<PopupPanel> m_lastOpendUIView;  // the window shown last
  glm::vec3 UI_ADD_Postion{0.0f};             // local position given to the window shown last

 protected:
  void Awake() override;
  // Removes the windows hidden with remove time 0.
  void Update() override;
  // Removes every window and returns every record.
  void OnDestroy() override;

 private:
  // The class a show asks for: its template (and class) name and a test of a window's class.
  struct WindowClass {
    std::string name;
    std::function<bool(const PopupPanel&)> isA;
  };
  engine::Ref<PopupPanel> ShowWindow(UIMANAGE_MUTEX id, engine::Transform* parent, float removeTime, float x,
                                     float y, const WindowClass& kind);
  engine::Ref<PopupPanel> CreateWindow(UIMANAGE_MUTEX id, engine::Transform* parent, const WindowClass& kind);
  // The window's panel (added when it has none) and, under the centre anchor, its background
  // with a panel one depth step below.
  void AddBackground(PopupPanel& window, const std::string& className);
  void NotifyPopupCount();
  void PlaceAndHook(PopupPanel& window, UIMANAGE_MUTEX id, float removeTime, float x, float y);
  engine::Ref<PopupPanel> Slot(UIMANAGE_MUTEX id) const;
  // Removes the window of slot index (destroying it with its linked objects) and empties it.
  void RemoveWindow(int index);
  SSList::Element<UIViewNode>* ElementOf(const UIViewNode* node);

  std::array<engine::Ref<PopupPanel>, kSlotCount> m_uiMutexNodes;  // the window of each id
  std::unordered_set<int> oneMutexUIDic;                           // ids of UI_Open_Mutex_One
  int OneMutexInOpenIndex = -1;                                    // the one-at-a-time record
  std::unordered_set<int> HideChatUiDic;                           // ids of UI_Hide_Samll_Chat
  std::unordered_set<int> HideEnergyUiDic;                         // ids of UI_Hide_Samll_Energy
  int _cntPopupPanel = 0;                                          // the count last worked out
  SSList::SList<UIViewNode> m_viewNodePool;                        // busy: records of existing windows
};
