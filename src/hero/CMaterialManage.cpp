#include "hero/CMaterialManage.h"

#include "data/EquipmentTables.h"
#include "data/TableTool.h"

void CMaterialManage::LoginReceive(const response::LoginResponse& reply) {
  m_materials.clear();
  for (const auto& item : reply.items().items()) {
    if (TableTool<EquipMaterialData>::GetTableDataRow(TableType::EquipMaterialData, item.itemid()))
      m_materials[item.itemid()] = item;
  }
}
