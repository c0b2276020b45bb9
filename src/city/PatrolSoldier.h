// The soldier figures that walk back and forth in the unlocked city areas of the home city: the
// configuration per area, the one-time creation of the figures, and each figure's walk.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BuildingTables.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

class CAnimationManage;

struct SoldierItem {
  std::string name;  // the figure's template in the formation pool
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float moveSpeed = 0.0f;  // world units per second
  float distance = 0.0f;   // one leg of the walk
};

struct SoldierGroup {
  int areaID = 0;  // the city area whose opening shows the group
  std::vector<SoldierItem> soldierItemList;
};

// The configuration asset "Config/PatrolSoldier/PatrolSoldierConfig.asset": its values are keyed
// "group{i}.areaID" and "group{i}.soldier{j}.name", ".position" ("x y z"), ".rotation"
// ("x y z w"), ".moveSpeed" and ".distance", numbered from 0 without gaps.
struct PatrolSoldierConfig {
  static constexpr const char* kAssetName = "Config/PatrolSoldier/PatrolSoldierConfig.asset";
  std::vector<SoldierGroup> soldierGroupList;

  static PatrolSoldierConfig Read(const engine::ConfigAsset& asset);
};

class PatrolSoldierManage {
 public:
  // The one instance of the client context, made at first use.
  static PatrolSoldierManage& Instance();

  // Once per run: notes the unlocked areas of the list and starts their figures.
  void CreatePatrolSoldier(const std::vector<std::shared_ptr<CityAreaData>>& areaList);
  // Starts each group of an unlocked area, the group at list index i after i x 0.5 seconds.
  void Create();

  std::map<int, bool> areaIDDic;
  std::unique_ptr<PatrolSoldierConfig> patrolSoldierConfig;
  bool isLoadedSoldier = false;
};

class PatrolSoldier : public engine::Behaviour {
 public:
  PatrolSoldier() = default;
  PatrolSoldier(const PatrolSoldier& other)
      : engine::Behaviour(other), moveSpeed(other.moveSpeed), distance(other.distance) {}

  // Places the figure at the item's start and starts its walk.
  void SetData(const SoldierItem& soldierItem);

  engine::Ref<engine::Transform> tr;
  float moveSpeed = 1.0f;
  float distance = 5.0f;
  glm::vec3 originalPos{0.0f};  // the start of the current leg
  engine::Ref<CAnimationManage> cAnimationManage;
  bool isStart = false;
  std::string animationName = "walk";

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Task PlayWalk();
};
