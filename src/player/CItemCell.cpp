/*
 * Fills a bag cell from a server record: Init overwrites record, id and row, while Refill leaves
 * an equal record in place and hands the row to HoldRow.
 */
#include "player/CItemCell.h"

#include <utility>

#include "core/Global.h"
#include "data/ItemClientDataExtent.h"
#include "data/ItemTables.h"
#include "data/TableTool.h"

void CItemCell::Init(const common::ItemSpec& spec) {
  Init(spec, Global::getItemClientData(spec.itemid()));
}

void CItemCell::Init(const common::ItemSpec& spec, std::shared_ptr<ItemClientData> row) {
  m_itemSpec = spec;
  m_id = spec.itemid();
  m_itemClientData = std::move(row);
}

void CItemCell::Refill(const common::ItemSpec& spec, const RowPtr& row) {
  RefillRecord(spec);
  TableTool<ItemClientData>::HoldRow(row, m_itemClientData);
}

bool CItemCell::IsAviliType(int /*category*/, int tab) const {
  // The null test comes first because the row is dereferenced.
  return m_itemClientData && ItemClientDataExtent::IsType(*m_itemClientData, tab);
}
