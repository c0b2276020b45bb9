// The store's list built from a login's heroes, from a vector or from the reply's own list: the
// SortHero order with records of equal keys kept in the order they came, the owned hero of an
// id the first of its records in that order, and every record whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "net/proto/response.pb.h"
#include "tests/hero/HeroRows.h"

namespace {

using herotest::Record;

// (id, rank, quality, level); might tells records of equal keys apart.
using Row = std::array<int, 4>;

std::vector<common::UserHero> Records(const std::vector<Row>& rows) {
  std::vector<common::UserHero> records;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [id, rank, quality, level] = rows[i];
    records.push_back(Record(id, level, rank, quality));
    records.back().set_might(1000 + static_cast<int>(i));
  }
  return records;
}

// The order of the list pushed as it came and stable-sorted by SortHero.
std::vector<std::string> Expected(std::vector<common::UserHero> records) {
  std::stable_sort(records.begin(), records.end(), [](const common::UserHero& x, const common::UserHero& y) {
    return UserHeroManager::SortHero(x, y) < 0;
  });
  std::vector<std::string> out;
  for (const auto& record : records) out.push_back(record.SerializeAsString());
  return out;
}

std::vector<std::string> Listed(const UserHeroManager& store) {
  std::vector<std::string> out;
  for (const auto& hero : store.GetAllHero()) out.push_back(hero->record.SerializeAsString());
  return out;
}

// Every id's owned hero and found hero is the first of its records in the list.
void ExpectFirstOfEachId(const UserHeroManager& store) {
  for (const auto& hero : store.GetAllHero()) {
    const int id = hero->record.heroid();
    const auto& list = store.GetAllHero();
    const auto first =
        *std::find_if(list.begin(), list.end(), [id](const auto& h) { return h->record.heroid() == id; });
    EXPECT_EQ(store.GetUserHeroById(id), first) << id;
    EXPECT_EQ(UserHeroManager::GetOwnHero(id), first) << id;
  }
}

TEST(HeroListOrder, BothListsGiveTheStableSortOrderAndTheFirstRecordOfAnId) {
  const std::vector<std::vector<Row>> cases = {
      {},
      {{7, 1, 1, 1}},
      {{11, 1, 1, 5}, {12, 2, 1, 1}, {13, 1, 2, 1}, {14, 1, 1, 5}, {15, 1, 1, 9}},
      // one id three times with equal keys, and once with a higher rank
      {{5, 1, 1, 1}, {6, 1, 1, 1}, {5, 1, 1, 1}, {5, 3, 1, 1}, {5, 1, 1, 1}},
      // negative and large fields, already in order and reversed
      {{-1, -5, 0, 0}, {2, 0, -7, 3}, {2147483647, 9, 9, 9}, {-2147483647, -9, -9, -9}},
      {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}, {4, 1, 1, 1}},
      {{4, 1, 1, 1}, {3, 1, 1, 1}, {2, 1, 1, 1}, {1, 1, 1, 1}},
  };
  // A long list of few distinct keys, as a late player's heroes.
  std::vector<Row> many;
  for (int i = 0; i < 300; ++i) many.push_back({i % 37, i % 3, (i * 7) % 4, (i * 13) % 5});
  auto all = cases;
  all.push_back(many);

  for (std::size_t c = 0; c < all.size(); ++c) {
    SCOPED_TRACE("case " + std::to_string(c));
    const auto records = Records(all[c]);
    const auto expected = Expected(records);

    UserHeroManager fromVector;
    fromVector.InitAllHero(records);
    EXPECT_EQ(Listed(fromVector), expected);
    ExpectFirstOfEachId(fromVector);

    response::LoginResponse reply;
    for (const auto& record : records) *reply.add_userherolist() = record;
    UserHeroManager fromReply;
    fromReply.InitAllHero(*reply.mutable_userherolist());
    EXPECT_EQ(Listed(fromReply), expected);
    ExpectFirstOfEachId(fromReply);
  }
}

TEST(HeroListOrder, ALoginAfterAnotherHoldsOnlyTheNewHeroes) {
  UserHeroManager store;
  store.InitAllHero(Records({{1, 1, 1, 1}, {2, 2, 2, 2}}));
  const auto before = store.GetUserHeroById(2);
  response::LoginResponse reply;
  *reply.add_userherolist() = Record(2, 1, 1, 1);
  *reply.add_userherolist() = Record(3, 1, 1, 1);
  store.InitAllHero(*reply.mutable_userherolist());
  EXPECT_EQ(store.GetAllHero().size(), 2u);
  EXPECT_EQ(store.GetUserHeroById(1), nullptr);
  EXPECT_FALSE(UserHeroManager::IsHasOwnHero(1));
  EXPECT_NE(store.GetUserHeroById(2), before);  // a new record, nothing of the old one kept
  EXPECT_EQ(store.GetUserHeroById(2)->record.rank(), 1);
  EXPECT_EQ(store.GetUserHeroById(3), UserHeroManager::GetOwnHero(3));
}

// The kept rows of a hero, all set, as reads of the screens leave them.
void FillKeptRows(common::ClientUserHero& hero) {
  hero._clientData = std::make_shared<RpgHeroClientData>();
  hero._rankData = std::make_shared<MilitaryRankData>();
  hero._rankNextData = std::make_shared<MilitaryRankData>();
  hero._heroOriQuality = std::make_shared<QualityData>();
  hero._heroQualityData = std::make_shared<QualityData>();
  hero._heroNextQualityData = std::make_shared<QualityData>();
  hero._heroMedal = std::make_shared<ItemClientData>();
  hero._lstEquipItem = std::make_shared<common::HeroTrophies>();
  hero._lstSkillDatas = std::make_shared<std::vector<common::HeroSkill>>();
  hero._attributeSums = std::make_shared<common::HeroAttributeSums>();
}

