/*
 * Builds display strings from equipment rows and buff text, with captions and names fetched
 * through LanguageString. QualitySprite and PartKey give a sprite name and a language key rather
 * than text to read; LordLevelLine puts PartKey's result through the language lookup. A part type
 * out of range yields an empty key, and a buff entry that can't be resolved is left out.
 */
#include "hero/EquipTexts.h"

#include <array>
#include <unordered_map>

#include "core/StringUtils.h"
#include "data/EquipmentTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"

namespace EquipTexts {

const std::string& QualitySprite(int quality) {
  // Every cell of every equipment window asks at each refresh; there are a handful of qualities.
  static std::unordered_map<int, std::string> names;
  auto found = names.find(quality);
  if (found == names.end())
    found = names.emplace(quality, StringUtils::Format("zhuangbei_img_0{0}", quality + 2)).first;
  // The reference stays valid after later inserts: unordered_map does not move its elements, and
  // nothing is erased here. Quality 3 gives "zhuangbei_img_05".
  return found->second;
}

std::string PartKey(int type) {
  static const std::array<std::string, 6> kKeys = {"equip_type_1", "equip_type_2", "equip_type_3",
                                                   "equip_type_4", "equip_type_5", "equip_type_6"};
  return type >= 1 && type <= 6 ? kKeys[static_cast<std::size_t>(type - 1)] : std::string();
}

std::string LordLevelLine(const EquipmentData& row) {
  return StringUtils::Format("{0}{1}[{2}]", LanguageString::GetLang("TS_tip_016"), row.lord_level,
                             LanguageString::GetLang(PartKey(row.type)));
}

std::vector<std::string> EffectLines(std::string_view buff) {
  std::vector<std::string> lines;
  if (buff.empty()) return lines;
  for (const std::string_view entry : SplitListText(buff, ',')) {
    const auto fields = SplitListText(entry, '|');
    int id = 0;
    int value = 0;
    // The size test comes first, since an entry such as "12" has no fields[1]; a bad entry drops
    // only its own line.
    if (fields.size() < 2 || !ListPieceIntOrSkip(fields[0], "buff", id) ||
        !ListPieceIntOrSkip(fields[1], "buff", value))
      continue;
    const auto effect = TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, id);
    if (!effect) continue;
    lines.push_back(StringUtils::Format("{0}+{1}", LanguageString::GetLang(effect->name), value));
  }
  return lines;
}

}  // namespace EquipTexts
