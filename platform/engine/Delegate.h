// Multicast callback lists: typed, ordered, re-entrant. See docs/callbacks.md.
//
//   engine::Delegate<void(int, const std::string&)> changed;
//   changed.Add(this, &Window::OnChanged);            // identified by receiver + method
//   changed.Add(&OnChangedFree);                      // a free function is its own identity
//   m_sub = changed.Add([](int, const std::string&) {});  // a lambda: unsubscribed when m_sub goes
//   changed.Add([] (int, const std::string&) {}).Release();  // ... or kept for the list's life
//   changed.Invoke(3, "text");
//   changed.Remove(this, &Window::OnChanged);         // takes away the last added match
//   changed.Remove(m_sub);
//
// Semantics, in short: handlers run synchronously in the order added; the same handler added
// twice runs twice; removal takes away the last added match. A raise runs the list as it was
// when the raise began, except that a handler removed during the raise, before its turn, is
// skipped (so an object that unsubscribes while being torn down is never called afterwards).
// A receiver that is a platform object (engine::Object) is held weakly: once it is destroyed,
// its handlers are skipped and dropped. Main thread only: no locks.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/EngineException.h"
#include "platform/engine/ObjectPtr.h"

namespace engine {

class Object;

// Identifies one added handler, whatever its form: returned by the Add of a method or a
// function, and by Subscription::Release.
class DelegateToken {
 public:
  DelegateToken() = default;
  explicit DelegateToken(uint64_t value) : m_value(value) {}
  uint64_t Value() const { return m_value; }
  explicit operator bool() const { return m_value != 0; }
  bool operator==(const DelegateToken&) const = default;

 private:
  uint64_t m_value = 0;  // 0: no handler
};

// A receiver and one of its methods, for `list += engine::Bind(this, &Window::OnChanged)`.
template <class C, class M>
struct BoundMethod {
  C* object;
  M method;
};

template <class C, class M>
requires std::is_member_function_pointer_v<M> BoundMethod<C, M> Bind(C* object, M method) {
  return {object, method};
}

namespace detail {

// A fresh token value, unique in the process.
uint64_t NextDelegateToken();

// What a Subscription sees of one list entry.
struct NodeBase {
  uint64_t token = 0;
  bool removed = false;                 // set once taken out of the list: a raise in progress skips it
  void (*unlink)(NodeBase&) = nullptr;  // takes the entry out of the list that holds it
};

// The receiver of a bound method when it is a platform object: held weakly, so the list never
// keeps it alive and never calls it once it is destroyed.
struct ReceiverHandle {
  WeakObjectPtr<const Object> object;
  bool watched = false;  // false: not a platform object, called as it is

  template <class C>
  static ReceiverHandle Of(C* receiver) {
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<C>>) {
      ReceiverHandle handle{receiver->WeakSelf(), true};
      if (handle.object.expired()) ThrowNotOwned();
      return handle;
    } else {
      return {};
    }
  }
  // The receiver, kept alive for one call; null once it was destroyed or freed.
  ObjectPtr<const Object> Lock() const;
  [[noreturn]] static void ThrowNotOwned();
};

// One address per type: tells method pointers of different types apart.
template <class T>
struct TypeTag {
  static constexpr char id = 0;
};

// What makes two handlers "the same": receiver + method pointer, or a free function pointer.
struct HandlerKey {
  const void* object = nullptr;                          // receiver of a bound method
  const void* type = nullptr;                            // tag of the method or function pointer type
  std::array<unsigned char, 2 * sizeof(void*)> bytes{};  // the method or function pointer itself
  bool operator==(const HandlerKey&) const = default;
  bool IsSet() const { return type != nullptr; }

  template <class P>
  static HandlerKey Of(const void* object, P pointer) {
    static_assert(sizeof(P) <= sizeof(HandlerKey::bytes), "method pointer too large to compare");
    HandlerKey key;
    key.object = object;
    key.type = &TypeTag<P>::id;
    std::memcpy(key.bytes.data(), &pointer, sizeof(P));
    return key;
  }
};

}  // namespace detail

