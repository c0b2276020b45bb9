/*
 * Pins the exact JSON text and step name of analytics records, since the receiving side sees
 * nothing else of them. Each record writes its action number, then its own fields, then the
 * commander's and the citadel's level, which it takes from the player and building managers. Those
 * managers hold static state, so the helpers fill it before a record is built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "city/CBuildingManage.h"
#include "core/BiAction.h"
#include "net/proto/response.pb.h"
#include "player/CUserGeneralManage.h"

namespace {

// Replaces the whole general, so no other value of an earlier one remains.
void SetCommander(int level) {
  response::UserGeneral general;
  general.set_level(level);
  CUserGeneralManage::UserGeneral() = general;
}

void SetCitadel(int level) {
  response::LoginResponse reply;
  auto* citadel = reply.add_buildings();
  citadel->set_position(1);
  citadel->set_level(level);
  // The item id is 100000 + kind * 100 + level - 1, so a citadel of level 4 gets 100003.
  citadel->set_itemid(100000 + level - 1);  // kind 0
  // The farm has kind 9 and level 9, hence id 100908. Its different level would show up in
  // "blevel" if the wrong building were read.
  auto* farm = reply.add_buildings();
  farm->set_position(2);
  farm->set_level(9);
  farm->set_itemid(100000 + 9 * 100 + 8);
  CBuildingManage::LoginReceive(reply);
}

// No building is set here, and with a commander present "blevel" is then "1" and not null.
TEST(BiActionTest, EachRecordWritesItsNumberThenItsOwnFieldsThenItsBases) {
  SetCommander(7);
  struct Case {
    // The loop calls the factory, so each record is built after the commander's level has been
    // set.
    std::function<std::unique_ptr<BiAction>()> make;
    const char* step;
    const char* json;
  };
  // Text is compared as a whole, so field order and quoting count: "ActionType" and "oldserverid"
  // are bare numbers, other values are quoted. Fields that were not given are written as null and
  // not left out, as "subtype" in GOODSCOST shows. The ids of 9000000000 need more than 32 bits,
  // and true becomes "1".
  const Case cases[] = {
      {[] { return std::make_unique<LOGIN>(); }, "LOGIN", R"({"ActionType":2,"level":"7","blevel":"1"})"},
      {[] { return std::make_unique<MOVE>(12); }, "MOVE",
       R"({"ActionType":4,"oldserverid":12,"level":"7","blevel":"1"})"},
      {[] { return std::make_unique<PAY>(30, 4001, 9000000000LL); }, "PAY",
       R"({"ActionType":7,"num":"30","productid":"4001","orderid":"9000000000","level":"7","blevel":"1"})"},
      {[] { return std::make_unique<GOLDCOST>(); }, "GOLDCOST",
       R"({"ActionType":10,"type":null,"subtype":null,"num":null,"original":null,"remain":null,"level":"7","blevel":"1"})"},
      {[] { return std::make_unique<GOODSCOST>(220001, 1, 2, 5, 3); }, "GOODSCOST",
       R"({"ActionType":11,"id":"220001","type":"1","subtype":null,"num":"2","original":"5","remain":"3","level":"7","blevel":"1"})"},
      {[] { return std::make_unique<COLLECTIONRES>(3, 5000000000LL, 6000000000LL); }, "COLLECTIONRES",
       R"({"ActionType":15,"type":"3","num":"5000000000","total":"6000000000","level":"7","blevel":"1"})"},
      {[] { return std::make_unique<ALIANCEOPTION>(2, 77); }, "ALIANCEOPTION",
       R"({"ActionType":16,"option":"2","aid":"77","level":"7","blevel":"1"})"},
      {[] { return std::make_unique<RPGMAP>(1, 3, 302); }, "RPGMAP",
       R"({"ActionType":17,"option":"1","chapid":"3","levid":"302","level":"7","blevel":"1"})"},
      {[] { return std::make_unique<TRAINSOLDIERS>(101, 50, true); }, "TRAINSOLDIERS",
       R"({"ActionType":18,"sid":"101","snum":"50","type":"1","level":"7","blevel":"1"})"},
      {[] { return std::make_unique<RESEARCH>(2001, 4, 0); }, "RESEARCH",
       R"({"ActionType":19,"techid":"2001","techlev":"4","state":"0","level":"7","blevel":"1"})"},
      {[] { return std::make_unique<UNLOCKAREA>(5, 1002); }, "UNLOCKAREA",
       R"({"ActionType":14,"id":"5","campaignid":"1002","level":"7","blevel":"1"})"},
      {[] { return std::make_unique<CPointInfoAction>("Monster"); }, "WorldPoint",
       R"({"ActionType":22,"pointType":"Monster","level":"7","blevel":"1"})"},
      {[] { return std::make_unique<FINISHDOWNLOAD>(); }, "FINISHDOWNLOAD",
       R"({"ActionType":21,"level":"7","blevel":"1"})"},
  };
  for (const auto& c : cases) {
    const auto action = c.make();
    // The name is checked against the action number and not the class: CPointInfoAction is posted
    // as "WorldPoint".
    EXPECT_EQ(EmBiActionName(action->ActionType()), c.step);
    EXPECT_EQ(action->ToJson(), c.json) << c.step;
  }
}

// This record alone writes the key as "actiontype", so code reading the text cannot rely on one
// spelling.
TEST(BiActionTest, TheTutorialStepKeepsItsNameWhileItsTextIsLowerCase) {
  SetCommander(2);
  const TUTORIAL step(1000, 3);
  EXPECT_EQ(EmBiActionName(step.ActionType()), "TUTORIAL");
  EXPECT_EQ(step.ToJson(), R"({"actiontype":6,"id":"1000","operator":"3","level":"2","blevel":"1"})");
}

TEST(BiActionTest, LevelsAreNullBeforeTheCommanderAndTheCitadelsOnceBuilt) {
  // The citadel already has level 4, yet "blevel" stays null: without a commander neither level is
  // written.
  SetCitadel(4);
  EXPECT_EQ(LOGIN().ToJson(), R"({"ActionType":2,"level":null,"blevel":null})");
  // Without an argument, "after" is one more than the citadel's level. With no level available it
  // counts from zero and gives "1"; below, level 4 gives "5".
  EXPECT_EQ(BLEVELUP().ToJson(), R"({"ActionType":9,"after":"1","level":null,"blevel":null})");

  SetCommander(9);
  EXPECT_EQ(LOGIN().ToJson(), R"({"ActionType":2,"level":"9","blevel":"4"})");
  EXPECT_EQ(BLEVELUP().ToJson(), R"({"ActionType":9,"after":"5","level":"9","blevel":"4"})");
  // A level passed in is used as it is, without adding one.
  EXPECT_EQ(BLEVELUP(8).after, "8");
  EXPECT_EQ(LEVELUP(10).ToJson(), R"({"ActionType":8,"after":"10","level":"9","blevel":"4"})");
}

TEST(BiActionTest, NamesCoverTheWholeListAndNumbersOutsideIt) {
  EXPECT_EQ(EmBiActionName(EmBiAction::None), "None");
  EXPECT_EQ(EmBiActionName(EmBiAction::TASKCOMPLETE), "TASKCOMPLETE");
  // 23 has no name in the list, so the number itself is returned as text instead of an empty name.
  EXPECT_EQ(EmBiActionName(static_cast<EmBiAction>(23)), "23");
}

}  // namespace
