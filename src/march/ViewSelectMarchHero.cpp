#include "march/ViewSelectMarchHero.h"

#include "data/HeroTables.h"
#include "data/InvariantNumber.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewSkillMarchInfoItem.h"
#include "platform/engine/Debug.h"

namespace {
constexpr int kMarchSkillType = 2;  // a legion skill that acts on the march
}  // namespace

std::string ViewSelectMarchHero::GetSkillValue(int quality, int, const LegionSkillClientData& skillData) {
  return LanguageString::GetLang(skillData.des) + "\t+" +
         ViewSkillMarchInfoItem::ValueText(quality, skillData).value_or(std::string());
}

std::string ViewSelectMarchHero::GetSkillDesc(const HeroPtr& hero) {
  std::string lines;
  if (!hero || !hero->RankData()) return lines;
  const auto ids = ViewSkillMarchInfoItem::SkillIds(*hero);
  for (int number = 2; number <= 4; ++number) {
    const int id = ids[static_cast<std::size_t>(number - 1)];
    if (id < 0 || hero->record.rank() < UserHeroManager::GetUnLockRank(number - 1)) continue;
    const auto skill = TableTool<LegionSkillClientData>::GetTableDataRow(TableType::LegionSkillData, id);
    if (!skill) continue;
    int type = 0;
    if (ParseInvariantInt(skill->skill_type, type) != NumberParse::Ok) {
      engine::Debug::LogWarning("legion skill " + std::to_string(id) + ": skill_type \"" + skill->skill_type +
                                "\" is no number");
      continue;
    }
    if (type != kMarchSkillType) continue;
    if (!ViewSkillMarchInfoItem::ValueText(hero->record.quality(), *skill)) continue;  // no number (logged)
    lines += GetSkillValue(hero->record.quality(), 0, *skill) + "\n";
  }
  return lines;
}
