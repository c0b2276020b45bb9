#include "player/CItemManage.h"

#include "data/ItemTables.h"
#include "data/TableTool.h"

void CItemManage::LoginReceive(const response::LoginResponse& reply) {
  m_items.clear();
  for (const auto& item : reply.items().items()) {
    if (TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, item.itemid()))
      m_items[item.itemid()] = item;
  }
}

int64_t CItemManage::GetItemCount(int itemId) {
  const auto found = m_items.find(itemId);
  return found == m_items.end() ? 0 : found->second.itemcount();
}
