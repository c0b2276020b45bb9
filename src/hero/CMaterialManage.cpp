#include "hero/CMaterialManage.h"

#include "core/ClientContext.h"
#include "data/EquipmentTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"

namespace {
struct MaterialState {
  std::map<int, common::ItemSpec> materials;
};
}  // namespace

std::map<int, common::ItemSpec>& CMaterialManage::m_materials() {
  return ClientState<MaterialState>().materials;
}

void CMaterialManage::LoginReceive(const response::LoginResponse& reply) {
  auto& materials = m_materials();
  materials.clear();
  for (const auto& item : reply.items().items()) {
    if (TableTool<EquipMaterialData>::GetTableDataRow(TableType::EquipMaterialData, item.itemid()))
      materials[item.itemid()] = item;
  }
}
