// The player's timed states (shields, boosts) as the server last reported them.
#pragma once

#include <vector>

#include "net/proto/response.pb.h"

class CUserStateManage {
 public:
  CUserStateManage() = delete;

  // Login reply: clears the state store and adds every state of `userStateList`.
  static void LoginReceive(const response::LoginResponse& reply) {
    m_states.assign(reply.userstatelist().begin(), reply.userstatelist().end());
  }

  static inline std::vector<response::UserState> m_states;  // the state store
};
