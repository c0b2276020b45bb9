/*
 * Builds a hero's attributes by adding table values to what its six worn trophies give.
 * GetAttributeSelf is the top layer: it takes the three base attributes from GetBaseProp, which
 * adds level growth and trophy values to the hero row's start value, and then applies one formula
 * per combat attribute. The trophy rows and their sums are kept in the hero's AttributeSums,
 * filled on first request and reused while their flags stay set. ComputeEquipBaseProp and
 * ComputeEquipAttribute read a single trophy by id and bypass those sums.
 */
#include "hero/CCharacterPropMgr.h"

#include <array>
#include <bitset>
#include <string>

#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/InvariantNumber.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineException.h"

namespace {

// Gives the name used in the error line of a failed attr_1 value; a type outside the three is
// logged as AttribType_Max.
const char* BaseName(AttribType type) {
  switch (type) {
    case AttribType_Str: return "AttribType_Str";
    case AttribType_Dex: return "AttribType_Dex";
    case AttribType_Int: return "AttribType_Int";
    default: return "AttribType_Max";
  }
}

// Part `index` of a trophy's parsed list; 0 and one error line when it has none or it is not a
// number.
float TrophyValue(const std::vector<std::optional<float>>& values, const std::string& text, int index,
                  const char* failure, const std::string& name) {
  // An empty text means the trophy has no such values, so it gives 0 before the checks that would
  // log an error.
  if (text.empty()) return 0.0f;
  // The size test must come before the element is read. With three parts, index 2 reads the last
  // one and index 3 takes the error path.
  if (index < 0 || static_cast<std::size_t>(index) >= values.size() ||
      !values[static_cast<std::size_t>(index)]) {
    engine::Debug::LogError(failure + name + "_" + text);
    return 0.0f;
  }
  return *values[static_cast<std::size_t>(index)];
}

// The enum's number is the position in the list: for parts 5, 7 and 9, AttribType_Dex (1) gives 7.
float BaseValue(TrophieData& row, AttribType type) {
  return TrophyValue(row.Attr1Values(), row.attr_1, type, "装备力敏智转换失败->", BaseName(type));
}

float SecondaryValue(TrophieData& row, AttribValue type) {
  return TrophyValue(row.Attr2Values(), row.attr_2, type, "装备二级属性转换失败->", AttribValueName(type));
}

// The rows of the worn trophies (null for an empty slot or an id without a row), looked up once
// per record.
const std::array<std::shared_ptr<TrophieData>, 6>& Worn(common::ClientUserHero& hero) {
  // A reference, so that the rows and the flag are written into the hero's own sums and not into a
  // copy.
  auto& sums = hero.AttributeSums();
  if (!sums.haveWorn) {
    const auto& r = hero.record;
    const std::array<int, 6> ids{r.equipslot1(), r.equipslot2(), r.equipslot3(),
                                 r.equipslot4(), r.equipslot5(), r.equipslot6()};
    // An id below 1 skips the table lookup and leaves null in its place, so the array index still
    // matches the slot.
    for (std::size_t slot = 0; slot < ids.size(); ++slot)
      sums.worn[slot] = ids[slot] >= 1
                            ? TableTool<TrophieData>::GetTableDataRow(TableType::TrophieData, ids[slot])
                            : nullptr;
    // Set only after all six slots are filled; a lookup that throws leaves the flag unset and the
    // next call starts again.
    sums.haveWorn = true;
  }
  return sums.worn;
}

float Grow(const MilitaryRankData& rank, const QualityData& quality, AttribType type) {
  switch (type) {
    case AttribType_Str: return rank.str_grow + quality.str_grow;
    case AttribType_Dex: return rank.dex_grow + quality.dex_grow;
    case AttribType_Int: return rank.int_grow + quality.int_grow;
    default: return 0.0f;
  }
}

// The sum of valueOf over the worn trophies' rows, worked out once per record and index.
template <std::size_t N, class ValueOf>
float WornSum(common::ClientUserHero& hero, std::array<float, N>& sums, std::bitset<N>& have,
              std::size_t index, ValueOf valueOf) {
  // The flag decides, not the sum, because 0 is a valid result. Rows giving 3 and 4 beside four
  // empty slots store 7, and later calls return it without reading the rows again, so a faulty
  // text is not logged anew.
  if (!have[index]) {
    float sum = 0.0f;
    for (const auto& row : Worn(hero))
      if (row) sum += valueOf(*row);
    sums[index] = sum;
    have[index] = true;
  }
  return sums[index];
}

// The rows every owned hero has; a missing one is a data error reported as an absent object.
template <class T>
T& Need(const std::shared_ptr<T>& row, const char* what, int heroId) {
  // The returned reference does not keep the row alive: something other than the passed pointer
  // must own it for as long as the caller uses it.
  if (!row)
    throw engine::NullReferenceException(std::string("hero ") + std::to_string(heroId) + " has no " + what);
  return *row;
}

}  // namespace

