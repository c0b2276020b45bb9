// One timed state of the player (a shield, a boost) as the state store keeps it in its pool.
#pragma once

#include <optional>

#include "net/proto/response.pb.h"

class StateData {
 public:
  void InitState(const response::UserState& record) { m_userState = record; }
  // The record; null before the first InitState.
  const response::UserState* UserState() const { return m_userState ? &*m_userState : nullptr; }
  // Replaces the record.
  void SetUserState(const response::UserState& record) { m_userState = record; }
  // The record's effectId, -1 without a record.
  int EffectID() const { return m_userState ? m_userState->effectid() : -1; }
  void Clear() {}

 private:
  std::optional<response::UserState> m_userState;
};
