// The kingdom map's march side: march times, the dispatch of troops to a point, the table of
// marches known to the map, fed by every march push and reply, and the component of the kingdom
// scene that draws them (an arrow along each moving march's path and a figure walking it), the
// zombie-march show and the camera moves to a march or a point.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "march/EmCropsType.h"
#include "march/WorldMarchExt.h"
#include "net/proto/common.pb.h"
#include "net/proto/world.pb.h"
#include "platform/engine/GameObject.h"

class MapManager : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  // The objects drawn for one march.
  struct PathGuid {
    engine::Ref<engine::GameObject> ObjHero;
    engine::Ref<engine::GameObject> ObjArrow;
  };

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
  // record replaces the old one, which is then drawn again. With the map shown only this march
  // is drawn: every other one was drawn when the map started or when its own record came.
  static void UpdateMapMarchInfo(world::MarchInfo marchInfo);
  // The marches known to the map by march id; it outlives the scene.
  static std::map<int64_t, world::ClientMarchInfo>& DicMapMarch();

  // [SECTION] Marches on the map ----------------------------------------------------------------

  // The component of the current kingdom scene, or none.
  static engine::Ref<MapManager>& Instance();
  // The objects drawn for each march, by march id.
  static std::map<int64_t, PathGuid>& DicPathGuids();
  // Marches without time left, dropped from the table when the map is left.
  static std::vector<int64_t>& lstNeedRemove();
  // The figure made last.
  static engine::Ref<engine::GameObject>& marchingHero();
  // The settings key of the zombie-march show.
  static constexpr const char* ComingZ_MineShowed = "MapManager.ShowZComing";

  // Draws every known march not yet drawn (nothing without the map).
  static void UpdateMapShowMarch();
  // When the map is left: the marches without time left leave the table, the others are drawn
  // again at the next visit.
  static void ResetMapShowMarch();
  // Draws a march on its way out or home along its leg, from where it has got to.
  static void ShowMarchTroop(const world::MarchInfo& march);
  // Lays an arrow from (sx, sy) to (ex, ey) and a figure that walks from where the march has got
  // to (lastTime of time seconds) to the end; nothing without time left.
  static void InitMovePath(const world::MarchInfo& marchInfo, int sx, int sy, int ex, int ey, float time,
                           float lastTime);
  // Takes away the objects drawn for the march.
  static void UpdatePathGuid(const world::MarchInfo& march);
  // The same for a march about to be drawn again, but objects that can be laid again in place
  // for the record (the same figure, still on its way) are held for that drawing instead.
  static void HoldForRedraw(const world::MarchInfo& march);
  // Draws the figure's meshes above the map (render queue 3110).
  static void SetMarchHeroRenderQueue(engine::GameObject& figure);
  // The zombie march towards the player's city, once per device while the zombie attack lasts.
  static void ShowZComing();
  // Runs act on the kingdom map: at once there, else once the map (mapName) has been entered.
  static void OnKindomMap(const std::string& mapName, Action act);
  // Moves the map camera to a point, switching to the kingdom map first when elsewhere.
  static void LookAtMarch(int x, int y);
  static void GoToTargetPosition(const common::Position& target);
  // The figure template of a march: by kind, red for an attack of another side.
  static std::string FigureName(const world::MarchInfo& march);

 protected:
  void Awake() override;
  void Start() override { UpdateMapShowMarch(); }
  void OnDestroy() override;

 private:
  // Draws one known march when it is due (moving, not yet drawn).
  static void ShowKnown(int64_t marchId, world::ClientMarchInfo& march);
};
