#include "data/EquipmentTables.h"

#include <cstdint>
#include <limits>

#include "data/ListText.h"
#include "platform/engine/Debug.h"

namespace {

// Reads the ','-separated "id|number" pairs of a list column; pieces of another number of parts
// are left out. An id listed twice is a data error: its first pair stays.
template <class Value, class Make>
OrderedIdMap<Value> ParsePairs(const std::string& text, const char* column, int rowId, Make make) {
  OrderedIdMap<Value> pairs;
  if (text.empty()) return pairs;
  for (const std::string_view piece : SplitListText(text, ',')) {
    const auto parts = SplitListText(piece, '|');
    if (parts.size() != 2) continue;
    const int key = ListPieceInt(parts[0], column);
    if (!pairs.Add(key, make(key, ListPieceInt(parts[1], column))))
      engine::Debug::LogWarning("equipment " + std::to_string(rowId) + ": " + column + " lists " +
                                std::to_string(key) + " twice");
  }
  return pairs;
}

}  // namespace

// ---- [SECTION] Equipment ----

const OrderedIdMap<EquipBufferData>& EquipmentData::DicBufferEffects() {
  if (!_dicBufferEffects)
    _dicBufferEffects = ParsePairs<EquipBufferData>(
        buff, "buff", id, [](int buffId, int value) { return EquipBufferData(buffId, value); });
  return *_dicBufferEffects;
}

const OrderedIdMap<int>* EquipmentData::DicCreateMat() {
  if (create_cost.empty()) return nullptr;
  if (!_dicCreateMat)
    _dicCreateMat = ParsePairs<int>(create_cost, "create_cost", id, [](int, int count) { return count; });
  return &*_dicCreateMat;
}

// ---- [SECTION] Materials ----

std::array<std::shared_ptr<EquipMaterialData>, 5> EquipMaterialData::GroupMaterial() {
  std::array<std::shared_ptr<EquipMaterialData>, 5> group;
  const std::int64_t first = static_cast<std::int64_t>(id) - quality + 1;
  for (std::size_t i = 0; i < group.size(); ++i) {
    const std::int64_t key = first + static_cast<std::int64_t>(i);
    if (key < std::numeric_limits<int>::min() || key > std::numeric_limits<int>::max()) continue;
    group[i] = _groupMaterial[i].Get<EquipMaterialData>(TableType::EquipMaterialData, static_cast<int>(key));
  }
  return group;
}

// ---- [SECTION] Sets and drops ----
