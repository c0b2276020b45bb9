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

namespace {

// Whether a kept record already equals a received one: its two fields, which of them are set,
// and no unknown fields on either side (an item record holds nothing else).
bool SameRecord(const common::ItemSpec& kept, const common::ItemSpec& spec) {
  return kept.has_itemid() == spec.has_itemid() && kept.itemid() == spec.itemid() &&
         kept.has_itemcount() == spec.has_itemcount() && kept.itemcount() == spec.itemcount() &&
         kept.unknown_fields().empty() && spec.unknown_fields().empty();
}

}  // namespace

void CItemCell::Refill(const common::ItemSpec& spec, const RowPtr& row) {
  RefillRecord(spec);
  TableTool<ItemClientData>::HoldRow(row, m_itemClientData);
}

void CItemCell::RefillRecord(const common::ItemSpec& spec) {
  // A login with the bag of the last one mostly brings the record the cell holds: it stays.
  if (!m_itemSpec || !SameRecord(*m_itemSpec, spec)) m_itemSpec = spec;
  m_id = spec.itemid();
}

bool CItemCell::IsAviliType(int /*category*/, int tab) const {
  return m_itemClientData && ItemClientDataExtent::IsType(*m_itemClientData, tab);
}