// Reads the table on each call, so a bad part is logged each time. The type is not checked here;
// TrophyValue turns an index outside the list into 0.
float CCharacterPropMgr::ComputeEquipBaseProp(int id, AttribType attrType) {
  if (id < 0) return 0.0f;
  const auto row = TableTool<TrophieData>::GetTableDataRow(TableType::TrophieData, id);
  return row ? BaseValue(*row, attrType) : 0.0f;
}

float CCharacterPropMgr::ComputeEquipAttribute(int id, AttribValue attrType) {
  if (id < 0) return 0.0f;
  const auto row = TableTool<TrophieData>::GetTableDataRow(TableType::TrophieData, id);
  return row ? SecondaryValue(*row, attrType) : 0.0f;
}

// The range test protects the unchecked indexing in WornSum: the type is used directly as index
// into the sums and their flags.
float CCharacterPropMgr::GetEquipBaseProp(common::ClientUserHero& hero, AttribType attrType) {
  if (attrType < AttribType_Str || attrType >= AttribType_Max) return 0.0f;
  auto& sums = hero.AttributeSums();
  return WornSum(hero, sums.equipBase, sums.haveEquipBase, static_cast<std::size_t>(attrType),
                 [attrType](TrophieData& row) { return BaseValue(row, attrType); });
}

float CCharacterPropMgr::GetEquipAttribute(common::ClientUserHero& hero, AttribValue attrType) {
  if (attrType < AttribValue_HP || attrType >= AttribValue_MAX) return 0.0f;
  auto& sums = hero.AttributeSums();
  return WornSum(hero, sums.equipAttribute, sums.haveEquipAttribute, static_cast<std::size_t>(attrType),
                 [attrType](TrophieData& row) { return SecondaryValue(row, attrType); });
}

// Both rows are fetched before the type is looked at, so a missing row throws even for a type
// whose growth would be 0.
float CCharacterPropMgr::GetBasePropGrow(common::ClientUserHero& hero, AttribType attrType) {
  const int id = hero.record.heroid();
  return Grow(Need(hero.RankData(), "rank row", id), Need(hero.HeroQualityData(), "quality row", id),
              attrType);
}

// With a start value of 20, growth of 2 per level, level 10 and trophies worth 7, the result is 20
// + 2 x 10 + 7 = 47. Nothing is clamped here; a negative sum is passed on to the caller.
float CCharacterPropMgr::GetBaseProp(common::ClientUserHero& hero, AttribType attrType) {
  if (attrType < AttribType_Str || attrType >= AttribType_Max) return 0.0f;
  const RpgHeroClientData& row = Need(hero.ClientData(), "hero row", hero.record.heroid());
  const float init = attrType == AttribType_Str   ? row.InitAttribStr
                     : attrType == AttribType_Dex ? row.InitAttribDex
                                                  : row.InitAttribInt;
  return init + GetBasePropGrow(hero, attrType) * static_cast<float>(hero.record.level()) +
         GetEquipBaseProp(hero, attrType);
}

