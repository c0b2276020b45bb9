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
#include "hero/EquipBufferData.h"

// Table "equipment", key id.
class EquipmentData : public ClientDataExt {
 public:
  int id = 0;
  int group_id = 0;
  std::string name;
  int type = 0;
  int quality = 0;
  int lord_level = 0;
  int coin_cost = 0;
  std::string create_cost;  // ','-separated pairs "item id|count": what forging consumes
  int time_cost = 0;
  int exp = 0;
  std::string destroy_payback;
  std::string buff;  // ','-separated pairs "effect-buff id|value"
  std::string icon;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }

  // The effects of `buff` by buff id, in the order of the text; pairs that are not two parts
  // are left out. Built on first use and kept.
  const OrderedIdMap<EquipBufferData>& DicBufferEffects();
  // The materials of `create_cost` (item id -> count), in the order of the text; null when
  // create_cost is empty. Built on first use and kept.
  const OrderedIdMap<int>* DicCreateMat();

 private:
  std::optional<OrderedIdMap<EquipBufferData>> _dicBufferEffects;  // once asked
  std::optional<OrderedIdMap<int>> _dicCreateMat;                  // once asked
};

// Table "equip_material", key id. The five qualities of a material have consecutive ids,
// quality 1 first.
class EquipMaterialData : public ClientDataExt {
 public:
  int id = 0;
  int group_id = 0;
  std::string name;
  int quality = 0;
  int create_price = 0;
  std::string get_text;
  std::string icon;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }

  // The rows of qualities 1 to 5 of this material (ids id - quality + 1 on); an entry is null
  // where the table has no such row. Rows found are kept.
  std::array<std::shared_ptr<EquipMaterialData>, 5> GroupMaterial();

 private:
  std::array<CachedRow, 5> _groupMaterial;  // the group's rows once found
};

// Table "equip_suit", key id.
class EquipSuitData : public ClientDataExt {
 public:
  int id = 0;
  std::string name;
  std::string equip_id;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "equip_drop", key id.
class EquipDropData : public ClientDataExt {
 public:
  int id = 0;
  std::string drop;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};
