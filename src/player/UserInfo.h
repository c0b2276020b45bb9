// The player's identity as the login reply gives it.
#pragma once

#include <cstdint>

class UserInfo {
 public:
  int64_t userID() const { return m_usetID; }
  // Keeps the id, and the battle engine's copy of it.
  void SetUserID(int64_t value);

  int64_t m_usetID = 0;  // the game user id
};
