// Rows of the foundry: equipment pieces, materials in groups of five qualities, sets and drop
// lists.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "data/ClientDataExt.h"
#include "data/OrderedIdMap.h"
#include "data/TableTool.h"

class EquipBufferData;  // one effect of a forged equipment, made with the hero's equipment

// Table "equipment", key id.
#define VARNHOLD_EQUIPMENT_DATA_COLUMNS(X)                                                     \
  X(int, id)                                                                                   \
  X(int, group_id)                                                                             \
  X(std::string, name)                                                                         \
  X(int, type)                                                                                 \
  X(int, quality)                                                                              \
  X(int, lord_level)                                                                           \
  X(int, coin_cost)                                                                            \
  X(std::string, create_cost) /* ','-separated pairs "item id|count": what forging consumes */ \
  X(int, time_cost)                                                                            \
  X(int, exp)                                                                                  \
  X(std::string, destroy_payback)                                                              \
  X(std::string, buff) /* ','-separated pairs "effect-buff id|value" */                        \
  X(std::string, icon)
class EquipmentData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_EQUIPMENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }

  // The effects of `buff` by buff id, in the order of the text; pairs that are not two parts
  // are left out. Built on first use and kept (defined with the heroes' equipment, whose effect
  // records they are).
  const OrderedIdMap<EquipBufferData>& DicBufferEffects();
  // The materials of `create_cost` (item id -> count), in the order of the text; null when
  // create_cost is empty. Built on first use and kept.
  const OrderedIdMap<int>* DicCreateMat();

 private:
  std::shared_ptr<OrderedIdMap<EquipBufferData>> _dicBufferEffects;  // once asked
  std::optional<OrderedIdMap<int>> _dicCreateMat;                    // once asked
};

// Table "equip_material", key id. The five qualities of a material have consecutive ids,
// quality 1 first.
#define VARNHOLD_EQUIP_MATERIAL_DATA_COLUMNS(X) \
  X(int, id)                                    \
  X(int, group_id)                              \
  X(std::string, name)                          \
  X(int, quality)                               \
  X(int, create_price)                          \
  X(std::string, get_text)                      \
  X(std::string, icon)
class EquipMaterialData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_EQUIP_MATERIAL_DATA_COLUMNS)

  RowKey Key() const override { return id; }

  // The rows of qualities 1 to 5 of this material (ids id - quality + 1 on); an entry is null
  // where the table has no such row. Rows found are kept.
  std::array<std::shared_ptr<EquipMaterialData>, 5> GroupMaterial();

 private:
  std::array<CachedRow, 5> _groupMaterial;  // the group's rows once found
};

// Table "equip_suit", key id.
#define VARNHOLD_EQUIP_SUIT_DATA_COLUMNS(X) \
  X(int, id)                                \
  X(std::string, name)                      \
  X(std::string, equip_id)
class EquipSuitData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_EQUIP_SUIT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "equip_drop", key id.
#define VARNHOLD_EQUIP_DROP_DATA_COLUMNS(X) \
  X(int, id)                                \
  X(std::string, drop)
class EquipDropData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_EQUIP_DROP_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};
