/*
 * Unsubscribes handlers, numbers them and locks their receivers for the list templates.
 */
#include "platform/engine/Delegate.h"

#include <atomic>

#include "platform/engine/Object.h"

namespace engine {

void Subscription::Reset() noexcept {
  // A removed entry can outlive its list, so its owner is not followed.
  if (const auto node = m_node.lock(); node && !node->removed) node->unlink(*node);
  m_node.reset();
  m_token = 0;
}

namespace detail {

uint64_t NextDelegateToken() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

ObjectPtr<const Object> ReceiverHandle::Lock() const {
  auto receiver = object.lock();
  // A destroyed object may still have owners, so locking it can succeed.
  if (receiver && receiver->IsDestroyed()) receiver.reset();
  return receiver;
}

void ReceiverHandle::ThrowNotOwned() {
  throw EngineException("a platform object can add its methods to a list only once the engine owns it");
}

}  // namespace detail
}  // namespace engine
