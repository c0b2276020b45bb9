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

void EquipmentData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("group_id", group_id);
  row.Read("name", name);
  row.Read("type", type);
  row.Read("quality", quality);
  row.Read("lord_level", lord_level);
  row.Read("coin_cost", coin_cost);
  row.Read("create_cost", create_cost);
  row.Read("time_cost", time_cost);
  row.Read("exp", exp);
  row.Read("destroy_payback", destroy_payback);
  row.Read("buff", buff);
  row.Read("icon", icon);
}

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

void EquipMaterialData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("group_id", group_id);
  row.Read("name", name);
  row.Read("quality", quality);
  row.Read("create_price", create_price);
  row.Read("get_text", get_text);
  row.Read("icon", icon);
}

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

void EquipSuitData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("name", name);
  row.Read("equip_id", equip_id);
}

void EquipDropData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("drop", drop);
}