// The subscription of a lambda or function object: unsubscribes when it goes out of scope (or
// on Reset). Release() hands the handler to the list for the list's whole life and gives back
// its plain token, for a lambda whose captures live as long as the list.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept
      : m_node(std::move(other.m_node)), m_token(std::exchange(other.m_token, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      m_node = std::move(other.m_node);
      m_token = std::exchange(other.m_token, 0);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  // Unsubscribes now (when still subscribed) and leaves this empty.
  void Reset() noexcept;
  // Leaves the handler in its list for good; this becomes empty.
  DelegateToken Release() noexcept {
    m_node.reset();
    return DelegateToken(std::exchange(m_token, 0));
  }
  DelegateToken Token() const { return DelegateToken(m_token); }
  // Whether the handler is still in its list.
  explicit operator bool() const {
    const auto node = m_node.lock();
    return node && !node->removed;
  }

 private:
  template <class Signature>
  friend class Delegate;
  explicit Subscription(const std::shared_ptr<detail::NodeBase>& node) : m_node(node), m_token(node->token) {}

  std::weak_ptr<detail::NodeBase> m_node;  // the list entry; expired once the list dropped it
  uint64_t m_token = 0;
};

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
  static_assert((!std::is_rvalue_reference_v<Args> && ...),
                "a multicast handler list passes the same arguments to every handler: no rvalue references");
  static_assert(std::is_void_v<R> || std::is_default_constructible_v<R>,
                "the result of an empty list is a default-constructed R");

 public:
  using Function = std::function<R(Args...)>;

  constexpr Delegate() noexcept = default;
  Delegate(const Delegate& other) : m_nodes(other.Cloned(this)) {}
  Delegate(Delegate&& other) noexcept : m_nodes(std::move(other.m_nodes)) { Adopt(); }
  Delegate& operator=(const Delegate& other) {
    if (this != &other) {
      auto nodes = other.Cloned(this);
      Clear();
      m_nodes = std::move(nodes);
    }
    return *this;
  }
  Delegate& operator=(Delegate&& other) noexcept {
    if (this != &other) {
      Clear();
      m_nodes = std::move(other.m_nodes);
      Adopt();
    }
    return *this;
  }
  ~Delegate() { Clear(); }

  // --- adding ---------------------------------------------------------------------------------

  // A method of a receiver; the pair (receiver, method) is the handler's identity. A receiver
  // that is a platform object must already be owned by the engine (not in its constructor).
  template <class C, class M>
  requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, C*, Args...> DelegateToken
  Add(C* object, M method) {
    if (object == nullptr) throw NullReferenceException("cannot add a method of an absent receiver");
    return Token(Append(
        detail::HandlerKey::Of(object, method),
        [object, method](Args... args) -> R { return std::invoke(method, object, args...); },
        detail::ReceiverHandle::Of(object)));
  }

  template <class C, class M>
  DelegateToken Add(BoundMethod<C, M> bound) {
    return Add(bound.object, bound.method);
  }

  // A free (or static member) function; the function pointer is its identity.
  template <class FR, class... FA>
  requires std::is_invocable_r_v<R, FR (*)(FA...), Args...> DelegateToken Add(FR (*function)(FA...)) {
    if (function == nullptr) return {};
    return Token(Append(detail::HandlerKey::Of(nullptr, function), Function(function)));
  }

  // Any other callable (lambda, function object): identified only by its subscription, which
  // unsubscribes when it goes (Release() keeps the handler for the list's life).
  template <class F>
  requires(!std::is_pointer_v<std::decay_t<F>> && !std::is_function_v<std::remove_reference_t<F>> &&
           !std::is_same_v<std::decay_t<F>, Delegate> &&
           std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) Subscription Add(F&& callable) {
    Function function(std::forward<F>(callable));
    if (!function) return {};
    return Subscription(Append(detail::HandlerKey{}, std::move(function)));
  }

  template <class C, class M>
  Delegate& operator+=(BoundMethod<C, M> bound) {
    Add(bound.object, bound.method);
    return *this;
  }
  template <class FR, class... FA>
  Delegate& operator+=(FR (*function)(FA...)) {
    Add(function);
    return *this;
  }

  // --- removing: each takes away the last added match and tells whether there was one -------

  template <class C, class M>
  requires std::is_member_function_pointer_v<M>
  bool Remove(C* object, M method) { return RemoveLast(detail::HandlerKey::Of(object, method)); }

  template <class C, class M>
  bool Remove(BoundMethod<C, M> bound) {
    return Remove(bound.object, bound.method);
  }

  template <class FR, class... FA>
  bool Remove(FR (*function)(FA...)) {
    if (function == nullptr) return false;
    return RemoveLast(detail::HandlerKey::Of(nullptr, function));
  }

  bool Remove(DelegateToken token) {
    if (!token || !m_nodes) return false;
    const auto& nodes = *m_nodes;
    for (size_t i = nodes.size(); i-- > 0;) {
      if (nodes[i]->token == token.Value()) return EraseAt(i);
    }
    return false;
  }
  // By the subscription's token, so it also finds the entry in a copy of the list.
  bool Remove(const Subscription& subscription) { return Remove(subscription.Token()); }

  template <class C, class M>
  Delegate& operator-=(BoundMethod<C, M> bound) {
    Remove(bound.object, bound.method);
    return *this;
  }
  template <class FR, class... FA>
  Delegate& operator-=(FR (*function)(FA...)) {
    Remove(function);
    return *this;
  }
  Delegate& operator-=(DelegateToken token) {
    Remove(token);
    return *this;
  }
  Delegate& operator-=(const Subscription& subscription) {
    Remove(subscription);
    return *this;
  }

  // Removes every handler; handlers of a raise in progress that have not run yet are skipped.
  void Clear() noexcept {
    if (!m_nodes) return;
    for (auto& node : *m_nodes) node->removed = true;
    m_nodes.reset();
  }

  // --- state and raising ----------------------------------------------------------------------

  // Entries of destroyed receivers count until the next raise drops them.
  bool IsEmpty() const { return !m_nodes || m_nodes->empty(); }
  explicit operator bool() const { return !IsEmpty(); }
  size_t Count() const { return m_nodes ? m_nodes->size() : 0; }

  // Calls every handler in the order added and returns the last one's result (R() when no
  // handler ran). Handlers of destroyed receivers are skipped and dropped from the list. An
  // exception from a handler stops the raise and reaches the caller.
  R Invoke(Args... args) const {
    if (IsEmpty()) return R();  // the common raise with no listener stays a test and a return
    if constexpr (std::is_void_v<R>) {
      Walk([&](const Node& node) { node.function(args...); });
    } else {
      R result{};
      Walk([&](const Node& node) { result = node.function(args...); });
      return result;
    }
  }
  R operator()(Args... args) const { return Invoke(args...); }

 private:
  struct Node : detail::NodeBase {
    Function function;
    detail::HandlerKey key;           // unset for a callable known only by its token
    detail::ReceiverHandle receiver;  // watched when the receiver is a platform object
    Delegate* owner = nullptr;        // the list holding the entry (kept current on move)
  };
  using NodeList = std::vector<std::shared_ptr<Node>>;

  static DelegateToken Token(const std::shared_ptr<Node>& node) { return DelegateToken(node->token); }

  // Runs `call` for each entry of the list as it was when the raise began. Touches only the
  // snapshot and its entries, never `this`: a handler may destroy the list.
  template <class Call>
  void Walk(Call&& call) const {
    const auto snapshot = m_nodes;
    if (!snapshot) return;
    for (const auto& node : *snapshot) {
      if (node->removed) continue;
      if (!node->receiver.watched) {
        call(*node);
        continue;
      }
      const auto alive = node->receiver.Lock();  // keeps the receiver for the length of its call
      if (alive) {
        call(*node);
      } else {
        Unlink(*node);  // not removed yet, so its owner list is alive
      }
    }
  }

  // The list to change: copied first when a raise in progress still reads the current one.
  NodeList& Writable() {
    if (!m_nodes) {
      m_nodes = std::make_shared<NodeList>();
    } else if (m_nodes.use_count() > 1) {
      m_nodes = std::make_shared<NodeList>(*m_nodes);
    }
    return *m_nodes;
  }

  std::shared_ptr<Node> Append(const detail::HandlerKey& key, Function function,
                               detail::ReceiverHandle receiver = {}) {
    auto node = MakeNode(key, std::move(function), std::move(receiver), detail::NextDelegateToken(), this);
    Writable().push_back(node);
    return node;
  }

  static std::shared_ptr<Node> MakeNode(const detail::HandlerKey& key, Function function,
                                        detail::ReceiverHandle receiver, uint64_t token, Delegate* owner) {
    auto node = std::make_shared<Node>();
    node->token = token;
    node->unlink = &Unlink;
    node->function = std::move(function);
    node->key = key;
    node->receiver = std::move(receiver);
    node->owner = owner;
    return node;
  }

  static void Unlink(detail::NodeBase& base) {
    auto& node = static_cast<Node&>(base);
    const auto& nodes = *node.owner->m_nodes;
    for (size_t i = nodes.size(); i-- > 0;) {
      if (nodes[i].get() == &node) {
        node.owner->EraseAt(i);
        return;
      }
    }
  }

  bool RemoveLast(const detail::HandlerKey& key) {
    if (!m_nodes) return false;
    const auto& nodes = *m_nodes;
    for (size_t i = nodes.size(); i-- > 0;) {
      if (nodes[i]->key.IsSet() && nodes[i]->key == key) return EraseAt(i);
    }
    return false;
  }

  bool EraseAt(size_t index) {
    (*m_nodes)[index]->removed = true;
    NodeList& nodes = Writable();
    nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
  }

  // Points the entries at this list after a move.
  void Adopt() noexcept {
    if (!m_nodes) return;
    for (auto& node : *m_nodes) node->owner = this;
  }

  std::shared_ptr<NodeList> Cloned(Delegate* owner) const {
    if (!m_nodes || m_nodes->empty()) return nullptr;
    auto copy = std::make_shared<NodeList>();
    copy->reserve(m_nodes->size());
    for (const auto& node : *m_nodes)
      copy->push_back(MakeNode(node->key, node->function, node->receiver, node->token, owner));
    return copy;
  }

  std::shared_ptr<NodeList> m_nodes;  // null while empty; shared with the raises in progress
};

