// The owning and weak pointers of engine objects (scene objects, components, assets), and
// MakeObject, which makes one in a kept block. The engine's objects are made, owned, handled and
// freed on the thread that runs their engine only, so their counts are plain: with libstdc++ the
// pointers are its shared and weak pointers of the single-threaded policy, whose count steps are
// plain adds where std::shared_ptr's are locked ones in a process with threads. Other standard
// libraries get std::shared_ptr and std::weak_ptr. Anything shared across threads keeps
// std::shared_ptr.
#pragma once

#include <memory>
#include <utility>

#include "platform/engine/BlockCache.h"

namespace engine {

#if defined(__GLIBCXX__)
template <class T>
using ObjectPtr = std::__shared_ptr<T, __gnu_cxx::_S_single>;
template <class T>
using WeakObjectPtr = std::__weak_ptr<T, __gnu_cxx::_S_single>;
// The base that lets an object owned through an ObjectPtr name its owners (Object derives from it).
template <class T>
using EnableObjectPtrFromThis = std::__enable_shared_from_this<T, __gnu_cxx::_S_single>;

// std::make_shared for engine objects, with the object's block from the thread's kept blocks.
template <class T, class... Args>
ObjectPtr<T> MakeObject(Args&&... args) {
  return std::__allocate_shared<T, __gnu_cxx::_S_single>(BlockAllocator<T>(), std::forward<Args>(args)...);
}
#else
template <class T>
using ObjectPtr = std::shared_ptr<T>;
template <class T>
using WeakObjectPtr = std::weak_ptr<T>;
template <class T>
using EnableObjectPtrFromThis = std::enable_shared_from_this<T>;

template <class T, class... Args>
ObjectPtr<T> MakeObject(Args&&... args) {
  return std::allocate_shared<T>(BlockAllocator<T>(), std::forward<Args>(args)...);
}
#endif

}  // namespace engine
