#include "city/CSLGObject.h"

#include "city/CBuilding.h"

void CSLGObject::SetBuilding(CBuilding* building) {
  m_building = building;
  if (building) building->SetCSLGObject(this);
}