bool NoKeptRows(const common::ClientUserHero& hero) {
  return !hero._clientData && !hero._rankData && !hero._rankNextData && !hero._heroOriQuality &&
         !hero._heroQualityData && !hero._heroNextQualityData && !hero._heroMedal && !hero._lstEquipItem &&
         !hero._lstSkillDatas && !hero._attributeSums;
}

TEST(HeroListOrder, EachLoginHoldsItsOwnRecordsWhateverTheLoginsBeforeLeftAndWhoeverHoldsTheirHeroes) {
  struct Login {
    std::vector<Row> rows;
    std::vector<int> held;    // ids whose listed heroes someone outside the store holds first
    bool otherStore = false;  // another store's login runs first
  };
  std::vector<Row> many;
  for (int i = 0; i < 300; ++i) many.push_back({i % 37, i % 3, (i * 7) % 4, (i * 13) % 5});
  const std::vector<Row> manyReversed(many.rbegin(), many.rend());
  std::vector<Row> manyOneMoved = many;  // one record's level changed so that it moves up
  manyOneMoved[150][3] = 9;
  const std::vector<Login> logins = {
      {{{1, 1, 1, 1}, {2, 2, 1, 1}, {3, 1, 3, 1}, {4, 1, 1, 4}, {5, 5, 1, 1}}, {}, false},
      {{{1, 1, 1, 1}, {2, 2, 1, 1}, {3, 1, 3, 1}, {4, 1, 1, 4}, {5, 5, 1, 1}}, {}, false},
      {{{4, 1, 1, 4}, {2, 2, 1, 1}, {5, 5, 1, 1}, {1, 1, 1, 1}, {3, 1, 3, 1}}, {}, false},
      {{{1, 6, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 9}, {4, 2, 2, 2}, {5, 1, 1, 1}}, {2, 4}, false},
      {{{2, 1, 1, 1}, {4, 1, 1, 1}, {5, 3, 3, 3}, {10, 1, 1, 1}, {11, 2, 1, 1}}, {5}, false},
      {{{5, 1, 1, 1}, {10, 1, 1, 1}, {5, 3, 1, 1}, {10, 1, 1, 1}, {5, 1, 1, 1}}, {}, false},
      {{{5, 1, 1, 1}, {10, 1, 1, 1}, {5, 3, 1, 1}, {10, 1, 1, 1}, {5, 1, 1, 1}}, {10}, false},
      {{{5, 1, 1, 1}, {10, 2, 1, 1}, {12, 1, 1, 1}}, {5, 10}, true},
      {{{5, 1, 1, 1}, {10, 2, 1, 1}, {12, 1, 1, 1}}, {}, false},
      {{}, {}, false},
      {many, {}, false},
      {many, {3, 17}, false},
      {many, {}, true},
      {many, {}, false},
      {manyReversed, {}, false},
      {manyReversed, {}, false},
      {manyOneMoved, {}, false},
      {{{36, 1, 1, 1}}, {}, false},
  };
  for (const bool fromReply : {true, false}) {
    UserHeroManager store;
    for (std::size_t n = 0; n < logins.size(); ++n) {
      SCOPED_TRACE(std::string(fromReply ? "reply" : "vector") + ", login " + std::to_string(n));
      const Login& login = logins[n];
      std::vector<HeroPtr> held;
      std::vector<std::string> heldRecords;
      for (const HeroPtr& hero : store.GetAllHero()) {
        FillKeptRows(*hero);
        if (std::find(login.held.begin(), login.held.end(), hero->record.heroid()) == login.held.end())
          continue;
        held.push_back(hero);
        heldRecords.push_back(hero->record.SerializeAsString());
      }
      if (login.otherStore) {
        UserHeroManager other;
        other.InitAllHero(Records({{1, 1, 1, 1}, {5, 1, 1, 1}, {40, 1, 1, 1}}));
      }
      const auto records = Records(login.rows);
      if (fromReply) {
        response::LoginResponse reply;
        for (const auto& record : records) *reply.add_userherolist() = record;
        store.InitAllHero(*reply.mutable_userherolist());
        for (const auto& entry : reply.userherolist()) EXPECT_EQ(entry.ByteSizeLong(), 0u);  // taken
      } else {
        store.InitAllHero(records);
      }

      EXPECT_EQ(Listed(store), Expected(records));
      ExpectFirstOfEachId(store);
      for (const HeroPtr& hero : store.GetAllHero()) {
        EXPECT_TRUE(NoKeptRows(*hero)) << hero->record.heroid();
        EXPECT_EQ(std::count(held.begin(), held.end(), hero), 0) << hero->record.heroid();
      }
      for (int id = 0; id <= 41; ++id) {
        const bool listed = std::any_of(records.begin(), records.end(),
                                        [id](const common::UserHero& r) { return r.heroid() == id; });
        EXPECT_EQ(UserHeroManager::IsHasOwnHero(id), listed) << id;
        EXPECT_EQ(UserHeroManager::GetOwnHero(id) != nullptr, listed) << id;
      }
      for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(held[i]->record.SerializeAsString(), heldRecords[i]);  // kept as it was
        EXPECT_FALSE(NoKeptRows(*held[i]));
      }
    }
  }
}

}  // namespace
