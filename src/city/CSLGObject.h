// The scene node of a building position (or of another touchable object of the home city): the
// kind of object it is and the building it shows.
#pragma once

#include "city/CObjectType.h"
#include "platform/engine/GameObject.h"

class CBuilding;

class CSLGObject : public engine::Behaviour {
 public:
  CObjectType ObjectType() const { return m_ObjectType; }
  void SetObjectType(CObjectType value) { m_ObjectType = value; }
  CBuilding* Building() const { return m_building; }
  // Links the building both ways, which recomputes this node's kind.
  void SetBuilding(CBuilding* building);

  CObjectType m_ObjectType = CObjectType_Tile;
  CBuilding* m_building = nullptr;  // owned by the building store, which lives for the whole run
};
