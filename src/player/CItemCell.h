// One entry of the player's bag: the last record the server sent for an item and the item's
// display row.
#pragma once

#include <memory>
#include <optional>

#include "data/ClientDataExt.h"
#include "net/proto/common.pb.h"

class ItemClientData;

class CItemCell {
 public:
  // Takes the record and the item id, and loads the "item_client" row of that id (null when
  // the table has none), whatever item the cell held before.
  void Init(const common::ItemSpec& spec);
  // The same with the display row of the item already looked up (null when the table has none).
  void Init(const common::ItemSpec& spec, std::shared_ptr<ItemClientData> row);
  // The same with the display row as its table holds it (TableData::FindHandle): a cell refilled
  // with the row it held keeps its handle on it.
  void Refill(const common::ItemSpec& spec, const RowPtr& row);
  // Refill's record part alone, for a cell that holds the display row of the record's id
  // already: the row stays as it is. Inline: a login's bag refills a thousand cells with it.
  void RefillRecord(const common::ItemSpec& spec) {
    // A login with the bag of the last one mostly brings the record the cell holds: it stays.
    if (!m_itemSpec || !SameRecord(*m_itemSpec, spec)) m_itemSpec = spec;
    m_id = spec.itemid();
  }
  // The display row, or null.
  const std::shared_ptr<ItemClientData>& GetItemData() const { return m_itemClientData; }
  // The count of the record, 0 without one.
  int ItemCount() const { return m_itemSpec ? m_itemSpec->itemcount() : 0; }
  // Whether the display row puts the item on bag tab `tab` (false without a row); `category` is
  // not used.
  bool IsAviliType(int category, int tab) const;

  std::optional<common::ItemSpec> m_itemSpec;        // the last record received
  std::shared_ptr<ItemClientData> m_itemClientData;  // its "item_client" row
  int m_id = 0;                                      // the item id

 private:
  // Whether a kept record already equals a received one: its two fields, which of them are set,
  // and no unknown fields on either side (an item record holds nothing else).
  static bool SameRecord(const common::ItemSpec& kept, const common::ItemSpec& spec) {
    return kept.has_itemid() == spec.has_itemid() && kept.itemid() == spec.itemid() &&
           kept.has_itemcount() == spec.has_itemcount() && kept.itemcount() == spec.itemcount() &&
           kept.unknown_fields().empty() && spec.unknown_fields().empty();
  }
};
