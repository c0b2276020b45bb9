// The rows and constants of the battle unit tests: the sample hero (strength 12, dexterity 8,
// intelligence 5, HP 800, attack 60) with a rank row of its own, a monster, their skills, and
// the battle engine's configuration hook answering from a map the test fills.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/GlobalRPG.h"
#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/SkillTables.h"
#include "data/TableDefine.h"
#include "tests/support/TableRows.h"

namespace battletest {

constexpr int kHero = 1001;
constexpr int kMonster = 5001;
constexpr int kRankRow = 700;  // the hero's rank-1 row

// init is the energy with which a unit starts the slot, and max is the amount at which the skill
// is ready.
inline std::shared_ptr<SkillData> Skill(int id, float init, float max, int type = 0) {
  auto row = std::make_shared<SkillData>();
  row->id = id;
  row->SkillEngryInit = init;
  row->SkillEngryMax = max;
  row->SkillType = type;
  return row;
}

// Must exist before a unit is created, because units read these tables as they are initialised.
struct BattleRows {
  BattleRows() {
    auto hero = std::make_shared<RpgHeroClientData>();
    hero->id = kHero;
    hero->model = "10001";
    hero->InitAttribStr = 12;
    hero->InitAttribDex = 8;
    hero->InitAttribInt = 5;
    hero->InitAttribHP = 800;
    hero->InitPhysicalAtk = 60;
    hero->militaryRank = kRankRow;
    hero->rpgCommonAttackID = 11;
    hero->rpgSkillAttackID1 = 12;
    hero->rpgSkillAttackID4 = 14;
    testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{hero});

    auto rank = std::make_shared<MilitaryRankData>();
    rank->id = kRankRow;
    // Growth counts per level: at level 10 strength is 12 + 10 * 1.0 = 22, dexterity 13 and
    // intelligence 7.
    rank->str_grow = 1.0f;
    rank->dex_grow = 0.5f;
    rank->int_grow = 0.2f;
    testsupport::SetTableRows(TableDefine::military_rank, std::vector{rank});

    auto monster = std::make_shared<RpgMonsterClientData>();
    monster->id = kMonster;
    monster->model = "20001";
    // The figures are read by position: the first is the HP, the eleventh the dodge value 3 and
    // the last the hit rating 10.
    monster->attribute = "1200|80|0|40|20|5|0|0|0|0|3|0|0|10";
    monster->rpgCommonAttackID = 11;
    monster->rpgSkillAttackID4 = 15;
    testsupport::SetTableRows(TableDefine::rpg_monster, std::vector{monster});

    auto model = std::make_shared<ModelData>();
    // Matches the hero's model text "10001", through which the unit finds its move speed.
    model->id = 10001;
    model->rpgMoveSpeed = 3.5f;
    model->rpgAttackDistance = 2.0f;
    testsupport::SetTableRows(TableDefine::model, std::vector{model});

    testsupport::SetTableRows(TableDefine::skill, std::vector{Skill(11, 0, 100), Skill(12, 5, 50),
                                                              Skill(14, 10, 200), Skill(15, 0, 80, 1)});

    // Exchange values are split at the bar, one part per derived attribute; "5" has no second
    // part.
    constants = {
        {"str_exchange", "10|2"},         {"dex_exchange", "0|1"},          {"int_exchange", "5"},
        {"hero_rpg_skill_unlock_1", "1"}, {"hero_rpg_skill_unlock_2", "1"}, {"hero_rpg_skill_unlock_5", "3"}};
    // The hook captures this, so the object must stay in place and outlive every lookup. It reads
    // the map at each call, so later changes to constants take effect.
    GlobalRPG::rpgConstantConfigParam() = [this](const std::string& key) {
      const auto found = constants.find(key);
      return found == constants.end() ? std::string() : found->second;
    };
  }
  std::map<std::string, std::string> constants;
};

}  // namespace battletest
