#include "city/CBuilding.h"

#include "city/CObjectType.h"
#include "city/CSLGObject.h"
#include "data/TableTool.h"

void CBuilding::InitBuilding(const response::UserBuilding& p_userBuilding) {
  m_positionID = p_userBuilding.position();
  m_userBuilding = p_userBuilding;
  m_hasRecord = true;
  m_buildID = p_userBuilding.itemid();
  m_buildingData = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, m_buildID);
  m_buildDesData =
      TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, BuildingId::DesIdOf(m_buildID));
  m_cityDefaultData = TableTool<CityDefaultData>::GetTableDataRow(TableType::CityDefault, m_positionID);
  ResetOjbectType();
}

void CBuilding::ResetOjbectType() {
  auto* node = GetCSLGObject();
  if (!node || !m_hasRecord) return;
  const int id = m_userBuilding.itemid();
  node->SetObjectType(id < 1 ? CObjectType_Tile : static_cast<CObjectType>(BuildingId::TypeOf(id)));
}

void CBuilding::SetCSLGObject(CSLGObject* node) {
  m_slgObject = node;
  ResetOjbectType();
}