float CCharacterPropMgr::GetAttributeSelf(common::ClientUserHero& hero, AttribValue attrType,
                                          bool withSkillAdd) {
  if (attrType < AttribValue_HP || attrType > AttribValue_MAX)
    throw engine::IndexOutOfRangeException(
        "Specified argument was out of the range of valid values. (attrType)");
  // AttribValue_MAX passes the range check but has no value of its own; it returns before any row
  // is needed, so it cannot throw for a missing one.
  if (attrType == AttribValue_MAX) return 0.0f;
  // Stays 1 without skill bonuses, which leaves the formulas below unscaled.
  float percent = 1.0f;
  if (withSkillAdd) {
    float numeric = 0.0f;
    hero.GetSkillBuffBySelf(attrType, percent, numeric);
  }
  const int id = hero.record.heroid();
  const RpgHeroClientData& row = Need(hero.ClientData(), "hero row", id);
  const float R = Need(hero.RankData(), "rank row", id).GetAttribute(attrType);
  const float E = GetEquipAttribute(hero, attrType);
  // The minor attributes are the rank row's value alone: the trophies' values are not added.
  if (attrType >= AttribValue_HPRecover && attrType <= AttribValue_HurtImmune) return R > 0.0f ? R : 0.0f;
  // These already contain level growth and the trophies' attr_1 values, so trophies act twice:
  // through these terms and through their attr_2 sum E.
  const float Str = GetBaseProp(hero, AttribType_Str);
  const float Dex = GetBaseProp(hero, AttribType_Dex);
  const float Int = GetBaseProp(hero, AttribType_Int);
  const int a = row.attributeType;
  float value = 0.0f;
  // E stands outside the percent factor, so the skill bonus never scales the trophies' attr_2
  // values. For hit points with E 30, percent 1.1, R + init 200 and Str 20: 30 + 1.1 x (200 + 300)
  // = 580.
  switch (attrType) {
    case AttribValue_HP: value = E + percent * ((R + row.InitAttribHP) + 15.0f * Str); break;
    // The hero row's attributeType picks the weights. With R + init 100, Dex 40, Str 20, percent 1
    // and E 0, type 1 gives 140, type 2 gives 150 and type 3 gives 130.
    case AttribValue_PhysicAttack:
      if (a == 1)
        value = E + percent * ((R + row.InitPhysicalAtk) + 0.75f * Dex + 0.5f * Str);
      else if (a == 2)
        value = E + percent * ((R + row.InitPhysicalAtk) + 1.25f * Dex);
      else if (a == 3)
        value = E + percent * ((R + row.InitPhysicalAtk) + 0.75f * Dex);
      break;
    // Only type 3 has the higher weight: with R + init 100, Int 40, percent 1 and E 0 it gives
    // 150, types 1 and 2 give 130.
    case AttribValue_MagicAttack:
      if (a == 1 || a == 2)
        value = E + percent * ((R + row.InitMagicAtk) + 0.75f * Int);
      else if (a == 3)
        value = E + percent * ((R + row.InitMagicAtk) + 1.25f * Int);
      break;
    // From here on the skill percent is not applied, whatever withSkillAdd says.
    case AttribValue_PhysicDefend: value = E + (R + row.InitPhysicalDef + 0.1f * Str + 0.05f * Dex); break;
    case AttribValue_MagicDefend: value = E + (R + row.InitMagicDef + 0.1f * Int + 0.05f * Dex); break;
    case AttribValue_PhysicCrit: value = E + (R + 0.1f * Dex); break;
    case AttribValue_MagicCrit: value = E + (R + 0.1f * Int); break;
    // Larger than GetBaseProp by the rank row's value and the attr_2 sum; the formulas above use
    // the plain base attribute.
    case AttribValue_Str: value = E + (R + Str); break;
    case AttribValue_Dex: value = E + (R + Dex); break;
    case AttribValue_Int: value = E + (R + Int); break;
    default: break;
  }
  // Also turns a NaN into 0, since a comparison with NaN is false.
  return value > 0.0f ? value : 0.0f;
}
