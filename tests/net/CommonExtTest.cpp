/*
 * Checks the free functions and the small wrapper type that add behaviour to the generated common
 * records: describing and comparing positions, adding and subtracting resource amounts, and
 * reading numbers out of tutorial texts. The records are built in place and no server or login is
 * needed. The resource tests share a builder and a checker that use the same order of amounts, so
 * an expected list reads like the arguments it came from.
 */
#include <gtest/gtest.h>

#include "net/records/CommonExt.h"
#include "platform/engine/EngineException.h"
#include "tests/support/Records.h"

namespace {

using testing_records::MakePosition;

TEST(CommonPosition, DescPutsInTheThreeCoordinates) {
  EXPECT_EQ(common::Desc(MakePosition(1, 10, 20)), "K:1 X:10 Y:20");
  EXPECT_EQ(common::Desc(MakePosition(0, -1, 1023)), "K:0 X:-1 Y:1023");
  EXPECT_EQ(common::Desc(common::Position()), "K:0 X:0 Y:0");
}

TEST(CommonPosition, EqualsComparesCoordinatesOnlyAndRejectsOtherObjects) {
  const common::Position p = MakePosition(1, 10, 20);
  common::Position same = MakePosition(1, 10, 20);
  same.mutable_unknown_fields()->AddVarint(99, 7);  // undeclared fields do not count
  EXPECT_TRUE(common::Equals(p, same));
  // The cast selects the overload that takes any message; it has to find out that the object is a
  // position before it compares.
  EXPECT_TRUE(common::Equals(p, static_cast<const google::protobuf::Message*>(&same)));

  // Each of the three differs from p in one coordinate, so a comparison that skipped K, X or Y
  // would fail on its own entry.
  for (const common::Position& other :
       {MakePosition(2, 10, 20), MakePosition(1, 11, 20), MakePosition(1, 10, 21)}) {
    EXPECT_FALSE(common::Equals(p, other)) << other.ShortDebugString();
  }
  common::ItemSpec item;
  EXPECT_FALSE(common::Equals(p, static_cast<const google::protobuf::Message*>(nullptr)));
  EXPECT_FALSE(common::Equals(p, &item));
}

common::UserResource MakeResource(int64_t food, int64_t stone, int64_t ore, int64_t wood, int64_t silver,
                                  int64_t gold) {
  common::UserResource r;
  r.set_food(food);
  r.set_stone(stone);
  r.set_ore(ore);
  r.set_wood(wood);
  r.set_silver(silver);
  r.set_gold(gold);
  return r;
}

// The order is food, stone, ore, wood, silver, gold, as in MakeResource. The extra parentheses
// keep the macro from splitting its argument at the commas inside the braces.
void ExpectAmounts(const common::UserResource& r, std::array<int64_t, 6> want) {
  EXPECT_EQ((std::array<int64_t, 6>{r.food(), r.stone(), r.ore(), r.wood(), r.silver(), r.gold()}), want);
}

TEST(CommonUserResource, AddAndSubWorkPerAmountWithoutClampingAndLeaveTheOtherAlone) {
  common::UserResource r = MakeResource(100, 200, 300, 400, 500, 600);
  const common::UserResource other = MakeResource(1, 2, 3, 4, 5, 6);
  common::Add(r, other);
  ExpectAmounts(r, {101, 202, 303, 404, 505, 606});
  ExpectAmounts(other, {1, 2, 3, 4, 5, 6});

  // 101 - 200 = -99 and 606 - 1000 = -394: a cost above the stock goes negative, so a caller has
  // to check the stock itself.
  common::Sub(r, MakeResource(200, 0, 0, 0, 0, 1000));
  ExpectAmounts(r, {-99, 202, 303, 404, 505, -394});
}

// INT64_MAX + 1 becomes INT64_MIN and INT64_MIN - 1 becomes INT64_MAX. Signed overflow is
// undefined in C++, so the helpers may not rely on plain signed arithmetic for this. The third
// amount, 5000000000 twice, only shows that nothing is cut to 32 bits.
TEST(CommonUserResource, SixtyFourBitAmountsWrapInsteadOfFailing) {
  common::UserResource r = MakeResource(INT64_MAX, INT64_MIN, 5000000000, 0, 0, 0);
  common::Add(r, MakeResource(1, 0, 5000000000, 0, 0, 0));
  common::Sub(r, MakeResource(0, 1, 0, 0, 0, 0));
  ExpectAmounts(r, {INT64_MIN, INT64_MAX, 10000000000, 0, 0, 0});
}

TEST(CommonTutorialInfo, TypeAndDetailsReadTheTextAndCacheTheNumber) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // Spaces around the number and a leading sign are accepted, both ends of the int32 range are
  // covered, and empty text gives -1.
  const Case cases[] = {
      {"12", 12}, {"0", 0}, {" -7 ", -7}, {"+3", 3}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    common::ClientTutorialInfo info;
    info.record.set_type(c.text);
    info.record.set_details(c.text);
    EXPECT_EQ(info.Type(), c.value);
    EXPECT_EQ(info.Details(), c.value);
    // Empty text leaves the cache at its initial 0. The check tells that case by the value -1, so
    // a "-1" text added to the table would need another way to tell them apart.
    EXPECT_EQ(info._tempType, c.value == -1 ? 0 : c.value);
    EXPECT_EQ(info._tempDetails, c.value == -1 ? 0 : c.value);
  }
  common::ClientTutorialInfo absent;
  EXPECT_EQ(absent.Type(), -1);
  EXPECT_EQ(absent.Details(), -1);
}

TEST(CommonTutorialInfo, TextThatIsNotAnInt32Throws) {
  // A lone space throws although empty text gives -1, and 2147483648 and -2147483649 lie just one
  // beyond the int32 range.
  for (const char* text :
       {"abc", "1.5", "12a", "--1", "+", " ", "2147483648", "-2147483649", "99999999999999999999"}) {
    common::ClientTutorialInfo info;
    info.record.set_type(text);
    EXPECT_THROW(info.Type(), engine::EngineException) << text;
  }
}

TEST(CommonTutorialInfo, WritingChangesOnlyTheCache) {
  common::ClientTutorialInfo info;
  info.record.set_type("5");
  info.SetType(9);
  info.SetDetails(4);
  EXPECT_EQ(info._tempType, 9);
  EXPECT_EQ(info._tempDetails, 4);
  EXPECT_EQ(info.record.type(), "5");
  // The read parses the record's "5" again and overwrites the 9 in the cache, so a value set
  // through SetType lasts only until the next Type().
  EXPECT_EQ(info.Type(), 5);
  EXPECT_EQ(info._tempType, 5);
}

}  // namespace
