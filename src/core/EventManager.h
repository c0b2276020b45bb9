// A small publish-and-subscribe bus keyed by event kind, for events that cross subsystems
// without a static callback of their own (a scene load finished, a purchase succeeded). A
// component of the first scene; main thread only; handlers run synchronously inside Fire.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"

enum class EventManagerType { LoadSceneFinished = 0, PaySuccess = 1 };

const char* EventManagerTypeName(EventManagerType key);

class EventManager : public engine::Behaviour {
 public:
  using Handler = std::function<void(const std::any&)>;

  // The bus of the client context: set when its object is created, cleared when it is destroyed.
  static EventManager* instance() { return m_EventManager(); }

  // Adds the handler (a receiver's method, or a free function) to the key's list; a handler
  // already in it is refused with a logged error.
  template <class C>
  void Subscribe(EventManagerType key, C* receiver, void (C::*method)(const std::any&)) {
    Subscribe(key, engine::detail::HandlerKey::Of(receiver, method),
              [receiver, method](const std::any& arg) { (receiver->*method)(arg); });
  }
  void Subscribe(EventManagerType key, void (*function)(const std::any&)) {
    Subscribe(key, engine::detail::HandlerKey::Of(nullptr, function), Handler(function));
  }
  // Removes the handler's first occurrence; the key goes when its list is left empty. A
  // handler not in the list is logged as an error.
  template <class C>
  void Unsubscribe(EventManagerType key, C* receiver, void (C::*method)(const std::any&)) {
    Unsubscribe(key, engine::detail::HandlerKey::Of(receiver, method));
  }
  void Unsubscribe(EventManagerType key, void (*function)(const std::any&)) {
    Unsubscribe(key, engine::detail::HandlerKey::Of(nullptr, function));
  }
  template <class C>
  bool Check(EventManagerType key, C* receiver, void (C::*method)(const std::any&)) const {
    return Check(key, engine::detail::HandlerKey::Of(receiver, method));
  }
  bool Check(EventManagerType key, void (*function)(const std::any&)) const {
    return Check(key, engine::detail::HandlerKey::Of(nullptr, function));
  }
  // Calls every handler of the key with arg, walking the list by position and reading its
  // length afresh before each step: a handler added meanwhile is called in the same walk, and
  // one removed before the current position shifts the rest so that the next one is skipped.
  void Fire(EventManagerType key, const std::any& arg = {});

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Entry {
    engine::detail::HandlerKey key;  // receiver + method, or the function
    Handler call;
  };
  using List = std::vector<Entry>;

  void Subscribe(EventManagerType key, const engine::detail::HandlerKey& id, Handler call);
  void Unsubscribe(EventManagerType key, const engine::detail::HandlerKey& id);
  bool Check(EventManagerType key, const engine::detail::HandlerKey& id) const;

  static EventManager*& m_EventManager();                             // the published bus
  std::map<EventManagerType, std::shared_ptr<List>> m_EventHandlers;  // handlers by key
};
