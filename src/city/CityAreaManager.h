// The player's progress through the city areas, which open one after the other by winning each
// area's campaign battle: the won campaigns, the campaign that can be played now, the state of
// every area that follows from them, the attack on the next area and what happens after it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace request {
class AttackAreaBattleReq;
}
namespace response {
class CityAreaBattleResp;
class LoginResponse;
}  // namespace response

enum class EmCityAreaState : int { Lock = 0, CanUnLock = 1, Battle = 2, Unlock = 3 };

class CityAreaManager {
 public:
  CityAreaManager() = delete;

  // The seconds between the start of an attack's battle effect and its request.
  static constexpr float kAttackDelaySeconds = 3.0f;

  // The campaign ids won, in the order the server sent them followed by the wins of this run.
  static std::vector<int>& LstUserCityArea();
  // The campaign that can be played now; 0 until the first login, kept by Clear.
  static int& _maxCurBattleId();

  // Open from the start (negative campaign), the next one (CanUnLock, or Battle once its marker
  // was tapped), open once its campaign is won, else locked. An area without a table row is
  // locked.
  static EmCityAreaState GetCityAreaState(int cityAreaId);
  static void Clear();
  // The won campaigns of the login reply; the first login also finds the first campaign, and
  // every won campaign moves the current one on and forgets its marker tap.
  static void LoginReceive(const response::LoginResponse& loginResponse);
  // Asks for an area battle's information (103); the reply goes to battleAreaData.
  static void GetCityAreaInfo(int areaId,
                              std::function<void(const response::CityAreaBattleResp&)> battleAreaData);
  // Starts the battle effect of the area under attack and sends the attack (104) three seconds
  // later, from the frame loop; its reply is replayed, then callBack runs.
  static void SendBattle(const request::AttackAreaBattleReq& req, std::function<void()> callBack);
  // Sends the waiting attack.
  static void StartSendBattle();
  // Records a won campaign once: the next one becomes current.
  static void UpdateLst(int battleId);
  // After the battle: on a win the analytics event, the end dialogue, the unlock window and the
  // area's building redrawn; on a loss, the campaign again at the next entry of the home city.
  static void UpdateBuildingState(bool success);
  // The city-battle scene's finish button: false without an area under attack; otherwise the
  // win is recorded, the home city loaded and the after-battle steps run.
  static bool FinishBattle(bool success);

  // The settings key "{userID}_area_unlock_{campaignId}" of a tapped marker.
  static std::string UnlockKey(int campaignId);
  // A dialogue id written as text: 0 for an empty text, 0 or anything that is no number.
  static int DialogueId(const std::string& text);
};
