#include "city/CSLGObject.h"

#include "city/CBuilding.h"

void CSLGObject::SetBuilding(CBuilding* building) {
  m_building = building;
  if (building != nullptr) building->SetCSLGObject(this);
}

void CSLGObject::OnDestroy() {
  // The building outlives the scene: it forgets the node that goes with it.
  if (m_building != nullptr && m_building->GetCSLGObject() == this) m_building->SetCSLGObject(nullptr);
}
