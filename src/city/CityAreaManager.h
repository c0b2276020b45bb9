// The city areas that are unlocked by won area battles: the area states grow with the city
// subsystem. The login reply gives the battles already won.
#pragma once

#include <vector>

namespace response {
class LoginResponse;
}

class CityAreaManager {
 public:
  CityAreaManager() = delete;

  // Login reply: the store becomes the ids of `unlockedBattleId` (empty when absent).
  static void LoginReceive(const response::LoginResponse& reply);

  static std::vector<int>& m_unlockedBattleIds();  // area battles won
};
