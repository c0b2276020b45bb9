// The component on each building position node of the home-city scene (and on other touchable
// objects of the city): what kind of object a tap reached, and the position's building.
#pragma once

#include "city/CObjectType.h"
#include "platform/engine/Component.h"

class CBuilding;

class CSLGObject : public engine::Behaviour {
 public:
  CSLGObject() = default;
  CSLGObject(const CSLGObject& other) : engine::Behaviour(other), m_ObjectType(other.m_ObjectType) {}

  CObjectType ObjectType() const { return m_ObjectType; }
  void SetObjectType(CObjectType type) { m_ObjectType = type; }
  CBuilding* Building() const { return m_building; }
  // Links the building; a building also learns this node, which recomputes the node's kind.
  void SetBuilding(CBuilding* building);

  CObjectType m_ObjectType = CObjectType_Tile;
  CBuilding* m_building = nullptr;  // owned by the building store, which lives for the run

 protected:
  void OnDestroy() override;
};
