/*
 * Turns a hero row, a level and a rank into attributes as a base part plus a growth part, both
 * weighing strength, dexterity and intelligence through three exchange tables. Tables reads these
 * from the constants on the first call that needs them and then keeps them, so GlobalRPG's
 * constant reader must be in place before that call; without it the tables stay 0 from then on.
 * GetCharacterArrtib adds the two parts, while getAttrGrow returns a rank's raw growth.
 */
#include "battle/CharacterAttrib.h"

#include <stdexcept>
#include <string>

#include "battle/GlobalRPG.h"
#include "core/ClientContext.h"
#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/InvariantNumber.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"

namespace {

struct AttribState {
  bool built = false;
  CharacterAttrib::ExchangeTable str{}, dex{}, intel{};
  std::array<std::array<float, AttribValue_MAX>, 3> relation{};
};

// The first up to 20 numbers of the constant, "|"-separated; missing positions stay 0.
CharacterAttrib::ExchangeTable ReadExchange(const std::string& key) {
  CharacterAttrib::ExchangeTable table{};
  const auto& config = GlobalRPG::rpgConstantConfigParam();
  const std::string text = config ? config(key) : std::string();
  if (text.empty()) return table;
  const auto pieces = SplitListText(text, '|');
  for (std::size_t k = 0; k < pieces.size() && k < table.size(); ++k) {
    if (ParseInvariantFloat(pieces[k], table[k]) != NumberParse::Ok) {
      engine::Debug::LogError("constant " + key + ": \"" + std::string(pieces[k]) + "\" is not a number");
      // A bad number still takes up its position: "1.5|x|2" gives 1.5, 0, 2 and then zeros. Pieces
      // beyond the table's size are ignored.
      table[k] = 0;
    }
  }
  return table;
}

AttribState& Tables() {
  AttribState& state = ClientState<AttribState>();
  if (!state.built) {
    state.str = ReadExchange("str_exchange");
    state.dex = ReadExchange("dex_exchange");
    state.intel = ReadExchange("int_exchange");
    state.built = true;
  }
  return state;
}

std::shared_ptr<MilitaryRankData> RankRow(const RpgHeroClientData& hero, int rank) {
  // Rank 1 is the row whose id is hero.militaryRank; with 101 there, rank 3 reads row 103.
  return TableTool<MilitaryRankData>::GetTableDataRow(TableType::MilitaryRankData,
                                                      rank + hero.militaryRank - 1);
}

// What one point of each main attribute adds to attribute k, applied to three amounts.
float Exchange(std::size_t k, float str, float dex, float intel) {
  const AttribState& t = Tables();
  // With weights 2, 0.5 and 0 at k, the amounts 10, 4 and 7 add 20 + 2 + 0 = 22.
  return t.str[k] * str + t.dex[k] * dex + t.intel[k] * intel;
}

}  // namespace

const CharacterAttrib::ExchangeTable& CharacterAttrib::strExchange() {
  return Tables().str;
}
const CharacterAttrib::ExchangeTable& CharacterAttrib::dexExchange() {
  return Tables().dex;
}
const CharacterAttrib::ExchangeTable& CharacterAttrib::intExchange() {
  return Tables().intel;
}
std::array<std::array<float, AttribValue_MAX>, 3>& CharacterAttrib::AttribRelationValue() {
  return ClientState<AttribState>().relation;
}

float CharacterAttrib::ComputeInitAttribValue(AttribValue which, const RpgHeroClientData& hero) {
  const float S = hero.InitAttribStr, D = hero.InitAttribDex, I = hero.InitAttribInt;
  const auto base = [&](std::size_t k) { return Exchange(k, S, D, I); };
  switch (which) {
    // The five attributes with a starting value in the hero row use table positions 0 to 4; the
    // range in the default branch passes the attribute's own number as the position.
    case AttribValue_HP: return hero.InitAttribHP + base(0);
    case AttribValue_PhysicAttack: return hero.InitPhysicalAtk + base(1);
    case AttribValue_MagicAttack: return hero.InitMagicAtk + base(2);
    case AttribValue_PhysicDefend: return hero.InitPhysicalDef + base(3);
    case AttribValue_MagicDefend: return hero.InitMagicDef + base(4);
    case AttribValue_HitRating:
    case AttribValue_Healing_Add:
    // No base part here, yet ComputeAttribValue still lets AttribValue_HurtImmune grow with the
    // level.
    case AttribValue_HurtImmune: return 0;
    case AttribValue_Str: return S;
    case AttribValue_Dex: return D;
    case AttribValue_Int: return I;
    default:
      if (which >= AttribValue_PhysicCrit && which <= AttribValue_HpRecoverBySec) return base(which);
      return 0;
  }
}

float CharacterAttrib::ComputeAttribValue(AttribValue which, const MilitaryRankData* rankRow, int level) {
  if (!rankRow) return 0;
  const float L = static_cast<float>(level);
  const float gs = rankRow->str_grow, gd = rankRow->dex_grow, gi = rankRow->int_grow;
  switch (which) {
    case AttribValue_HitRating:
    case AttribValue_Healing_Add: return 0;
    // The growth is weighed at the position of AttribValue_HPRecover, while the base part uses
    // this attribute's own position.
    case AttribValue_HpRecoverBySec: return L * Exchange(AttribValue_HPRecover, gs, gd, gi);
    case AttribValue_Str: return L * gs;
    case AttribValue_Dex: return L * gd;
    case AttribValue_Int: return L * gi;
    default:
      // At level 10, a strength growth of 2 with a weight of 5 and no other growth gives 10 * 10 =
      // 100.
      if (which >= AttribValue_HP && which <= AttribValue_HurtImmune) return L * Exchange(which, gs, gd, gi);
      return 0;
  }
}

const RpgHeroClientData* CharacterAttrib::GetCharacterArrtib(const RpgHeroClientData* hero, int level,
                                                             int rank, AttribValue which, float& value) {
  // Cleared before the check, so a null hero leaves 0. A missing rank row leaves just the base
  // part.
  value = 0;
  if (!hero) return hero;
  const auto rankRow = RankRow(*hero, rank);
  value = ComputeInitAttribValue(which, *hero) + ComputeAttribValue(which, rankRow.get(), level);
  return hero;
}

float CharacterAttrib::getAttrGrow(int heroId, AttribType attribute, int rank) {
  // Checked before the tables are read, so a wrong attribute throws even for an unknown hero.
  if (attribute != AttribType_Str && attribute != AttribType_Dex && attribute != AttribType_Int)
    throw std::out_of_range("attr");
  const auto hero = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, heroId);
  if (!hero) {
    engine::Debug::LogError("找不到角色Id的数据" + std::to_string(heroId));
    return 0;
  }
  const auto rankRow = RankRow(*hero, rank);
  // A missing rank row also gives 0 but, unlike a missing hero, logs nothing here.
  if (!rankRow) return 0;
  return attribute == AttribType_Str   ? rankRow->str_grow
         : attribute == AttribType_Dex ? rankRow->dex_grow
                                       : rankRow->int_grow;
}
