/*
 * Turns the '|'-separated list columns of hero rows into numbers found by position. GetAttribute
 * and the two trophy getters parse on first use and answer later calls from the row's own cache,
 * so a text changed afterwards has no effect. GetRankValue keeps nothing and splits its text at
 * every call.
 */
#include "data/HeroTables.h"

#include <algorithm>

#include "data/InvariantNumber.h"
#include "data/ListText.h"

float MilitaryRankData::GetAttribute(int type) {
  if (Attributes.empty()) {
    std::vector<float> values(AttribValue_MAX, 0.0f);
    if (!rank_value.empty()) {
      const auto pieces = SplitListText(rank_value, '|');
      const std::size_t count = std::min(values.size(), pieces.size());
      for (std::size_t i = 0; i < count; ++i) values[i] = ListPieceFloat(pieces[i], "rank_value");
    }
    Attributes = std::move(values);
  }
  if (type < 0 || type >= AttribValue_MAX) return 0;
  return Attributes[static_cast<std::size_t>(type)];
}

namespace {

std::vector<std::optional<float>> Numbers(const std::string& text) {
  std::vector<std::optional<float>> values;
  if (text.empty()) return values;
  for (const std::string_view piece : SplitListText(text, '|')) {
    float value = 0.0f;
    // A bad part keeps its place without a warning: "10|x|5" gives 10, none, 5.
    values.push_back(ParseInvariantFloat(piece, value) == NumberParse::Ok ? std::optional<float>(value)
                                                                          : std::nullopt);
  }
  return values;
}

}  // namespace

const std::vector<std::optional<float>>& TrophieData::Attr1Values() {
  // An empty optional means not read yet, so an empty list is cached too.
  if (!m_attr1) m_attr1 = Numbers(attr_1);
  return *m_attr1;
}

const std::vector<std::optional<float>>& TrophieData::Attr2Values() {
  if (!m_attr2) m_attr2 = Numbers(attr_2);
  return *m_attr2;
}

float LegionSkillClientDataExtend::GetRankValue(const LegionSkillClientData& row, int rank) {
  if (rank < 1) return 0;
  const auto pieces = SplitListText(row.buff_value, '|');
  // With "500|1000", rank 5 takes index min(4, 1) and returns 10. A split has at least one piece,
  // so size() - 1 cannot wrap.
  const std::size_t at = std::min(static_cast<std::size_t>(rank) - 1, pieces.size() - 1);
  return ListPieceFloat(pieces[at], "buff_value") / 100.0f;
}
