// The city areas that are unlocked by won area battles: the area states grow with the city
// subsystem. The login reply gives the battles already won.
#pragma once

#include <vector>

namespace response {
class LoginResponse;
}

// The state of a city area.
enum class EmCityAreaState : int { Lock = 0, CanUnLock = 1, Battle = 2, Unlock = 3 };

class CityAreaManager {
 public:
  CityAreaManager() = delete;

  // Login reply: the store becomes the ids of `unlockedBattleId` (empty when absent).
  static void LoginReceive(const response::LoginResponse& reply);

  // The area's state: Unlock for an area without a campaign (campaign id below 0) or whose
  // campaign was won, else Lock; an area without a row is Lock.
  static EmCityAreaState GetCityAreaState(int cityAreaId);

  static std::vector<int>& m_unlockedBattleIds();  // area battles won
};
