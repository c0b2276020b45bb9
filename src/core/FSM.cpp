/*
 * Looks up a row by the entity's current state and the event, applies it, and undoes it if the
 * row's executor refuses. The entity holds the state, and the machine keeps only a reference, so
 * the entity must outlive it.
 */
#include "core/FSM.h"

#include <chrono>

#include "platform/engine/WallClock.h"

void FSM::addTransition(int preState, int evt, int nextState, IEventExecutor executor) {
  transitions.emplace_back(preState, evt, nextState, std::move(executor));
}

const Transition* FSM::getTransition(int state, int evt) const {
  for (const Transition& t : transitions) {
    if (t.PreState() == state && t.Event() == evt) return &t;
  }
  return nullptr;
}

bool FSM::onEvent(int evt, std::vector<std::any> args) {
  const Transition* transition = getTransition(entity.getState(), evt);
  if (transition == nullptr) return false;
  const int previousState = entity.getState();
  const int64_t previousTime = entity.getStateTime();
  entity.setState(transition->NextState());
  entity.setStateTime(
      std::chrono::duration_cast<std::chrono::milliseconds>(engine::WallClock::LocalNow().time_since_epoch())
          .count());
  // A copy: the executor may add transitions, which can move the table.
  const IEventExecutor executor = transition->Executor();
  // The executor runs after the move, so it already sees the new state and time. A refusal
  // restores both, yet the caller still gets true; a row without an executor cannot refuse.
  if (executor && !executor(args)) {
    entity.setState(previousState);
    entity.setStateTime(previousTime);
  }
  return true;
}