// A callback list kept as a (usually static) member of its owner: anyone may add and remove
// handlers, only the owner raises or clears it.
//
//   class CBuildingManage {
//    public:
//     static inline engine::Event<CBuildingManage, void(int)> BuildChangeCallBack;
//   };
template <class Owner, class Signature>
class Event;

template <class Owner, class R, class... Args>
class Event<Owner, R(Args...)> {
 public:
  using List = Delegate<R(Args...)>;

  constexpr Event() noexcept = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  template <class... A>
  decltype(auto) Add(A&&... a) {
    return m_list.Add(std::forward<A>(a)...);
  }
  template <class... A>
  bool Remove(A&&... a) {
    return m_list.Remove(std::forward<A>(a)...);
  }
  template <class H>
  Event& operator+=(H&& handler) {
    m_list += std::forward<H>(handler);
    return *this;
  }
  template <class H>
  Event& operator-=(H&& handler) {
    m_list -= std::forward<H>(handler);
    return *this;
  }

  bool IsEmpty() const { return m_list.IsEmpty(); }
  explicit operator bool() const { return !IsEmpty(); }
  size_t Count() const { return m_list.Count(); }

 private:
  friend Owner;
  R Invoke(Args... args) const { return m_list.Invoke(args...); }
  R operator()(Args... args) const { return m_list.Invoke(args...); }
  void Clear() noexcept { m_list.Clear(); }

  List m_list;
};

}  // namespace engine
