/*
 * Derives what the client shows of a hero from its server record: id, rank and quality select
 * table rows, and those rows lead to trophies, skills and passive bonuses. Rows and lists are kept
 * on first read, and later reads do not look at the record again. A changed record must therefore
 * come in through Renew, which empties the caches; a level or rank written straight into record
 * would leave old values in use. Clones share the cached objects, including the attribute sums
 * that are filled in place.
 */
#include "hero/UserHeroExt.h"

#include <array>

#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/InvariantNumber.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "platform/text/NumberFormat.h"

namespace common {

namespace {

// Fills an empty cache from the table; a row still missing leaves it empty for the next read.
template <class T>
const std::shared_ptr<T>& Kept(std::shared_ptr<T>& cache, TableType table, int key) {
  if (!cache) cache = TableTool<T>::GetTableDataRow(table, key);
  // The reference is to the hero's own cache field, so it turns null when Renew drops the row;
  // copy the pointer to hold the row longer.
  return cache;
}

// The six trophy rows of a rank row; all null without one.
HeroTrophies TrophiesOf(const MilitaryRankData* rank) {
  HeroTrophies slots;
  const std::array<int, 6> ids =
      rank ? std::array<int, 6>{rank->item1, rank->item2, rank->item3, rank->item4, rank->item5, rank->item6}
           : std::array<int, 6>{};
  // Without a rank row the loop still enters six null rows, so slots 0 to 5 can be looked up in
  // any map built here.
  for (int slot = 0; slot < 6; ++slot)
    slots[slot] = rank ? TableTool<TrophieData>::GetTableDataRow(TableType::TrophieData, ids[slot]) : nullptr;
  return slots;
}

// One skill buff added to the running bonus when it is of the attribute asked.
void ComputeBuffValue(int id, AttribValue attrType, float& percent, float& numeric) {
  if (id < 0) return;
  const auto buff = TableTool<SkillBuffData>::GetTableDataRow(TableType::SkillBuffData, id);
  if (!buff || buff->AttributeType != attrType) return;
  // Formulas 2 and 3 add both values, formula 1 only the second. With BufferValue1 0.1 and
  // BufferValue2 30, a start of 1 and 0 becomes 1.1 and 30 under formula 2, but 1 and 30 under
  // formula 1.
  switch (buff->FormulaType) {
    case 2:
    case 3:
      percent += buff->BufferValue1;
      numeric += buff->BufferValue2;
      break;
    case 1: numeric += buff->BufferValue2; break;
    default: break;  // no other formula counts towards the hero's own bonus
  }
}

}  // namespace

void ClientUserHero::Renew(UserHero&& hero) noexcept {
  // Counts the record plus ten shared pointers, one for each drop below. A further cache field
  // stops the build until it is dropped here and the count raised; otherwise a renewed hero could
  // show the previous record's data.
  static_assert(sizeof(ClientUserHero) == sizeof(UserHero) + 10 * sizeof(std::shared_ptr<void>),
                "a field was added: Renew must drop it too");
  // Cleared first, so that the swap hands an empty record back to hero.
  record.Clear();
  record.Swap(&hero);
  // Most heroes kept no row since the last login: a row is only let go when there is one, so
  // that an empty one is read and not written again.
  const auto drop = [](auto& row) {
    if (row) row.reset();
  };
  drop(_clientData);
  drop(_rankData);
  drop(_rankNextData);
  drop(_heroOriQuality);
  drop(_heroQualityData);
  drop(_heroNextQualityData);
  drop(_heroMedal);
  drop(_lstEquipItem);
  drop(_lstSkillDatas);
  drop(_attributeSums);
}

std::string ClientUserHero::ToString() const {
  return "id:" + std::to_string(record.heroid()) + "\nlevel:" + std::to_string(record.level()) +
         "\n军衔:" + std::to_string(record.rank()) + "\n品质:" + std::to_string(record.quality()) +
         "\nmight:" + std::to_string(record.might()) + "\nexp:" + std::to_string(record.heroexp()) + "\n";
}

const std::shared_ptr<RpgHeroClientData>& ClientUserHero::ClientData() {
  return Kept(_clientData, TableType::RpgHeroClientData, record.heroid());
}

// The rows below are keyed from the hero row; without it they stay unread.
const std::shared_ptr<MilitaryRankData>& ClientUserHero::RankData() {
  // ClientData() fills _clientData as it is tested, which is why the field can be read directly in
  // the next line. Ranks count from 1: with militaryRank 100 and rank 3 the current row is 102 and
  // NextRankData reads 103.
  if (!_rankData && ClientData())
    Kept(_rankData, TableType::MilitaryRankData, _clientData->militaryRank + record.rank() - 1);
  return _rankData;
}

const std::shared_ptr<MilitaryRankData>& ClientUserHero::NextRankData() {
  if (!_rankNextData && ClientData())
    Kept(_rankNextData, TableType::MilitaryRankData, _clientData->militaryRank + record.rank());
  return _rankNextData;
}

const std::shared_ptr<QualityData>& ClientUserHero::HeroOriQuality() {
  if (!_heroOriQuality && ClientData()) Kept(_heroOriQuality, TableType::QualityData, _clientData->quality);
  return _heroOriQuality;
}

const std::shared_ptr<QualityData>& ClientUserHero::HeroQualityData() {
  // Quality counts from 1 as well: with a base of 200, quality 1 selects row 200, the same as
  // HeroOriQuality, and quality 4 selects 203, with 204 as the next.
  if (!_heroQualityData && ClientData())
    Kept(_heroQualityData, TableType::QualityData, _clientData->quality + record.quality() - 1);
  return _heroQualityData;
}

const std::shared_ptr<QualityData>& ClientUserHero::HeroNextQualityData() {
  if (!_heroNextQualityData && ClientData())
    Kept(_heroNextQualityData, TableType::QualityData, _clientData->quality + record.quality());
  return _heroNextQualityData;
}

const std::shared_ptr<ItemClientData>& ClientUserHero::HeroMedal() {
  if (!_heroMedal && HeroQualityData())
    Kept(_heroMedal, TableType::ItemClientData, _heroQualityData->medal_id);
  return _heroMedal;
}

std::shared_ptr<const HeroTrophies> ClientUserHero::LstEquipItem(EmEquipStyle style) {
  // The next rank's map is new on each call and belongs to the caller alone, while the current
  // rank's map is shared by its readers and stays until Renew.
  if (style == EmEquipStyle::UpRank) return std::make_shared<HeroTrophies>(TrophiesOf(NextRankData().get()));
  if (!_lstEquipItem) _lstEquipItem = std::make_shared<HeroTrophies>(TrophiesOf(RankData().get()));
  return _lstEquipItem;
}

std::string ClientUserHero::LeadArmyType() {
  const int corps = ClientData() ? _clientData->corpsType : 0;
  // The name keys count from 0 and corpsType from 1: type 3 reads "SBtype_002".
  return LanguageString::GetLang("SBtype_" + text::ToString(corps - 1, "000"));
}

int ClientUserHero::GetLeadArmyNum(const MilitaryRankData* rankData) {
  if (!rankData) return 0;
  const auto parts = SplitListText(rankData->buff, '|');
  int count = 0;
  // A buff of "5|1200" gives 1200. The parse result is tested so that text which is not a number
  // gives 0.
  if (parts.size() < 2 || ParseInvariantInt(parts[1], count) != NumberParse::Ok) return 0;
  return count;
}

const std::vector<HeroSkill>& ClientUserHero::LstSkillDatas() {
  if (!_lstSkillDatas) {
    auto skills = std::make_shared<std::vector<HeroSkill>>();
    // The list has five entries even when a row is missing, so an index into it equals the skill
    // index; a missing row counts as locked.
    for (int index = 0; index < 5; ++index) {
      HeroSkill skill;
      skill.row = TableTool<SkillData>::GetTableDataRow(TableType::SkillData, GetCharacterSkillID(index));
      skill.IsUnLock = skill.row && GetCharacterSkillLev(index) > 0;
      skills->push_back(std::move(skill));
    }
    _lstSkillDatas = std::move(skills);
  }
  return *_lstSkillDatas;
}

// At level 30, index 2 gives 10 and index 3 gives -10, which becomes 0. Index 2 thus unlocks at
// level 21 and index 3 at level 41.
int ClientUserHero::GetCharacterSkillLev(int p_index) const {
  int level = record.level();
  if (p_index == 0) level = 1;
  if (p_index == 2) level = record.level() - 20;
  if (p_index == 3) level = record.level() - 40;
  return level < 1 ? 0 : level;
}

int ClientUserHero::GetCharacterSkillID(int p_index) {
  if (p_index < 0 || p_index > 4 || !ClientData()) return 0;
  return _clientData->GetCharacterSkillID(p_index);
}

HeroAttributeSums& ClientUserHero::AttributeSums() {
  if (!_attributeSums) _attributeSums = std::make_shared<HeroAttributeSums>();
  return *_attributeSums;
}

// Overwrites both outputs rather than adding to them. The first request for an attribute walks the
// skills and stores the result, and later ones read it back.
void ClientUserHero::GetSkillBuffBySelf(AttribValue attrType, float& percent, float& numeric) {
  // The arrays are indexed by the attribute, so a value outside the enum's range is worked out
  // afresh each time and never touches them.
  const bool known = attrType >= 0 && attrType < AttribValue_MAX + 1;
  HeroAttributeSums& sums = AttributeSums();
  const auto index = static_cast<std::size_t>(attrType);
  if (known && sums.haveSkill[index]) {
    percent = sums.skillPercent[index];
    numeric = sums.skillNumeric[index];
    return;
  }
  // Percent is a factor that starts at 1, so buffs of 0.1 and 0.05 add up to 1.15 and do not
  // multiply.
  percent = 1.0f;
  numeric = 0.0f;
  for (const HeroSkill& skill : LstSkillDatas()) {
    if (!skill.row || !skill.IsUnLock || skill.row->SkillType != 5) continue;
    for (int id : {skill.row->BuffID1, skill.row->BuffID2, skill.row->BuffID3, skill.row->BuffID4})
      ComputeBuffValue(id, attrType, percent, numeric);
  }
  if (!known) return;
  sums.skillPercent[index] = percent;
  sums.skillNumeric[index] = numeric;
  // The flag is needed because a stored 1 and 0 is a valid result and could not mark an entry as
  // filled.
  sums.haveSkill[index] = true;
}

}  // namespace common
