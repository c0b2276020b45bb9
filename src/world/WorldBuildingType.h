// The component on every point model of the kingdom map: what point it shows, where, and the
// refresh pass that last placed it (its point figure, BuildUnit, has a header of its own).
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "core/CommonList.h"
#include "platform/engine/GameObject.h"
#include "world/BuildUnit.h"
#include "world/LoadBigMapInfo.h"
#include "world/WorldPointType.h"

class WorldBuildingType : public engine::Behaviour {
 public:
  WorldBuildingType() = default;
  WorldBuildingType(const WorldBuildingType& other) : engine::Behaviour(other) {}

  // The scratch position Refresh passes on, shared by every model.
  static glm::vec3& worldPosition();

  WorldPointType buildingType = WorldPointType::NONE;
  int subType = 0;  // resource type for resource points, else the item id
  int pointX = 0;
  int pointY = 0;
  float mapx = 0.0f;  // world x
  float mapy = 0.0f;  // world z
  int count = 0;      // the refresh pass that last placed or found it
  // The free-list node that carried it out of its pool; none for a model made new.
  CommonNode<engine::Ref<engine::GameObject>>* worldBuilding = nullptr;

  // Places the model at (mapx, 0.05, mapy) and activates it when it is not active.
  void Refresh();
};
