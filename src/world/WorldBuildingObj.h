// A kingdom of the server overview scene: the object made from the template "WorldBuildingObj"
// for one entry of the server list. Pressing it opens the kingdom map of that kingdom.
#pragma once

#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"

class WorldBuildingObj : public engine::Behaviour {
 public:
  WorldBuildingObj() = default;
  WorldBuildingObj(const WorldBuildingObj& other) : engine::Behaviour(other), _crossInfo(other._crossInfo) {}

  // Places the entry's building on a copy of the template; nothing for a copy without one.
  static void InitCopy(engine::GameObject& copy, const response::CrossInfo& crossInfo);

  void Init(const response::CrossInfo& crossInfo) { _crossInfo = crossInfo; }
  // The press on the object's collider: another kingdom becomes the one the map shows.
  void OnPress();

  response::CrossInfo _crossInfo;
};

// A kingdom object's scene object, kept by a cache the overview does not use yet.
struct WorldBuildingCache {
  engine::Ref<engine::GameObject> gameObj;
};
