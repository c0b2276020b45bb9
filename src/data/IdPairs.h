// The ','-separated "id|number" pairs of a list column of an equipment row, read into a map by id.
#pragma once

#include <string>
#include <string_view>

#include "data/ListText.h"
#include "data/OrderedIdMap.h"
#include "platform/engine/Debug.h"

// Pieces of another number of parts are left out, and so are pieces whose parts are not both
// numbers (a warning names the piece and the column). An id listed twice is a data error: its
// first pair stays, and a warning names the row and the column.
template <class Value, class Make>
OrderedIdMap<Value> ParseIdPairs(const std::string& text, const char* column, int rowId, Make make) {
  OrderedIdMap<Value> pairs;
  if (text.empty()) return pairs;
  for (const std::string_view piece : SplitListText(text, ',')) {
    const auto parts = SplitListText(piece, '|');
    if (parts.size() != 2) continue;
    int key = 0;
    int value = 0;
    if (!ListPieceIntOrSkip(parts[0], column, key) || !ListPieceIntOrSkip(parts[1], column, value)) continue;
    if (!pairs.Add(key, make(key, value)))
      engine::Debug::LogWarning("equipment " + std::to_string(rowId) + ": " + column + " lists " +
                                std::to_string(key) + " twice");
  }
  return pairs;
}
