// The player's timed states (shields, boosts) as the server last reported them.
#pragma once

#include <vector>

namespace response {
class LoginResponse;
class UserState;
}  // namespace response

class CUserStateManage {
 public:
  CUserStateManage() = delete;

  // Login reply: clears the state store and adds every state of `userStateList`.
  static void LoginReceive(const response::LoginResponse& reply);

  static std::vector<response::UserState>& m_states();  // the state store
};
