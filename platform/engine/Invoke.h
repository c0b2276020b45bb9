// A call scheduled on a component after some seconds of scaled time, as the engine's Invoke: it
// runs even while the component's object is inactive (a frame-stepped task would be stopped),
// and is dropped once the component is destroyed.
#pragma once

#include <functional>

#include "platform/engine/GameObject.h"

namespace engine {

// Runs `call` after `seconds` on a runner object of the current engine, kept across scene loads.
void InvokeAfter(float seconds, std::function<void()> call);

template <class T>
void Invoke(const Ref<T>& target, float seconds, std::function<void(T&)> method) {
  InvokeAfter(seconds, [target, method = std::move(method)] {
    if (T* receiver = target.Get()) method(*receiver);
  });
}

}  // namespace engine
