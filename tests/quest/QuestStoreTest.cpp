// The quest store over the real loopback fake server: records and their merged change event, the
// filters' lists and counts, the local estimate of a building quest, the texts, the reward claim
// with its flying icons, and claims in flight.
#include <gtest/gtest.h>

#include "data/LanguageString.h"
#include "quest/QuestDataExtent.h"
#include "quest/QuestTypes.h"
#include "tests/quest/QuestFixture.h"
#include "ui/TsTools.h"

namespace {

using namespace questtest;

// Every test starts logged in with four quest rows, an empty record list from the login reply and
// missionEvents at 0, so each event counted later comes from the test's own updates.
class QuestStoreTest : public testing::Test, public QuestFixture {
 protected:
  void SetUp() override {
    // The arguments are id, order, recommended order and reward. Quest 3 has recommended order 0
    // and stays out of the recommended list; quest 4 has order 0 and no reward, so it can appear
    // only in the recommended list.
    SetQuestRows({QuestRow(1, 1, 1, 1), QuestRow(2, 2, 2, 2), QuestRow(3, 3, 0, 3), QuestRow(4, 0, 3)});
    ASSERT_TRUE(LogInWithQuests({}));
    // Lets a change event that the login may have scheduled fire before the counter is reset;
    // otherwise it could land in the middle of a test and be counted there.
    Run(0.3);
    missionEvents = 0;
  }
  // Frames of 50 ms for that long.
  void Run(double seconds) {
    // Repeated additions of 0.05 can end a hair below the target, which would add a frame. The
    // tolerance prevents that: Run(0.3) gives exactly six frames and Run(0.5) ten.
    for (double passed = 0; passed < seconds - 1e-9; passed += 0.05) Frame(0.05);
  }
  // Keeps the order of the list, so comparing the result checks the sorting as well as the
  // contents.
  std::vector<int> Ids(const MissionFiltration::QuestList& list) {
    std::vector<int> ids;
    for (const auto& row : list) ids.push_back(row->id);
    return ids;
  }
  std::shared_ptr<QuestClientData> Row(int id) {
    return TableTool<QuestClientData>::GetTableDataRow(TableType::QuestClientData, id);
  }
};

// Three updates of one quest: a new record raises an event, the same state and amount raise none,
// and amount 1 to 2 raises the second although the state stays 3. Each wait outlasts the merge
// delay, so events cannot hide in one another.
TEST_F(QuestStoreTest, AnUpdateEqualInStateAndAmountRaisesNothingAChangedAmountOneEvent) {
  CMissionManage::UpdateMission(QuestRecord(1, 3, 1));
  Run(0.3);
  EXPECT_EQ(missionEvents, 1);
  CMissionManage::UpdateMission(QuestRecord(1, 3, 1));
  Run(0.3);
  EXPECT_EQ(missionEvents, 1);
  CMissionManage::UpdateMission(QuestRecord(1, 3, 2));
  Run(0.3);
  EXPECT_EQ(missionEvents, 2);
  EXPECT_EQ(CMissionManage::GetUserQuest(1)->amount(), 2);
  EXPECT_EQ(CMissionManage::GetMissionState(1), 3);
  // A quest without a record reads as state 0, the same value as a record whose state is 0.
  EXPECT_EQ(CMissionManage::GetMissionState(99), 0);
}

TEST_F(QuestStoreTest, UpdatesWithinTheDelayRaiseOneEventAndUpdatesFurtherApartOneEach) {
  CMissionManage::UpdateMission(QuestRecord(1, 3, 1));
  Frame(0.05);
  CMissionManage::UpdateMission(QuestRecord(2, 3, 1));
  Frame(0.05);
  CMissionManage::UpdateMission(QuestRecord(3, 3, 1));
  EXPECT_EQ(missionEvents, 0);  // nothing before the delay
  Run(0.5);
  EXPECT_EQ(missionEvents, 1);

  missionEvents = 0;
  // Quests 1 and 2 are stored with state 3 by now, so they must change to state 1 here: an equal
  // record would raise nothing.
  CMissionManage::UpdateMission(QuestRecord(1, 1, 1));
  Run(0.3);
  CMissionManage::UpdateMission(QuestRecord(2, 1, 1));
  Run(0.3);
  EXPECT_EQ(missionEvents, 2);
}

// The handler is called directly with a reply that has no quest list. The record stored before
// must be gone, and emptying the store must not raise a change event.
TEST_F(QuestStoreTest, TheLoginReplyRefillsTheStoreAndWithoutAListLeavesItEmptyAndQuiet) {
  CMissionManage::UpdateMission(QuestRecord(1, 3, 1));
  Run(0.3);
  missionEvents = 0;
  CMissionManage::LoginReceive(response::LoginResponse());
  Run(0.3);
  EXPECT_TRUE(CMissionManage::userQuestDic().empty());
  EXPECT_EQ(missionEvents, 0);
}

TEST_F(QuestStoreTest, ThePushStoresItsRecord) {
  server.Push(ServerPacket::Of(kQuestPush, QuestRecord(2, 1, 4)));
  // The push travels over the loopback connection, so its record is there only after some frames.
  // Until then quest 2 reads as 0, which makes state 1 proof of its arrival.
  ASSERT_TRUE(StepUntil([] { return CMissionManage::GetMissionState(2) == 1; }));
  EXPECT_EQ(CMissionManage::GetUserQuest(2)->amount(), 4);
}

TEST_F(QuestStoreTest, TheFiltersListByOrderCountTheCompleteAndDropTheClaimedFromBothLists) {
  // Quest 4 has order 0: it is never listed, complete or not.
  CMissionManage::UpdateMission(QuestRecord(4, 1));
  // Quests 2 and 3 are complete along with quest 4, yet the count below is 2, because quest 4 is
  // not in the ordered list.
  CMissionManage::UpdateMission(QuestRecord(2, 1));
  CMissionManage::UpdateMission(QuestRecord(3, 1));
  EXPECT_EQ(Ids(MissionFiltration::GetData()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(MissionFiltration::CompleteCount(), 2);
  EXPECT_TRUE(MissionFiltration::HasComplete());
  EXPECT_EQ(MissionFiltration::CompleteQuestData()->id, 3);  // the largest order first
  // Quest 1 has the lowest recommended order, 1, and no record yet.
  EXPECT_EQ(MissionFiltration::HighestPriorityQuestData()->id, 1);

  // Claiming quest 1 takes it out of both lists. The recommended list keeps quest 4 despite its
  // order 0, since it goes by the recommended order: quest 2 has 2 and quest 4 has 3.
  CMissionManage::UpdateMission(QuestRecord(1, 2));
  EXPECT_EQ(Ids(MissionFiltration::GetData()), (std::vector<int>{2, 3}));
  EXPECT_EQ(Ids(MissionFiltration::GetRecommendList()), (std::vector<int>{2, 4}));
  // Every recommended quest left is complete or claimed: none has the highest priority.
  EXPECT_EQ(MissionFiltration::HighestPriorityQuestData(), nullptr);
  int count = 0;
  EXPECT_TRUE(MissionFiltration::HasCompleteMission(count));
  EXPECT_EQ(count, 2);
}

TEST_F(QuestStoreTest, TheFiltersFollowRecordsChangedAddedAndClearedBetweenTheirWalks) {
  // GetData is called for its walk over the records and its list is dropped; the reads follow it.
  // Both quest lookups are dereferenced, so each use needs at least one complete quest and one
  // quest of highest priority.
  const auto walk = [](int complete, int first, int highest) {
    MissionFiltration::GetData();
    EXPECT_EQ(MissionFiltration::CompleteCount(), complete);
    EXPECT_EQ(MissionFiltration::CompleteQuestData()->id, first);
    EXPECT_EQ(MissionFiltration::HighestPriorityQuestData()->id, highest);
  };
  CMissionManage::UpdateMission(QuestRecord(1, 1));
  CMissionManage::UpdateMission(QuestRecord(2, 3));
  // Quest 1 is complete and quest 2 is in state 3, so both are passed over for the highest
  // priority and quest 4, which has no record, is next.
  walk(1, 1, 4);
  CMissionManage::UpdateMission(QuestRecord(1, 0));  // the same records, changed
  CMissionManage::UpdateMission(QuestRecord(2, 1));
  // Quest 1 is back at state 0 and leads again, while quest 2 is now the one complete quest. A
  // result remembered from the walk before would still give 1 and 4.
  walk(1, 2, 1);
  CMissionManage::UpdateMission(QuestRecord(3, 1));  // a new one
  // Quests 2 and 3 are both complete; quest 3 comes first with the larger order, 3 against 2.
  walk(2, 3, 1);
  // Clearing also drops quest 2's complete state. If it survived, the count after quest 3 is
  // stored again would be 2 instead of 1.
  CMissionManage::Clear();
  CMissionManage::UpdateMission(QuestRecord(3, 1));
  walk(1, 3, 1);
}

// In the ordered list quests 5, 7 and 9 share order 1 and go by id, then comes quest 6 with order
// 2. The recommended list ignores that order: quest 7 has recommended order 1, and 5, 6 and 9
// share 2 and go by id.
TEST_F(QuestStoreTest, EqualOrdersAreSortedByQuestId) {
  SetQuestRows({QuestRow(9, 1, 2), QuestRow(5, 1, 2), QuestRow(7, 1, 1), QuestRow(6, 2, 2)});
  EXPECT_EQ(Ids(MissionFiltration::GetData()), (std::vector<int>{5, 7, 9, 6}));
  EXPECT_EQ(Ids(MissionFiltration::GetRecommendList()), (std::vector<int>{7, 5, 6, 9}));
}

TEST_F(QuestStoreTest, ABuildLevelQuestIsOnGoingWhileItsTypeUpgradesWhateverTheLevel) {
  // Headquarters to level 10: the player's headquarters is at level 4.
  const auto quest = QuestRow(20, 1, 1, 0, 1, static_cast<int>(MissionType::BuildLevel), kHeadquarters1, 10);
  // There is no record for quest 20, so the state is estimated from the buildings. Nothing is
  // upgrading, which gives 0.
  EXPECT_EQ(QuestDataExtent::GetMissionState(*quest), 0);
  ASSERT_TRUE(Pushed(Record(1, kHeadquarters1 + 3, 2, 0)));  // upgrading to level 5
  EXPECT_EQ(QuestDataExtent::GetMissionState(*quest), 3);
  // The upgrade has ended at level 5. The estimate returns to 0, so it follows the running upgrade
  // and not the progress towards level 10.
  ASSERT_TRUE(Pushed(Record(1, kHeadquarters1 + 4, 0, 0)));
  EXPECT_EQ(QuestDataExtent::GetMissionState(*quest), 0);
  // The server's state wins over the estimate; a missing building row gives None.
  CMissionManage::UpdateMission(QuestRecord(20, 1));
  EXPECT_EQ(QuestDataExtent::GetMissionState(*quest), 1);
  const auto noRow = QuestRow(21, 1, 1, 0, 1, static_cast<int>(MissionType::BuildLevel), kHeadquarters1, 90);
  // The headquarters upgrades again, so a 0 for the quest to level 90 comes from its missing
  // building row and not from an idle building.
  ASSERT_TRUE(Pushed(Record(1, kHeadquarters1 + 4, 2, 0)));
  EXPECT_EQ(QuestDataExtent::GetMissionState(*noRow), 0);
}

TEST_F(QuestStoreTest, TextsFollowTheTypeAndTheCategory) {
  // Only the US column is filled; the expected texts below come from it.
  auto text = [](const std::string& key, const std::string& value) {
    auto row = std::make_shared<TextData>();
    row->id = key;
    row->US = value;
    return row;
  };
  testsupport::SetTableRows(
      TableDefine::text,
      std::vector{text("quest_build", "Upgrade {0} to {1}"), text("quest_hero", "Get {0} heroes of {1}"),
                  text("quest_ui_005", "Main"), text("quest_ui_010", "Other")});
  const auto build =
      QuestRow(30, 1, 1, 0, 1, static_cast<int>(MissionType::BuildLevel), kHeadquarters1, 5, "quest_build");
  // For this quest type {0} becomes the name of the building type in para1 and {1} the level in
  // para2, here 5.
  EXPECT_EQ(QuestDataExtent::Descript(*build), "Upgrade Headquarters to Lv.5");
  const auto quality = QuestRow(31, 1, 1, 0, 6, 53, 4, 2, "quest_hero");
  EXPECT_EQ(QuestDataExtent::Descript(*quality), "Get {0} heroes of {1}");  // unformatted
  EXPECT_EQ(QuestDataExtent::MissionTitle(*build), "Main");
  EXPECT_EQ(QuestDataExtent::MissionTitle(*quality), "Other");
  // Category 7 has no title text, so the title is empty.
  EXPECT_EQ(QuestDataExtent::MissionTitle(*QuestRow(32, 1, 1, 0, 7)), "");
}

// Reward 1 holds 100 wood and items 200001 and 200002 in amounts 2 and 5. That makes one wood icon
// and two item icons: the amounts do not multiply them. Its exp is 0, so the EXP target receives
// nothing.
TEST_F(QuestStoreTest, ARewardFliesOneIconPerKindWithAnAmountAndOnePerItem) {
  Target(AwardType::WOOD);
  Target(AwardType::ITEM);
  Target(AwardType::EXP);
  CMissionManage::ShowClientReward(1, &root->transform(), nullptr);  // 100 wood, two items
  EXPECT_EQ(FlyingKinds(), (std::map<AwardType, int>{{AwardType::WOOD, 1}, {AwardType::ITEM, 2}}));
  const auto flying = Flying();
  const auto item = std::find_if(flying.begin(), flying.end(),
                                 [](const auto& m) { return m->m_AwardType == AwardType::ITEM; });
  // The iterator is dereferenced next, so the test must stop here if no item icon flies.
  ASSERT_NE(item, flying.end());
  const auto& icon = (*item)->transform();
  // The first item icon belongs to item 200001, whose row has icon item_a and quality 3. The
  // quality names both the frame sprite, 3, and the background, 3_bg.
  EXPECT_EQ(TsTools::FindChildCom<widgets::UISprite>(&icon, "Icon")->spriteName(), "item_a");
  EXPECT_EQ(TsTools::FindChildCom<widgets::UISprite>(&icon, "Quality")->spriteName(), "3");
  EXPECT_EQ(TsTools::FindChildCom<widgets::UISprite>(&icon, "Bg")->spriteName(), "3_bg");
  const auto wood = std::find_if(flying.begin(), flying.end(),
                                 [](const auto& m) { return m->m_AwardType == AwardType::WOOD; });
  EXPECT_EQ(TsTools::FindChildCom<widgets::UISprite>(&(*wood)->transform(), "Icon")->spriteName(), "mutou");
}

// Of three wood targets two stay enabled. The expected vector also fixes the order: the icons come
// in the order in which the targets were made.
TEST_F(QuestStoreTest, EachEnabledTargetOfTheKindGetsItsOwnIcon) {
  const auto first = Target(AwardType::WOOD);
  const auto second = Target(AwardType::WOOD);
  Target(AwardType::WOOD)->gameObject().SetActive(false);  // a hidden target asks for nothing
  ViewResMove::ShowViewResMove();
  ASSERT_TRUE(ViewResMove::Instance());
  // The last argument is the item id; the calls for kinds other than ITEM pass -1.
  ViewResMove::Instance()->ShowRes(AwardType::WOOD, &root->transform(), -1);
  std::vector<engine::Transform*> targets;
  for (const auto& move : Flying()) targets.push_back(move->m_toTr.Get());
  EXPECT_EQ(targets, (std::vector<engine::Transform*>{&first->transform(), &second->transform()}));
}

TEST_F(QuestStoreTest, NothingFliesWithoutAmountsTargetsRowsOrIcons) {
  // With this target enabled, the item cases below can fail only for want of a reward row or an
  // item row.
  Target(AwardType::ITEM);
  CMissionManage::ShowClientReward(2, &root->transform(), nullptr);   // everything 0
  CMissionManage::ShowClientReward(99, &root->transform(), nullptr);  // no row
  ASSERT_TRUE(ViewResMove::Instance());
  ViewResMove::Instance()->ShowRes(AwardType::WOOD, &root->transform(), -1);   // no wood target
  ViewResMove::Instance()->ShowRes(AwardType::ITEM, &root->transform(), 777);  // no item row
  Target(AwardType::NONE);
  ViewResMove::Instance()->ShowRes(AwardType::NONE, &root->transform(), -1);  // no icon of its own
  EXPECT_TRUE(Flying().empty());
  // An entry that is not a number stops the items there.
  CMissionManage::ShowClientReward(4, &root->transform(), nullptr);
  EXPECT_EQ(FlyingKinds(), (std::map<AwardType, int>{{AwardType::ITEM, 1}}));
}

// The reward row supplies the 50 exp, and the power comes from the quest row passed as the last
// argument. The icon test for reward 1 passes null there.
TEST_F(QuestStoreTest, TheQuestsPowerFliesWithItsReward) {
  Target(AwardType::POWER);
  Target(AwardType::EXP);
  auto quest = Row(3);
  quest->power = 40;
  CMissionManage::ShowClientReward(3, &root->transform(), quest.get());
  EXPECT_EQ(FlyingKinds(), (std::map<AwardType, int>{{AwardType::EXP, 1}, {AwardType::POWER, 1}}));
}

TEST_F(QuestStoreTest, AClaimStoresTheRecordOfItsReplyAndFliesTheReward) {
  support::QuestAnswers answers(server);
  Target(AwardType::WOOD);
  CMissionManage::UpdateMission(QuestRecord(1, 1));
  // The claim only sends a request. The state becomes 2 and the icons fly when the reply is
  // handled during a later frame.
  ASSERT_TRUE(CMissionManage::SendReceiveAward(*Row(1), &root->transform()));
  EXPECT_EQ(CMissionManage::GetMissionState(1), 1);  // nothing changes before the reply
  ASSERT_TRUE(StepUntil([] { return CMissionManage::GetMissionState(1) == 2; }));
  // The request carries the quest id in its item id field.
  EXPECT_EQ(Decode<request::ItemReq>(Packets(kClaim).back()).item().itemid(), 1);
  EXPECT_EQ(FlyingKinds()[AwardType::WOOD], 1);
  EXPECT_EQ(Ids(MissionFiltration::GetData()), (std::vector<int>{2, 3}));
}

// Quest 1 has no record here and the first claim is sent all the same; the second is turned down
// only because the first still waits.
TEST_F(QuestStoreTest, AQuestIsNotClaimedAgainWhileItsClaimWaits) {
  support::QuestAnswers answers(server);
  // No frame runs between the two: the first claim's reply cannot have been handled.
  EXPECT_TRUE(CMissionManage::SendReceiveAward(*Row(1), &root->transform()));
  EXPECT_TRUE(CMissionManage::ClaimInFlight(1));
  EXPECT_FALSE(CMissionManage::SendReceiveAward(*Row(1), &root->transform()));
  ASSERT_TRUE(StepUntil([] { return CMissionManage::GetMissionState(1) == 2; }));
  // Gives a second request the chance to reach the server before the packets are counted.
  Settle();
  EXPECT_EQ(Packets(kClaim).size(), 1u);
}

// Reward 1 has wood and reward 3 only exp, so the kind of an icon tells which claim it belongs to.
// Reward 1's items fly nowhere, as there is no ITEM target.
TEST_F(QuestStoreTest, TwoClaimsInFlightEachFlyTheirOwnRewardFromTheirOwnCell) {
  support::QuestAnswers answers(server);
  Target(AwardType::WOOD);
  Target(AwardType::EXP);
  auto cellOne = engine::GameObject::Create("CellOne");
  auto cellThree = engine::GameObject::Create("CellThree");
  EXPECT_TRUE(CMissionManage::SendReceiveAward(*Row(1), &cellOne->transform()));
  EXPECT_TRUE(CMissionManage::SendReceiveAward(*Row(3), &cellThree->transform()));
  ASSERT_TRUE(StepUntil(
      [] { return CMissionManage::GetMissionState(1) == 2 && CMissionManage::GetMissionState(3) == 2; }));
  std::map<AwardType, std::string> from;
  // Each icon remembers the transform it started from. One shared start for all claims would give
  // both kinds the same cell name.
  for (const auto& move : Flying()) from[move->m_AwardType] = move->m_fromTr->gameObject().name();
  EXPECT_EQ(from,
            (std::map<AwardType, std::string>{{AwardType::WOOD, "CellOne"}, {AwardType::EXP, "CellThree"}}));
  EXPECT_FALSE(CMissionManage::ClaimInFlight(1));
  EXPECT_FALSE(CMissionManage::ClaimInFlight(3));
}

TEST_F(QuestStoreTest, ARefusedClaimChangesNothingAndTheQuestCanBeClaimedAgain) {
  // The third argument lists the quests whose claims the server refuses, here quest 1.
  support::QuestAnswers answers(server, {}, {1});
  Target(AwardType::WOOD);
  CMissionManage::UpdateMission(QuestRecord(1, 1));
  ASSERT_TRUE(Sent(kClaim, [&] { CMissionManage::SendReceiveAward(*Row(1), &root->transform()); }));
  // A refusal must also end the wait. If the quest stayed in flight, the last claim of this test
  // would return false.
  ASSERT_TRUE(StepUntil([] { return !CMissionManage::ClaimInFlight(1); }));
  Settle();
  EXPECT_EQ(CMissionManage::GetMissionState(1), 1);
  EXPECT_TRUE(Flying().empty());
  EXPECT_TRUE(CMissionManage::SendReceiveAward(*Row(1), &root->transform()));
}

}  // namespace
