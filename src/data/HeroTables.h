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
#define VARNHOLD_MILITARY_RANK_DATA_COLUMNS(X)                                                          \
  X(int, id)                                                                                            \
  X(int, character_id)                                                                                  \
  X(int, rank)                                                                                          \
  X(float, str_grow)                                                                                    \
  X(float, dex_grow)                                                                                    \
  X(float, int_grow)                                                                                    \
  X(std::string, attr_grow)                                                                             \
  X(int, item1) /* item1 to item6: the trophy ids of the six slots at this rank */                      \
  X(int, item2)                                                                                         \
  X(int, item3)                                                                                         \
  X(int, item4)                                                                                         \
  X(int, item5)                                                                                         \
  X(int, item6)                                                                                         \
  X(std::string, buff)       /* '|'-separated; the second number is how many soldiers the hero leads */ \
  X(std::string, rank_value) /* '|'-separated numbers indexed by AttribValue */                         \
  X(int, time)
class MilitaryRankData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_MILITARY_RANK_DATA_COLUMNS)

  RowKey Key() const override { return id; }

  // Attribute `type` (0 to 19) of rank_value; 0 where the list is shorter, and for a type out of
  // range. The parsed list is kept after the first use.
  float GetAttribute(int type);

  std::vector<float> Attributes;  // the parsed rank_value: AttribValue_MAX values, empty until first asked
};

// Table "quality", key id. One hero's qualities are consecutive ids from the hero row's quality on.
#define VARNHOLD_QUALITY_DATA_COLUMNS(X)              \
  X(int, id)                                          \
  X(int, character_id)                                \
  X(int, quality)                                     \
  X(float, str_grow)                                  \
  X(float, dex_grow)                                  \
  X(float, int_grow)                                  \
  X(int, medal_id)  /* item id of the hero's medal */ \
  X(int, medal_num) /* medals the step needs */       \
  X(int, time)
class QualityData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_QUALITY_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "trophie", key id.
#define VARNHOLD_TROPHIE_DATA_COLUMNS(X)                                                          \
  X(int, id)                                                                                      \
  X(int, level)                                                                                   \
  X(std::string, attr_1) /* '|'-separated additions to strength, dexterity and intelligence */    \
  X(std::string, attr_2)                                                                          \
  X(std::string, need_material) /* ','-separated pairs "item id|count" that composing consumes */ \
  X(int, need_silver)
class TrophieData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_TROPHIE_DATA_COLUMNS)

  RowKey Key() const override { return id; }

  // attr_1 and attr_2 split at '|', each part read as a number (none for a part that is not
  // one); empty for an empty text. Read on first use and kept.
  const std::vector<std::optional<float>>& Attr1Values();
  const std::vector<std::optional<float>>& Attr2Values();

 private:
  std::optional<std::vector<std::optional<float>>> m_attr1, m_attr2;  // the parsed lists once asked
};

// Table "legion_skill_client", key id.
#define VARNHOLD_LEGION_SKILL_CLIENT_DATA_COLUMNS(X) \
  X(int, id)                                         \
  X(std::string, skill_type)                         \
  X(std::string, name)                               \
  X(std::string, des)                                \
  X(std::string, icon)                               \
  X(int, buff_type)                                  \
  X(std::string, buff_value) /* '|'-separated numbers in hundredths, one per rank */
class LegionSkillClientData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_LEGION_SKILL_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

class LegionSkillClientDataExtend {
 public:
  // The value at the rank (1 or more; the last one for a rank past the list) divided by 100;
  // 0 for a rank below 1.
  static float GetRankValue(const LegionSkillClientData& row, int rank);
};
