// Item lists are shown in the bag order of their display rows.
#pragma once

#include <algorithm>
#include <vector>

#include "data/ItemTables.h"
#include "player/CItemCell.h"

// Sorts bag entries by their display rows' order_bag, ascending; an entry without a display row
// goes after every other, and entries of one order (or both without a row) go by item id. A
// strict weak ordering, so the sort is well defined whatever the rows hold.
inline void SortByBagOrder(std::vector<CItemCell*>& cells) {
  std::sort(cells.begin(), cells.end(), [](const CItemCell* a, const CItemCell* b) {
    const auto& ra = a->GetItemData();
    const auto& rb = b->GetItemData();
    if (!ra != !rb) return static_cast<bool>(ra);
    if (ra && ra->order_bag != rb->order_bag) return ra->order_bag < rb->order_bag;
    return a->m_id < b->m_id;
  });
}
