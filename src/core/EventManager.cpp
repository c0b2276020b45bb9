/*
 * Delivers events synchronously to handlers kept in one list per event kind. Awake publishes the
 * bus in the client context and starts it without handlers; OnDestroy withdraws it only if it is
 * still the published one, so a newer bus stays reachable. Subscribe, Unsubscribe and Check
 * recognise a handler by its HandlerKey, since std::function objects cannot be compared with each
 * other.
 */
#include "core/EventManager.h"

#include <algorithm>
#include <string>

#include "core/ClientContext.h"
#include "platform/engine/Debug.h"

namespace {

struct EventManagerState {
  EventManager* m_EventManager = nullptr;
};

}  // namespace

const char* EventManagerTypeName(EventManagerType key) {
  switch (key) {
    case EventManagerType::LoadSceneFinished: return "LoadSceneFinished";
    case EventManagerType::PaySuccess: return "PaySuccess";
  }
  return "?";
}

EventManager*& EventManager::m_EventManager() {
  return ClientState<EventManagerState>().m_EventManager;
}

void EventManager::Awake() {
  m_EventManager() = this;
  m_EventHandlers.clear();
}

void EventManager::OnDestroy() {
  if (m_EventManager() == this) m_EventManager() = nullptr;
}

void EventManager::Subscribe(EventManagerType key, const engine::detail::HandlerKey& id, Handler call) {
  auto& list = m_EventHandlers[key];
  if (!list) list = std::make_shared<List>();
  if (std::any_of(list->begin(), list->end(), [&](const Entry& e) { return e.key == id; })) {
    engine::Debug::LogError(std::string("Subscribe same handler by key : ") + EventManagerTypeName(key));
    return;
  }
  list->push_back({id, std::move(call)});
}

void EventManager::Unsubscribe(EventManagerType key, const engine::detail::HandlerKey& id) {
  const auto it = m_EventHandlers.find(key);
  if (it != m_EventHandlers.end() && it->second) {
    List& list = *it->second;
    const auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.key == id; });
    if (found != list.end()) {
      list.erase(found);
      // Erasing the key drops the map's share of the list, so the local reference may dangle from
      // here on and must not be used again.
      if (list.empty()) m_EventHandlers.erase(it);
      return;
    }
  }
  engine::Debug::LogError(std::string("Unsubscribe fail by key : ") + EventManagerTypeName(key));
}

bool EventManager::Check(EventManagerType key, const engine::detail::HandlerKey& id) const {
  const auto it = m_EventHandlers.find(key);
  if (it == m_EventHandlers.end() || !it->second) return false;
  return std::any_of(it->second->begin(), it->second->end(), [&](const Entry& e) { return e.key == id; });
}

void EventManager::Fire(EventManagerType key, const std::any& arg) {
  const auto it = m_EventHandlers.find(key);
  if (it == m_EventHandlers.end()) return;
  // Held for the walk: a handler may remove the last entry, and with it the key.
  const std::shared_ptr<List> list = it->second;
  if (!list) {
    engine::Debug::LogError(std::string("List<Action> is null in key : ") + EventManagerTypeName(key));
    return;
  }
  // For example, with handlers A, B, C, if A removes itself at position 0, B moves to 0 and the
  // walk goes on at 1 with C. If the last entry is removed, the key goes too, and a later
  // Subscribe starts a new list that this walk does not see.
  for (std::size_t i = 0; i < list->size(); ++i) {
    // Calling through a copy keeps the function object alive even if the handler unsubscribes
    // itself.
    const Handler call = (*list)[i].call;  // the list may grow while the handler runs
    call(arg);
  }
}
