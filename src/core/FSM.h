// A generic table-driven state machine for an entity that keeps its own state and state time.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

// The action a transition runs; false refuses the transition.
using IEventExecutor = std::function<bool(std::vector<std::any>& args)>;

// What the machine drives.
class IFSMEntity {
 public:
  virtual ~IFSMEntity() = default;
  virtual int getState() = 0;
  virtual void setState(int state) = 0;
  virtual int64_t getStateTime() = 0;
  virtual void setStateTime(int64_t time) = 0;
};

// One row of the table.
class Transition {
 public:
  Transition(int p_preState, int p_evt, int p_nextState, IEventExecutor p_executor)
      : preState(p_preState), evt(p_evt), nextState(p_nextState), executor(std::move(p_executor)) {}

  int PreState() const { return preState; }
  int Event() const { return evt; }
  int NextState() const { return nextState; }
  const IEventExecutor& Executor() const { return executor; }

 private:
  int preState;
  int evt;
  int nextState;
  IEventExecutor executor;
};

class FSM {
 public:
  explicit FSM(IFSMEntity& p_entity) : entity(p_entity) {}

  void addTransition(int preState, int evt, int nextState, IEventExecutor executor);
  // The first transition, in insertion order, from state on evt; null when there is none.
  const Transition* getTransition(int state, int evt) const;
  // Moves the entity along the transition for its state and evt, stamping the state time with
  // the current local time in milliseconds, and runs the executor; when the executor refuses,
  // the entity gets its state and state time back. False only when there is no transition.
  bool onEvent(int evt, std::vector<std::any> args = {});

 private:
  std::vector<Transition> transitions;  // in insertion order
  IFSMEntity& entity;
};
