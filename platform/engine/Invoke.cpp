/*
 * Delays a call as a coroutine on a runner component, made on first use and kept in the engine's
 * state.
 */
#include "platform/engine/Invoke.h"

#include "platform/engine/Engine.h"

namespace engine {

namespace {

class InvokeRunner final : public Behaviour {
 public:
  // Taken by value: the coroutine frame then owns the call during the wait.
  static Task Wait(float seconds, std::function<void()> call) {
    co_await WaitForSeconds{seconds};
    call();
  }
};

struct InvokeState {
  Ref<InvokeRunner> runner;
};

}  // namespace

void InvokeAfter(float seconds, std::function<void()> call) {
  Ref<InvokeRunner>& runner = Engine::Current().State<InvokeState>().runner;
  if (!runner) {
    auto object = GameObject::Create("InvokeRunner");
    Object::DontDestroyOnLoad(object);
    runner = object->AddComponent<InvokeRunner>();
  }
  runner->StartCoroutine(InvokeRunner::Wait(seconds, std::move(call)));
}

}  // namespace engine
