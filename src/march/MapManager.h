// The kingdom map's march side: march times, the dispatch of troops to a point, and the table of
// marches known to the map, fed by every march push and reply.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "march/EmCropsType.h"
#include "march/WorldMarchExt.h"
#include "net/proto/common.pb.h"
#include "net/proto/world.pb.h"

class MapManager {
 public:
  MapManager() = delete;
  using Action = std::function<void()>;

  // [SECTION] Times ---------------------------------------------------------------------------

  // Seconds from (sx, sy) to (ex, ey) at a speed: ceil(distance x "distance_para" / speed), the
  // factor 150 when the constant reads 0. A speed of 0 or less answers 0 (logged).
  static int GetMoveTime(int sx, int sy, int ex, int ey, float speed);
  // The speed of a selection: its slowest soldier kind with a count above 0 (the largest float
  // without one); a monster attack goes at "hero_speed" whatever soldiers go.
  static float MarchSpeed(const std::vector<common::ArmyInfo>& armies, EmCropsType order);
  // What a selection carries: the sum of count x the soldier kind's load.
  static int64_t MarchLoad(const std::vector<common::ArmyInfo>& armies);
  // 1 plus the player's march-speed percentages for the order's kind of march.
  static float MarchSpeedFactor(EmCropsType order);
  // The time shown: divided by the factor and truncated when the factor is above 1.
  static int BonusMoveTime(int moveTime, float factor);

  // [SECTION] Dispatch ------------------------------------------------------------------------

  // Sends an order of a point window (allianceUID: the member for a garrison, the rounds for a
  // monster; ownerId: the point's owner, 0 for none); callBack runs after the reply. A missing
  // position is logged; a rally sends nothing; the orders that have their own requests throw
  // std::out_of_range naming "cropsType".
  static void DispatchTroops(EmCropsType cropsType, const common::Position* position,
                             const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                             int64_t allianceUID, int64_t ownerId, Action callBack);
  // Asks before breaking the player's peace shield, unless the order is a gather or encampment on
  // a tile without owner.
  static void MarchTroops(int x, int y, EmCropsType cropsType, const std::vector<common::ArmyInfo>& lstArmy,
                          const std::vector<int>& heros, int64_t allianceUID, int64_t ownerId,
                          Action callBack);
  // An attack: asks whenever the shield is up; no callback.
  static void MarchTroopByBattle(int x, int y, int marchType, const std::vector<common::ArmyInfo>& lstArmy,
                                 const std::vector<int>& heros);
  // A request the caller built (the monster window).
  static void MarchTroops(const world::WorldMarchReq& req, Action callBack);
  // Sends as MARCH_WORLD_POINT 143; the reply opens the march's tips, then runs callBack.
  static void SendWorldMarchReq(const world::WorldMarchReq& req, Action callBack);
  // Whether the player's peace shield is up (its state exists and has time left).
  static bool IsShieldUp();

  // [SECTION] Marches known to the map ----------------------------------------------------------

  // Keeps a march of a push or reply (a rally battle that has assembled is left out); the new
  // record replaces the old one, which is then drawn again.
  static void UpdateMapMarchInfo(const world::MarchInfo& marchInfo);
  // The marches known to the map by march id; it outlives the scene.
  static std::map<int64_t, world::ClientMarchInfo>& DicMapMarch();
};
