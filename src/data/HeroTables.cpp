#include "data/HeroTables.h"

#include <algorithm>

#include "data/ListText.h"

void MilitaryRankData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("character_id", character_id);
  row.Read("rank", rank);
  row.Read("str_grow", str_grow);
  row.Read("dex_grow", dex_grow);
  row.Read("int_grow", int_grow);
  row.Read("attr_grow", attr_grow);
  row.Read("item1", item1);
  row.Read("item2", item2);
  row.Read("item3", item3);
  row.Read("item4", item4);
  row.Read("item5", item5);
  row.Read("item6", item6);
  row.Read("buff", buff);
  row.Read("rank_value", rank_value);
  row.Read("time", time);
}

float MilitaryRankData::GetAttribute(int type) {
  if (!m_attributes) {
    std::vector<float> values(AttribValue_MAX, 0.0f);
    if (!rank_value.empty()) {
      const auto pieces = SplitListText(rank_value, '|');
      const std::size_t count = std::min(values.size(), pieces.size());
      for (std::size_t i = 0; i < count; ++i) values[i] = ListPieceFloat(pieces[i], "rank_value");
    }
    m_attributes = std::move(values);
  }
  if (type < 0 || type >= AttribValue_MAX) return 0;
  return (*m_attributes)[static_cast<std::size_t>(type)];
}

void QualityData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("character_id", character_id);
  row.Read("quality", quality);
  row.Read("str_grow", str_grow);
  row.Read("dex_grow", dex_grow);
  row.Read("int_grow", int_grow);
  row.Read("medal_id", medal_id);
  row.Read("medal_num", medal_num);
  row.Read("time", time);
}

void TrophieData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("level", level);
  row.Read("attr_1", attr_1);
  row.Read("attr_2", attr_2);
  row.Read("need_material", need_material);
  row.Read("need_silver", need_silver);
}

void LegionSkillClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("skill_type", skill_type);
  row.Read("name", name);
  row.Read("des", des);
  row.Read("icon", icon);
  row.Read("buff_type", buff_type);
  row.Read("buff_value", buff_value);
}

float LegionSkillClientDataExtend::GetRankValue(const LegionSkillClientData& row, int rank) {
  if (rank < 1) return 0;
  const auto pieces = SplitListText(row.buff_value, '|');
  const std::size_t at = std::min(static_cast<std::size_t>(rank) - 1, pieces.size() - 1);
  return ListPieceFloat(pieces[at], "buff_value") / 100.0f;
}
