#include "player/CItemManage.h"

#include "core/ClientContext.h"
#include "data/ItemTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"

namespace {
struct ItemState {
  std::map<int, common::ItemSpec> items;
};
}  // namespace

std::map<int, common::ItemSpec>& CItemManage::m_items() {
  return ClientState<ItemState>().items;
}

void CItemManage::LoginReceive(const response::LoginResponse& reply) {
  auto& items = m_items();
  items.clear();
  for (const auto& item : reply.items().items()) {
    if (TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, item.itemid()))
      items[item.itemid()] = item;
  }
}

int64_t CItemManage::GetItemCount(int itemId) {
  const auto& items = m_items();
  const auto found = items.find(itemId);
  return found == items.end() ? 0 : found->second.itemcount();
}
