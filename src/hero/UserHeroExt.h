// A hero of the player: the wire record with its client-side logic. The table rows its id, rank
// and quality select are looked up on first read and kept with the record; from them come its
// six trophy slots, the troops it leads, its quality frame, its five battle skills with their
// levels and unlock flags, and the attribute bonus of its passive skills.
#pragma once

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/AttribValue.h"
#include "net/proto/common.pb.h"

class ItemClientData;
class MilitaryRankData;
class QualityData;
class RpgHeroClientData;
class SkillData;
class TrophieData;

// Which rank's trophies a screen shows: the current rank's (bag, detail) or the next rank's.
enum class EmEquipStyle { HeroBag = 0, HeroDetail = 1, UpRank = 2 };

namespace common {

// One battle skill of one hero record: its row (null when the table has none) and whether the
// record's level unlocks it. The flag belongs to the record, never to the shared row.
struct HeroSkill {
  std::shared_ptr<SkillData> row;
  bool IsUnLock = false;
};

// Trophy slot index 0 ... 5 to its row (null for an id without a row).
using HeroTrophies = std::map<int, std::shared_ptr<TrophieData>>;

// Per-attribute values worked out once for a record: filled index by index as asked.
struct HeroAttributeSums {
  std::array<float, 20> equipAttribute{};  // the worn trophies' attr_2 values, by AttribValue
  std::array<float, 3> equipBase{};        // their attr_1 values, by AttribType
  std::array<float, 21> skillPercent{};    // the passive skills' bonus, by AttribValue
  std::array<float, 21> skillNumeric{};
  std::bitset<20> haveEquipAttribute;
  std::bitset<3> haveEquipBase;
  std::bitset<21> haveSkill;
  std::array<std::shared_ptr<TrophieData>, 6> worn;  // the worn trophies' rows, by slot
  bool haveWorn = false;
};

struct ClientUserHero {
  ClientUserHero() = default;
  explicit ClientUserHero(const UserHero& hero) : record(hero) {}
  explicit ClientUserHero(UserHero&& hero) : record(std::move(hero)) {}

  // Makes this hero what ClientUserHero(std::move(hero)) makes: the record taken (hero is left
  // empty) and no row kept.
  void Renew(UserHero&& hero) noexcept;
  // A shallow copy: the copy shares the rows, the trophy map and the skill list kept so far.
  std::shared_ptr<ClientUserHero> Clone() const { return std::make_shared<ClientUserHero>(*this); }
  // "id:", "level:", "军衔:", "品质:", "might:", "exp:" lines.
  std::string ToString() const;

  // The kept rows; null while the table has none (the next read looks again).
  const std::shared_ptr<RpgHeroClientData>& ClientData();
  const std::shared_ptr<MilitaryRankData>& RankData();        // row militaryRank + rank - 1
  const std::shared_ptr<MilitaryRankData>& NextRankData();    // row militaryRank + rank
  const std::shared_ptr<QualityData>& HeroOriQuality();       // the hero row's base quality row
  const std::shared_ptr<QualityData>& HeroQualityData();      // base + quality - 1
  const std::shared_ptr<QualityData>& HeroNextQualityData();  // base + quality
  const std::shared_ptr<ItemClientData>& HeroMedal();         // medal_id of the current quality

  // The six trophies of the current rank (HeroBag, HeroDetail: built once and kept) or of the
  // next rank (UpRank: built on every call); all six null without that rank row.
  std::shared_ptr<const HeroTrophies> LstEquipItem(EmEquipStyle style);
  // The localised name of the troop type led ("SBtype_" + corpsType - 1 in three digits).
  std::string LeadArmyType();
  int LeadArmyNum() { return GetLeadArmyNum(RankData().get()); }
  // The second '|' part of the rank row's buff as a number; 0 without a row or second part.
  static int GetLeadArmyNum(const MilitaryRankData* rankData);
  // "hero_" + quality: the sprite of the quality frame.
  std::string StrQuality() const { return "hero_" + std::to_string(record.quality()); }

  // Skills 0 (the common attack) to 4, built on first read with this record's unlock flags.
  const std::vector<HeroSkill>& LstSkillDatas();
  // 0 means locked: index 0 is 1, index 2 level - 20, index 3 level - 40, others the level.
  int GetCharacterSkillLev(int p_index) const;
  // The hero row's skill id of index 0 ... 4; 0 otherwise or without a row.
  int GetCharacterSkillID(int p_index);
  // The bonus of the unlocked passive skills to one attribute: percent from 1, numeric from 0.
  void GetSkillBuffBySelf(AttribValue attrType, float& percent, float& numeric);
  static float GetSkillBuffByBattle() { return 0.0f; }

  UserHero record;  // the server's record

  // ---- caches (never sent) ----
  std::shared_ptr<RpgHeroClientData> _clientData;
  std::shared_ptr<MilitaryRankData> _rankData;
  std::shared_ptr<MilitaryRankData> _rankNextData;
  std::shared_ptr<QualityData> _heroOriQuality;
  std::shared_ptr<QualityData> _heroQualityData;
  std::shared_ptr<QualityData> _heroNextQualityData;
  std::shared_ptr<ItemClientData> _heroMedal;
  std::shared_ptr<HeroTrophies> _lstEquipItem;
  std::shared_ptr<std::vector<HeroSkill>> _lstSkillDatas;
  // The trophies' and skills' values per attribute, as the attribute formulas asked them; like
  // the rows they come from they stay with the record (the server sends a new record for a new
  // trophy, level or rank).
  std::shared_ptr<HeroAttributeSums> _attributeSums;
  HeroAttributeSums& AttributeSums();
};

}  // namespace common
