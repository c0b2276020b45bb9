// The plain callback types: `BaseAction<>` takes nothing, `BaseAction<T>` takes one T. Both are
// multicast callback lists (see docs/callbacks.md): invoking one calls its targets in the order
// they were added.
#pragma once

#include "platform/engine/Delegate.h"

template <class... T>
struct BaseActionOf {
  static_assert(sizeof...(T) <= 1, "a BaseAction takes no argument or one");
  using type = engine::Delegate<void(T...)>;
};

template <class... T>
using BaseAction = typename BaseActionOf<T...>::type;
