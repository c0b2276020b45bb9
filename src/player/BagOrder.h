// Item lists are shown in the bag order of their display rows.
#pragma once

#include <algorithm>
#include <vector>

#include "data/ItemTables.h"
#include "player/CItemCell.h"

// Sorts bag entries by their display rows' order_bag, ascending; an entry without a display row
// goes after every other.
inline void SortByBagOrder(std::vector<CItemCell*>& cells) {
  std::stable_sort(cells.begin(), cells.end(), [](const CItemCell* a, const CItemCell* b) {
    const auto& ra = a->GetItemData();
    const auto& rb = b->GetItemData();
    if (!ra || !rb) return ra && !rb;
    return ra->order_bag < rb->order_bag;
  });
}
