/*
 * Puts a point model on the ground.
 */
#include "world/WorldBuildingType.h"

#include "core/ClientContext.h"

namespace {
struct WorldBuildingTypeState {
  glm::vec3 worldPosition{0.0f};
};
}  // namespace

glm::vec3& WorldBuildingType::worldPosition() {
  return ClientState<WorldBuildingTypeState>().worldPosition;
}

void WorldBuildingType::Refresh() {
  worldPosition() = glm::vec3(mapx, 0.05f, mapy);
  transform().SetPosition(worldPosition());
  // Activated only after the move, so a model taken from a pool does not appear at its former
  // place.
  if (!gameObject().activeInHierarchy()) gameObject().SetActive(true);
}
