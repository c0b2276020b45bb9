/*
 * Turns row fields into foundry lookups on demand: the forging cost text into a map, and a
 * material's id and quality into its group's rows.
 */
#include "data/EquipmentTables.h"

#include <cstdint>
#include <limits>

#include "data/IdPairs.h"

// ---- [SECTION] Equipment ----

const OrderedIdMap<int>* EquipmentData::DicCreateMat() {
  if (create_cost.empty()) return nullptr;
  if (!_dicCreateMat)
    _dicCreateMat = ParseIdPairs<int>(create_cost, "create_cost", id, [](int, int count) { return count; });
  // Points into this row, so it must not outlive the row.
  return &*_dicCreateMat;
}

// ---- [SECTION] Materials ----

std::array<std::shared_ptr<EquipMaterialData>, 5> EquipMaterialData::GroupMaterial() {
  std::array<std::shared_ptr<EquipMaterialData>, 5> group;
  // Widened first so the arithmetic cannot overflow int; id 203 with quality 3 gives 201, hence
  // keys 201 to 205.
  const std::int64_t first = static_cast<std::int64_t>(id) - quality + 1;
  for (std::size_t i = 0; i < group.size(); ++i) {
    const std::int64_t key = first + static_cast<std::int64_t>(i);
    // Such a key would wrap in the cast below and could name an unrelated row; its entry stays
    // null.
    if (key < std::numeric_limits<int>::min() || key > std::numeric_limits<int>::max()) continue;
    group[i] = _groupMaterial[i].Get<EquipMaterialData>(TableType::EquipMaterialData, static_cast<int>(key));
  }
  return group;
}

// ---- [SECTION] Sets and drops ----
