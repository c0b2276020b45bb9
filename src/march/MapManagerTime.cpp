// March times, speeds, loads and the march-speed bonus.
#include <cmath>
#include <limits>

#include "core/Global.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "march/MapManager.h"
#include "platform/engine/Debug.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"

namespace {

constexpr int kDefaultDistanceFactor = 150;

// The march kind whose speed buffs an order takes; -1 for the orders that show no time.
int SpeedBuffKind(EmCropsType order) {
  switch (order) {
    case EmCropsType::GATHER: return 3;
    case EmCropsType::REINFORCE: return 6;
    case EmCropsType::ATTACK_MONSTER: return 5;
    case EmCropsType::ENCAMP:
    case EmCropsType::BATTLE:
    case EmCropsType::RALLY:
    case EmCropsType::RALLY_JOIN:
    case EmCropsType::ATTACK_NPC_CITY:
    case EmCropsType::GARRISON: return 0;
    default: return -1;
  }
}

}  // namespace

// Takes the straight-line tile distance times the distance factor over the speed, rounded up so a
// started second counts whole. From (0,0) to (3,4) at speed 100 with factor 150: distance 5, 750 /
// 100 = 7.5, so 8.
int MapManager::GetMoveTime(int sx, int sy, int ex, int ey, float speed) {
  // Written as a negation so that a NaN speed is turned away too, along with zero and negative
  // ones.
  if (!(speed > 0)) {
    engine::Debug::LogWarning("GetMoveTime: speed " + std::to_string(speed) + " gives no time");
    return 0;
  }
  const int32_t dx = sx - ex;
  const int32_t dy = sy - ey;
  const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  int factor = Global::getIntConstantConfigParam("distance_para");
  // A configured 0 would make every march take no time, so it selects the default.
  if (factor == 0) factor = kDefaultDistanceFactor;
  return static_cast<int>(std::ceil(distance * static_cast<float>(factor) / speed));
}

float MapManager::MarchSpeed(const std::vector<common::ArmyInfo>& armies, EmCropsType order) {
  if (order == EmCropsType::ATTACK_MONSTER)
    return static_cast<float>(Global::getIntConstantConfigParam("hero_speed"));
  // The slowest counted army sets the pace. With none counted this maximum is returned, and
  // GetMoveTime then gives 1 for two different nearby tiles.
  float speed = std::numeric_limits<float>::max();
  for (const common::ArmyInfo& army : armies) {
    if (army.armynum() <= 0) continue;
    const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, army.armyid());
    if (row) speed = std::min(speed, static_cast<float>(row->speed));
  }
  return speed;
}

int64_t MapManager::MarchLoad(const std::vector<common::ArmyInfo>& armies) {
  int64_t load = 0;
  for (const common::ArmyInfo& army : armies) {
    const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, army.armyid());
    // The count is widened first so that the product is formed in 64 bits; armies without a table
    // row add nothing.
    if (row) load += static_cast<int64_t>(army.armynum()) * row->load;
  }
  return load;
}

float MapManager::MarchSpeedFactor(EmCropsType order) {
  const int kind = SpeedBuffKind(order);
  if (kind < 0) return 1.0f;
  // Despite its name this is a multiplier, with 1 as neutral; the flat part is fetched but not
  // returned.
  float percent = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::MARCH_SPEED, "MarchType", kind, percent, flat);
  return percent;
}

// Divides the time by the factor and drops the fraction: 100 at 1.5 becomes 66. A factor of 1 or
// less leaves the time unchanged.
int MapManager::BonusMoveTime(int moveTime, float factor) {
  return factor > 1.0f ? static_cast<int>(static_cast<float>(moveTime) / factor) : moveTime;
}
