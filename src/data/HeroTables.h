// Rows of what a hero has beyond its character row: military ranks, qualities, trophies and
// the skills a hero gives the soldiers he leads on a march.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/AttribValue.h"
#include "data/ClientDataExt.h"

// Table "military_rank", key id. One hero's ranks are consecutive ids from the hero row's
// militaryRank on.
class MilitaryRankData : public ClientDataExt {
 public:
  int id = 0;
  int character_id = 0;
  int rank = 0;
  float str_grow = 0;
  float dex_grow = 0;
  float int_grow = 0;
  std::string attr_grow;
  int item1 = 0;  // item1 to item6: the trophy ids of the six slots at this rank
  int item2 = 0;
  int item3 = 0;
  int item4 = 0;
  int item5 = 0;
  int item6 = 0;
  std::string buff;        // '|'-separated; the second number is how many soldiers the hero leads
  std::string rank_value;  // '|'-separated numbers indexed by AttribValue
  int time = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }

  // Attribute `type` (0 to 19) of rank_value; 0 where the list is shorter, and for a type out of
  // range. The parsed list is kept after the first use.
  float GetAttribute(int type);

 private:
  std::optional<std::vector<float>> m_attributes;  // AttribValue_MAX values once asked
};

// Table "quality", key id. One hero's qualities are consecutive ids from the hero row's quality on.
class QualityData : public ClientDataExt {
 public:
  int id = 0;
  int character_id = 0;
  int quality = 0;
  float str_grow = 0;
  float dex_grow = 0;
  float int_grow = 0;
  int medal_id = 0;   // item id of the hero's medal
  int medal_num = 0;  // medals the step needs
  int time = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "trophie", key id.
class TrophieData : public ClientDataExt {
 public:
  int id = 0;
  int level = 0;
  std::string attr_1;  // '|'-separated additions to strength, dexterity and intelligence
  std::string attr_2;
  std::string need_material;  // ','-separated pairs "item id|count" that composing consumes
  int need_silver = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "legion_skill_client", key id.
class LegionSkillClientData : public ClientDataExt {
 public:
  int id = 0;
  std::string skill_type;
  std::string name;
  std::string des;
  std::string icon;
  int buff_type = 0;
  std::string buff_value;  // '|'-separated numbers in hundredths, one per rank

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

class LegionSkillClientDataExtend {
 public:
  // The value at the rank (1 or more; the last one for a rank past the list) divided by 100;
  // 0 for a rank below 1.
  static float GetRankValue(const LegionSkillClientData& row, int rank);
};
