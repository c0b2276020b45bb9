// The trophy rules: a trophy's state for a hero's level, the recursive compose check with its
// reservations (and its end on a cyclic table), the parsed materials, the attribute text, and
// the effect texts of forged equipment.
#include <gtest/gtest.h>

#include "data/EquipmentTables.h"
#include "data/LoadTableData.h"
#include "data/TableTool.h"
#include "hero/EquipBufferData.h"
#include "hero/EquipManager.h"
#include "platform/engine/Debug.h"
#include "tests/data/TableFixture.h"
#include "tests/hero/HeroRows.h"

namespace {

using namespace herotest;

class EquipManagerTest : public testing::Test {
 protected:
  // The sample tables are loaded first and the rows below are set over them, so the tests see
  // these trophies and items rather than the sample ones.
  void SetUp() override {
    tabletest::UseSampleTablesInMemory();
    LoadTableData::Instance().LoadAllTable();
    // 401 (level 5) is made of 2 x 402; 501 of 2 x 502, 502 of 3 x 503; 504 of 502 and 505, 505
    // of 502 again; 601 and 602 are made of each other; 701 has no item row; 801 is a fragment.
    testsupport::SetTableRows(
        TableDefine::trophie,
        std::vector{TrophyRow(401, "", "", "402|2", 5), TrophyRow(402), TrophyRow(501, "", "", "502|2"),
                    TrophyRow(502, "", "", "503|3"), TrophyRow(503), TrophyRow(504, "", "", "502|1,505|1"),
                    TrophyRow(505, "", "", "502|1"), TrophyRow(601, "", "", "602|1"),
                    TrophyRow(602, "", "", "601|1"), TrophyRow(701), TrophyRow(801, "", "", "402|1")});
    std::vector<std::shared_ptr<ItemData>> items;
    for (int id : {401, 402, 501, 502, 503, 504, 505, 601, 602}) items.push_back(ItemRow(id));
    // The trophy row of 801 lists a material like any composable one. It is the 9 in its item row
    // that sets it apart as a fragment.
    items.push_back(ItemRow(801, 9));
    testsupport::SetTableRows(TableDefine::item, items);
  }
  // The table keeps the row.
  static const TrophieData& Trophy(int id) {
    // The result is dereferenced at once, so the id must be one of the trophies set in SetUp.
    return *TableTool<TrophieData>::GetTableDataRow(TableType::TrophieData, id);
  }
};

TEST_F(EquipManagerTest, EachStateComesFromTheLevelThenOwnedThenComposable) {
  struct Case {
    int heroLevel;
    int owned401;
    int owned402;
    EmEquipState state;
  };
  // Trophy 401 needs level 5 and two of 402. The first case could both own and compose it, and
  // owning wins. Level 5 itself already counts as enough, and one 402 is too few to compose.
  for (const Case& c :
       {Case{4, 1, 2, EmEquipState::LevelLimitButOwn}, Case{4, 0, 2, EmEquipState::LevelLimitButCanGet},
        Case{4, 0, 1, EmEquipState::LevelLimitAndNoGood}, Case{5, 1, 0, EmEquipState::LevelEnoughAndOwn},
        Case{5, 0, 2, EmEquipState::LevelEnoughAndCanGet},
        Case{6, 0, 0, EmEquipState::LevelEnoughButNoGood}}) {
    SetBagCount(401, c.owned401);
    SetBagCount(402, c.owned402);
    EXPECT_EQ(EquipManager::GetEquipState(Trophy(401), c.heroLevel), c.state)
        << "level " << c.heroLevel << ", " << c.owned401 << " owned, " << c.owned402 << " materials";
  }
  // 402 has no materials of its own, and an empty list does not make it composable: with none in
  // the bag it is simply not available. Level 1 is enough for it and level 0 is not.
  SetBagCount(402, 0);
  EXPECT_EQ(EquipManager::GetEquipState(Trophy(402), 1), EmEquipState::LevelEnoughButNoGood);
  EXPECT_EQ(EquipManager::GetEquipState(Trophy(402), 0), EmEquipState::LevelLimitAndNoGood);
}

TEST_F(EquipManagerTest, AShortfallIsComposedFromTheMaterialsMaterials) {
  struct Case {
    int ownedB;
    int ownedC;
    bool can;
  };
  // B is 502 and C is 503. With one B in the bag the second has to be made, which takes 3 C, so 3
  // pass and 2 fail. With no B both are made, so 6 C pass and 5 fail. Two B need no C.
  for (const Case& c :
       {Case{1, 3, true}, Case{1, 2, false}, Case{2, 0, true}, Case{0, 6, true}, Case{0, 5, false}}) {
    SetBagCount(502, c.ownedB);
    SetBagCount(503, c.ownedC);
    // Each case starts with an empty lock, because reservations left from the case before would
    // reduce what this one may use.
    LockCompose lock;
    EXPECT_EQ(EquipManager::CanComposeEquip(Trophy(501), 1, &lock), c.can)
        << c.ownedB << " B, " << c.ownedC << " C";
  }
  // What one entry reserved is not there for the next: 504 needs a B and, through 505, another.
  SetBagCount(502, 1);
  SetBagCount(503, 0);
  // The entry 502|1 reserves the single B. 505 then has to be composed from a B as well, none is
  // left, and with no C another cannot be made.
  EXPECT_FALSE(EquipManager::CanComposeEquip(Trophy(504), 1));
  SetBagCount(502, 2);
  LockCompose lock;
  EXPECT_TRUE(EquipManager::CanComposeEquip(Trophy(504), 1, &lock));
  EXPECT_EQ(lock[502], 2);
  // Two in the bag less two reserved leaves none, although the bag count itself has not changed.
  EXPECT_EQ(EquipManager::GetCanUseItemNum(502, lock), 0);
}

TEST_F(EquipManagerTest, ACyclicTableAMissingItemRowAndAFragmentAnswerFalse) {
  engine::LogCapture log;
  // 601 needs 602, which needs 601 again. The check has to notice the repeat and answer false,
  // since following the materials alone would never end.
  EXPECT_FALSE(EquipManager::CanComposeEquip(Trophy(601), 1));
  EXPECT_TRUE(log.Contains("trophie 601 is composed of itself"));
  EXPECT_FALSE(EquipManager::CanComposeEquip(Trophy(701), 1));
  EXPECT_TRUE(log.Contains("ItemData 缺少701"));
  // Five of 402 more than cover the one that 801 lists, so the answer below cannot come from a
  // shortage.
  SetBagCount(402, 5);
  EXPECT_FALSE(EquipManager::CanComposeEquip(Trophy(801), 1));  // a fragment is never composed
  // A fragment already in the bag still satisfies the request, because owned pieces count before
  // composing is considered.
  SetBagCount(801, 1);
  EXPECT_TRUE(EquipManager::CanComposeEquip(Trophy(801), 1));
}

TEST_F(EquipManagerTest, MaterialTextsKeepTheirOrderAndSkipPartsThatAreNoNumbers) {
  struct Case {
    std::string text;
    ComposeNeed need;
  };
  // An entry needs a numeric id and a numeric count: 102 without a count, abc|2 and 105|x are
  // dropped while their neighbours stay. In 101|2|9 the third field is ignored.
  for (const Case& c : {Case{"101|2,102", {{101, 2}}}, Case{"101|2|9,103|1", {{101, 2}, {103, 1}}},
                        Case{"", {}}, Case{"abc|2,104|3", {{104, 3}}}, Case{"105|x", {}}}) {
    EXPECT_EQ(EquipManager::LstComposeNeed(c.text), c.need) << c.text;
  }
}

TEST_F(EquipManagerTest, TheAttributeTextListsEachBonusThatIsNotZero) {
  struct Case {
    std::string attr1;
    std::string attr2;
    std::string text;
  };
  // The place of a number in its list decides its name, so the 3 after the unreadable x still gets
  // YXsx_005. A place without a name gives a bare "+7", and the 9 at the end of the long list
  // gives no line. Lines from the first text come before those from the second.
  for (const Case& c :
       {Case{"0|15|0", "", "YXsx_005+15\n"},
        Case{"", "2.5|0|0|0|0|0|0|0|0|0|0|1", "YXsx_008+2.5\nYXsx_020+1\n"}, Case{"0|0|0|7", "", "+7\n"},
        Case{"x|3", "0|0|0|0|0|0|0|0|0|0|0|0|0|4|0|0|0|9", "YXsx_005+3\n+4\n"}, Case{"0|0|0", "0", ""}}) {
    auto row = TrophyRow(900, c.attr1, c.attr2);
    EXPECT_EQ(EquipManager::GetAttrDesc(*row), c.text) << c.attr1 << " / " << c.attr2;
  }
}

TEST_F(EquipManagerTest, EffectValuesArePlainOrAPercentOfTheirValueType) {
  auto effect = [](int id, int valueType) {
    auto row = testsupport::EffectBuff(id, 1, valueType);
    return row;
  };
  testsupport::SetEffectBuffs({effect(1, 10000), effect(2, 1), effect(3, 0), effect(4, 100)});
  struct Case {
    int id;
    int value;
    std::string text;
  };
  // The value is taken as a share of the value type: 500 of 10000 is 5%, 1250 is 12.5%, and 7 of
  // 100 is 7%. Types 1 and 0 leave the number plain, so 0 is never divided by. Id 77 has no buff
  // row and shows its id in place of the value.
  for (const Case& c : {Case{1, 500, "5%"}, Case{1, 1250, "12.5%"}, Case{2, 500, "500"}, Case{3, 500, "500"},
                        Case{4, 7, "7%"}, Case{77, 500, "77"}}) {
    EXPECT_EQ(EquipBufferData(c.id, c.value).ValueStr(), c.text) << c.id << " " << c.value;
  }
  EXPECT_EQ(EquipBufferData(77, 1).EffectName(), "77");
  // A buff text's part that is not a number is left out.
  EquipmentData equipment;
  equipment.id = 1;
  equipment.buff = "x|5,1|20,2|y";
  const auto& effects = equipment.DicBufferEffects();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects.Find(1)->Value, 20);
}

}  // namespace
