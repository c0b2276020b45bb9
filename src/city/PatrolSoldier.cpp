/*
 * Turns a keyed text configuration into soldier figures that pace between two points.
 * CreatePatrolSoldier notes the unlocked areas, loads the configuration and calls Create, which
 * starts one delayed coroutine per group of a noted area. The coroutine spawns the figures, and
 * SetData hands each its start, speed and leg length. From then on Update moves the figure without
 * the manager.
 */
#include "city/PatrolSoldier.h"

#include <fmt/format.h>

#include <sstream>

#include "assets/AssetPool.h"
#include "battle/CAnimationManage.h"
#include "city/CityAreaManager.h"
#include "core/ClientContext.h"
#include "core/Game.h"
#include "core/GlobalData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace {

constexpr float kGroupStepSeconds = 0.5f;
constexpr float kWalkDelaySeconds = 0.1f;

// Floats separated by spaces into the first `count` values of `out`; false when fewer are there.
bool ReadFloats(const std::string& text, float* out, int count) {
  // When the text runs out early, the values already read stay in out: "1 2" with a count of 3
  // fills two and returns false.
  std::istringstream in(text);
  for (int i = 0; i < count; ++i)
    if (!(in >> out[i])) return false;
  return true;
}

float ReadFloat(const engine::ConfigAsset& asset, const std::string& key) {
  // Text without a number gives 0.
  float value = 0.0f;
  ReadFloats(asset.Get(key), &value, 1);
  return value;
}

// A figure of the group: a copy of its template with a walk, unless the template is a hero's.
void SpawnFigure(const SoldierItem& item) {
  // The test matches "hero" anywhere in the name, not only at its start.
  if (item.name.find("hero") != std::string::npos) return;
  GlobalData::RPGNEWZHENXING(item.name, [&item](const engine::Ref<engine::GameObject>& copy) {
    if (!copy) return;
    // A copy that already carries the component keeps it and only receives new data. On a fresh
    // copy the animation component goes on first, so Awake finds it instead of adding one.
    auto soldier = copy->GetComponent<PatrolSoldier>();
    if (!soldier) {
      copy->AddComponent<CAnimationManage>();
      soldier = copy->AddComponent<PatrolSoldier>();
    }
    soldier->SetData(item);
  });
}

// The group is taken by value, so the coroutine owns its list across the wait and does not rely on
// the configuration staying in place.
engine::Task StartGroup(SoldierGroup group, float delay) {
  co_await engine::WaitForSeconds{delay};
  for (const auto& item : group.soldierItemList) SpawnFigure(item);
}

}  // namespace

PatrolSoldierConfig PatrolSoldierConfig::Read(const engine::ConfigAsset& asset) {
  PatrolSoldierConfig config;
  // Counting stops at the first missing number: with group0 and group2 but no group1, only group0
  // is read. The soldiers inside a group follow the same rule.
  for (int i = 0; asset.Has(fmt::format("group{}.areaID", i)); ++i) {
    SoldierGroup group;
    group.areaID = static_cast<int>(ReadFloat(asset, fmt::format("group{}.areaID", i)));
    for (int j = 0; asset.Has(fmt::format("group{}.soldier{}.name", i, j)); ++j) {
      const std::string key = fmt::format("group{}.soldier{}.", i, j);
      SoldierItem item;
      item.name = asset.Get(key + "name");
      ReadFloats(asset.Get(key + "position"), &item.position.x, 3);
      float q[4];
      // The text holds x y z w while the constructor takes w first, hence q[3] in front. With
      // fewer than four numbers the identity rotation stays.
      if (ReadFloats(asset.Get(key + "rotation"), q, 4)) item.rotation = glm::quat(q[3], q[0], q[1], q[2]);
      item.moveSpeed = ReadFloat(asset, key + "moveSpeed");
      item.distance = ReadFloat(asset, key + "distance");
      group.soldierItemList.push_back(std::move(item));
    }
    config.soldierGroupList.push_back(std::move(group));
  }
  return config;
}

PatrolSoldierManage& PatrolSoldierManage::Instance() {
  return ClientState<PatrolSoldierManage>();
}

void PatrolSoldierManage::CreatePatrolSoldier(const std::vector<std::shared_ptr<CityAreaData>>& areaList) {
  // The flag is set at the end of the first call even if no configuration was found, so later
  // calls neither retry nor add areas.
  if (isLoadedSoldier) return;
  for (const auto& area : areaList)
    if (area && CityAreaManager::GetCityAreaState(area->id) == EmCityAreaState::Unlock)
      areaIDDic[area->id] = true;
  if (!patrolSoldierConfig)
    if (auto asset =
            AssetPool::Instance().Bundle.LoadObject<engine::ConfigAsset>(PatrolSoldierConfig::kAssetName))
      patrolSoldierConfig = std::make_unique<PatrolSoldierConfig>(PatrolSoldierConfig::Read(*asset));
  Create();
  isLoadedSoldier = true;
}

void PatrolSoldierManage::Create() {
  if (!patrolSoldierConfig) {
    engine::Debug::LogError(
        fmt::format("[PatrolSoldierManage] no patrol configuration {}", PatrolSoldierConfig::kAssetName));
    return;
  }
  auto game = Game::Instance();
  const auto& groups = patrolSoldierConfig->soldierGroupList;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (!areaIDDic.contains(groups[i].areaID)) continue;
    // The delay follows the index in the full list, so skipped groups still leave their gap: if
    // only groups 0 and 3 qualify, they start after 0 and 1.5 seconds. Game runs the coroutine
    // because the manager is not a behaviour itself.
    if (game) game->StartCoroutine(StartGroup(groups[i], static_cast<float>(i) * kGroupStepSeconds));
  }
}

// ---- PatrolSoldier -----------------------------------------------------------------------------

void PatrolSoldier::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  cAnimationManage = GetComponent<CAnimationManage>();
  if (!cAnimationManage) cAnimationManage = gameObject().AddComponent<CAnimationManage>();
  StartCoroutine(PlayWalk());
}

engine::Task PatrolSoldier::PlayWalk() {
  co_await engine::WaitForSeconds{kWalkDelaySeconds};
  if (cAnimationManage) cAnimationManage->ChangeAnimation(animationName, engine::WrapMode::Loop, 1.0f, false);
}

void PatrolSoldier::SetData(const SoldierItem& soldierItem) {
  transform().SetPosition(soldierItem.position);
  transform().SetRotation(soldierItem.rotation);
  moveSpeed = soldierItem.moveSpeed;
  distance = soldierItem.distance;
  // Read after the figure has been placed, so the first leg is measured from the configured start.
  // isStart comes last and lets Update begin.
  originalPos = transform().position();
  isStart = true;
}

void PatrolSoldier::Update() {
  if (!isStart) return;
  // A leg ends on the first frame at or past the distance: with steps of 0.3 and a distance of 5,
  // the figure turns at 5.1. The new leg is measured from that point; without resetting
  // originalPos the figure would turn again on the next frame.
  if (glm::distance(originalPos, transform().position()) >= distance) {
    originalPos = transform().position();
    transform().SetRotation(transform().rotation() * glm::quat(glm::radians(glm::vec3(0.0f, 180.0f, 0.0f))));
  }
  // Scaling by the frame time keeps the walking speed independent of the frame rate.
  transform().SetPosition(transform().position() +
                          transform().forward() * (moveSpeed * engine::Time::deltaTime()));
}
