// The rows the hero tests build: hero, rank, quality, trophy, item, skill, skill-buff and legion
// skill rows put straight into the table store, a hero record, and the bag's count of an item.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/SkillTables.h"
#include "data/TableDefine.h"
#include "hero/UserHeroExt.h"
#include "net/proto/common.pb.h"
#include "player/CItemManage.h"
#include "tests/support/TableRows.h"

namespace herotest {

// A hero row whose ranks start at row 1000 * id + 1 and qualities at 2000 * id + 1.
inline std::shared_ptr<RpgHeroClientData> HeroRow(int id, int attributeType = 1) {
  auto row = std::make_shared<RpgHeroClientData>();
  row->id = id;
  row->name = "hero_name_" + std::to_string(id);
  row->icon = "hero_icon_" + std::to_string(id);
  row->attributeType = attributeType;
  row->InitAttribStr = 10;
  row->InitAttribDex = 8;
  row->InitAttribInt = 6;
  row->InitAttribHP = 500;
  row->InitPhysicalAtk = 40;
  row->InitMagicAtk = 20;
  row->InitPhysicalDef = 30;
  row->InitMagicDef = 15;
  row->corpsType = 3;
  // Later ranks and qualities count on from these ids: hero 7 starts at 7001 and 14001, so its
  // rank 2 row is 7002 and its quality 2 row 14002. Tests that add such rows must keep to this
  // numbering or the hero will not find them.
  row->militaryRank = 1000 * id + 1;
  row->quality = 2000 * id + 1;
  row->getType = 1;
  return row;
}

// The second part of `buff` is the number of troops led: the default gives 500, while a value
// without a second part, such as "7", gives 0.
inline std::shared_ptr<MilitaryRankData> RankRow(int id, std::string rankValue = "",
                                                 std::string buff = "1|500") {
  auto row = std::make_shared<MilitaryRankData>();
  row->id = id;
  row->str_grow = 1.5f;
  row->dex_grow = 0.5f;
  row->int_grow = 0.25f;
  row->rank_value = std::move(rankValue);
  row->buff = std::move(buff);
  return row;
}

// A test about medals has to pass both the medal's id and the number needed; the others can leave
// them at 0.
inline std::shared_ptr<QualityData> QualityRow(int id, int medalId = 0, int medalNum = 0) {
  auto row = std::make_shared<QualityData>();
  row->id = id;
  row->str_grow = 0.5f;
  row->dex_grow = 0.25f;
  row->int_grow = 0.75f;
  row->medal_id = medalId;
  row->medal_num = medalNum;
  return row;
}

inline std::shared_ptr<TrophieData> TrophyRow(int id, std::string attr1 = "", std::string attr2 = "",
                                              std::string needMaterial = "", int level = 1) {
  auto row = std::make_shared<TrophieData>();
  row->id = id;
  row->level = level;
  row->attr_1 = std::move(attr1);
  row->attr_2 = std::move(attr2);
  row->need_material = std::move(needMaterial);
  return row;
}

inline std::shared_ptr<ItemData> ItemRow(int id, int type = 0, int para1 = 0, float para2 = 0) {
  auto row = std::make_shared<ItemData>();
  row->id = id;
  row->type = type;
  row->para1 = para1;
  row->para2 = para2;
  return row;
}

inline std::shared_ptr<SkillData> SkillRow(int id, int type, std::vector<int> buffs = {}) {
  auto row = std::make_shared<SkillData>();
  row->id = id;
  row->SkillType = type;
  // Pads or cuts the list to four, so the reads below stay in range: {1} becomes 1, -1, -1, -1,
  // and a fifth id would be dropped. -1 marks a slot without a buff.
  buffs.resize(4, -1);
  row->BuffID1 = buffs[0];
  row->BuffID2 = buffs[1];
  row->BuffID3 = buffs[2];
  row->BuffID4 = buffs[3];
  return row;
}

// Under formula 2 `value1` adds to the percent, which starts at 1, and `value2` to the flat
// amount: 0.1 and 0.2 give 1.3. Formula 1 uses only `value2`.
inline std::shared_ptr<SkillBuffData> SkillBuffRow(int id, AttribValue attribute, int formula, float value1,
                                                   float value2 = 0) {
  auto row = std::make_shared<SkillBuffData>();
  row->BuffId = id;
  row->AttributeType = attribute;
  row->FormulaType = formula;
  row->BufferValue1 = value1;
  row->BufferValue2 = value2;
  return row;
}

// A legion skill row; `effect` names its effect row (-1 for none).
inline std::shared_ptr<LegionSkillClientData> LegionRow(int id, std::string values, int effect = -1,
                                                        std::string type = "2") {
  auto row = std::make_shared<LegionSkillClientData>();
  row->id = id;
  row->skill_type = std::move(type);
  row->name = "legion_name_" + std::to_string(id);
  row->des = "legion_des_" + std::to_string(id);
  row->icon = "legion_icon_" + std::to_string(id);
  row->buff_type = effect;
  // One value per quality, parted by "|", as in "100|200|300".
  row->buff_value = std::move(values);
  return row;
}

// Only these four fields are set; the others, such as might and exp, keep the protobuf default of
// 0.
inline common::UserHero Record(int id, int level = 1, int rank = 1, int quality = 1) {
  common::UserHero hero;
  hero.set_heroid(id);
  hero.set_level(level);
  hero.set_rank(rank);
  hero.set_quality(quality);
  return hero;
}

// Each call makes a separate record with its own kept rows and unlock flags. The table rows are
// looked up on use, so a record may be built before its hero row is in the store.
inline std::shared_ptr<common::ClientUserHero> Hero(int id, int level = 1, int rank = 1, int quality = 1) {
  return std::make_shared<common::ClientUserHero>(Record(id, level, rank, quality));
}

// The bag holds exactly `count` of the item.
inline void SetBagCount(int itemId, int count) {
  // The old cell goes first, so the count does not depend on what an earlier step left in the bag.
  CItemManage::RemoveItemCell(itemId);
  // Zero or less leaves the item out of the bag altogether, with no cell holding 0.
  if (count <= 0) return;
  common::ItemSpec spec;
  spec.set_itemid(itemId);
  spec.set_itemcount(count);
  CItemManage::UpdateAddItem(spec);
}

}  // namespace herotest
