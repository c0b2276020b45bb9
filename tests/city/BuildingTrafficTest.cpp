/*
 * Runs building requests through the client's building store against a fake server that keeps its
 * own copy of the same two positions. Each test sends a request, steps frames until the store
 * shows the working state, then steps on until the finished record arrives. The building id
 * changes only with that last record, so state and id are checked separately. Toasts and the list
 * of changed positions show how often the player was told.
 */
#include <gtest/gtest.h>

#include "player/QueueListManage.h"
#include "tests/city/BuildingFixture.h"
#include "tests/support/BuildingAnswers.h"

namespace {

using namespace buildingtest;
using namespace std::chrono_literals;

// The requests against the fake server's building answers: the work starts as a queue, and its
// end brings the building's new record.
class BuildingTrafficTest : public testing::Test, public BuildingFixture {
 protected:
  void SetUp() override {
    // Position 2 starts as Barracks level 5 (offset 4 from level 1) and position 3 as an empty
    // place; the answers below must start from the same two records.
    ASSERT_TRUE(LogInWith({Record(2, kBarracks1 + 4), Record(3, 0)}));
    ViewMessagePanel::Show();
    // Dropped last, so the counts in the tests hold only changes made by their own requests.
    changedPositions.clear();
  }
  static int IdAt(int position) { return CBuildingManage::SearchBuilding(position)->m_buildID; }
  static int StateAt(int position) { return CBuildingManage::SearchBuilding(position)->GetBuildingState(); }

  support::BuildingAnswers answers{server, 300ms, {{2, kBarracks1 + 4}, {3, 0}}};
};

// Position 2 is reported twice, once for the start of the work and once for its end, while the
// toast comes a single time. Offset 5 from level 1 gives the "Lv 6" in its text.
TEST_F(BuildingTrafficTest, AnUpgradeRunsAsABuildingQueueAndItsEndRaisesTheLevelOnce) {
  CBuildingManage::Instance().SendBuildUp(Record(2, kBarracks1 + 5), false, 0);
  ASSERT_TRUE(StepUntil([] { return StateAt(2) == 2; }));
  EXPECT_EQ(IdAt(2), kBarracks1 + 4);
  ASSERT_TRUE(StepUntil(
      [] { return !QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding).empty(); }));
  const auto queue = QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding)[0];
  EXPECT_EQ(CBuildingManage::GetBuildState(queue->UserQueue()), BuildingState::BuildingState_Upgrade);
  EXPECT_TRUE(Toasts().empty());
  ASSERT_TRUE(StepUntil([] { return IdAt(2) == kBarracks1 + 5; }));
  Settle();
  EXPECT_EQ(StateAt(2), 0);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Barracks reached Lv 6"}));
  EXPECT_EQ(changedPositions, (std::vector<int>{2, 2}));
}

TEST_F(BuildingTrafficTest, FinishingAtOnceBringsTheNewLevelWithoutAQueue) {
  CBuildingManage::Instance().SendBuildUp(Record(2, kBarracks1 + 5), true, 12);
  ASSERT_TRUE(StepUntil([] { return IdAt(2) == kBarracks1 + 5; }));
  Settle();
  // One change instead of the two of a queued upgrade, since no working state comes first.
  EXPECT_EQ(changedPositions, (std::vector<int>{2}));
  EXPECT_TRUE(QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding).empty());
}

TEST_F(BuildingTrafficTest, ABuildingIsCreatedOnAnEmptyPositionAndAnotherRemoved) {
  CBuildingManage::Instance().SendBuildCreate(Record(3, kLumberYard1), false, 0);
  ASSERT_TRUE(StepUntil([] { return StateAt(3) == 1; }));
  EXPECT_EQ(IdAt(3), 0);
  ASSERT_TRUE(StepUntil([] { return IdAt(3) == kLumberYard1; }));
  CBuildingManage::Instance().SendBuildingRemove(Record(2, kBarracks1 + 4), 0, false);
  ASSERT_TRUE(StepUntil([] { return StateAt(2) == 3; }));
  EXPECT_EQ(IdAt(2), kBarracks1 + 4);
  ASSERT_NE(CBuildingManage::GetDeleteingBuild(), nullptr);
  ASSERT_TRUE(StepUntil([] { return IdAt(2) == 0; }));
  Settle();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Lumber Yard reached Lv 1"}));
  // The removed building can still be asked for after its place is empty.
  EXPECT_EQ(CBuildingManage::GetDeleteingBuild()->position(), 2);
}

}  // namespace
