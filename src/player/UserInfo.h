// The player's identity as the login reply gives it.
#pragma once

#include <cstdint>

namespace response {
class LoginResponse;
}

class UserInfo {
 public:
  // Login step: the user info is made on the first login (GlobalData::m_userInfo) and takes the
  // reply's user id on every login.
  static void LoginReceive(const response::LoginResponse& reply);

  int64_t userID() const { return m_usetID; }
  // Keeps the id, and the battle engine's copy of it.
  void SetUserID(int64_t value);

  int64_t m_usetID = 0;  // the game user id
};
