// Heroes as the benches give them to the player: hero, rank, quality, trophy and item rows for
// a number of heroes (each wearing six trophies, each with its medal item), and their records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/TableDefine.h"
#include "net/proto/common.pb.h"
#include "tests/hero/HeroRows.h"
#include "tests/support/TableRows.h"

namespace bench {

constexpr int kHeroTrophySlots = 6;

inline int BagHeroId(int i) {
  return 1000 + i;
}
inline int MedalOf(int heroId) {
  return 250000 + heroId;
}

// An "item_client" row: its tab, quality and icon.
inline std::shared_ptr<ItemClientData> ShownItemRow(int id, int tab, int quality) {
  auto row = std::make_shared<ItemClientData>();
  row->id = id;
  row->tab = tab;
  row->quality = quality;
  row->icon = "item_icon_" + std::to_string(id);
  return row;
}

// The rows of heroes 0 to heroes - 1 (BagHeroId), their ranks asking for trophies 3001 to 3006,
// their qualities and medals, and the trophies; `items` and `shown` are stored with the medals'
// item rows.
inline void SetBagHeroTables(int heroes, std::vector<std::shared_ptr<ItemData>> items = {},
                             std::vector<std::shared_ptr<ItemClientData>> shown = {}) {
  std::vector<std::shared_ptr<RpgHeroClientData>> rows;
  std::vector<std::shared_ptr<MilitaryRankData>> ranks;
  std::vector<std::shared_ptr<QualityData>> qualities;
  for (int i = 0; i < heroes; ++i) {
    auto hero = herotest::HeroRow(BagHeroId(i), 1 + i % 3);
    rows.push_back(hero);
    auto rank = herotest::RankRow(hero->militaryRank);
    rank->item1 = 3001, rank->item2 = 3002, rank->item3 = 3003;
    rank->item4 = 3004, rank->item5 = 3005, rank->item6 = 3006;
    ranks.push_back(rank);
    qualities.push_back(herotest::QualityRow(hero->quality, MedalOf(BagHeroId(i)), 5));
    items.push_back(herotest::ItemRow(MedalOf(BagHeroId(i)), 10, BagHeroId(i)));
    shown.push_back(ShownItemRow(MedalOf(BagHeroId(i)), 1 << 8, 1));
  }
  std::vector<std::shared_ptr<TrophieData>> trophies;
  for (int slot = 0; slot < kHeroTrophySlots; ++slot) {
    trophies.push_back(herotest::TrophyRow(3001 + slot));
    shown.push_back(ShownItemRow(3001 + slot, 0, 2 + slot % 3));
  }
  testsupport::SetTableRows(TableDefine::rpg_hero, rows);
  testsupport::SetTableRows(TableDefine::military_rank, ranks);
  testsupport::SetTableRows(TableDefine::rpg_quality_para, qualities);
  testsupport::SetTableRows(TableDefine::trophie, trophies);
  testsupport::SetTableRows(TableDefine::item, items);
  testsupport::SetTableRows(TableDefine::item_client, shown);
}

// Hero i's record: level 1 + i % 50, rank 1, quality 1 or 2, wearing trophies 3001 to 3006.
inline common::UserHero BagHeroRecord(int i) {
  common::UserHero hero = herotest::Record(BagHeroId(i), 1 + i % 50, 1, 1 + i % 2);
  hero.set_equipslot1(3001), hero.set_equipslot2(3002), hero.set_equipslot3(3003);
  hero.set_equipslot4(3004), hero.set_equipslot5(3005), hero.set_equipslot6(3006);
  return hero;
}

}  // namespace bench
