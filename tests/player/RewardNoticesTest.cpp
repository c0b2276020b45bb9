// Reward notices over the fake game server: a building-upgrade reward opens the headquarters
// award window once and closing it clears the reward; other kinds wait; the lord's level-up
// flag opens its window; the award window's rows; and the fly-in targets with their bounce.
#include <algorithm>
#include <memory>
#include <string>

#include "city/ViewCastleUpAward.h"
#include "net/TCPGameServerCmds.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/AwardResTarget.h"
#include "player/CRewardManage.h"
#include "player/CUserGeneralManage.h"
#include "player/RewardManage.h"
#include "player/ViewLordUpAward.h"
#include "quest/ViewResMove.h"
#include "tests/net/LoginFixture.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"

namespace {

using namespace logintest;

// Drives the notices by pushing reward packets through the fake server, then reads two results:
// the record CRewardManage keeps for the reward's type and the window held by the UI registry. The
// login fixture logs in and shows RewardManage before a test begins, and a push waits for its
// record before any window is read. The fly-in tests need neither login nor server: they put
// targets under a bare UI root and invoke ViewResMove's event directly.
constexpr int kRewardPush = 10004;

response::RewardInfo Reward(int type, int64_t wood, int64_t stone = 0) {
  response::RewardInfo reward;
  reward.set_type(type);
  reward.mutable_resource()->set_wood(wood);
  reward.mutable_resource()->set_stone(stone);
  return reward;
}

class RewardNoticesTest : public testing::Test, public LoginFixture {
 protected:
  // Asked from SetUp rather than a constructor, so a derived fixture's override already takes
  // effect.
  virtual bool WithHeadquarters() const { return true; }
  void SetUp() override {
    auto reply = SampleReply();
    if (WithHeadquarters()) {
      auto* citadel = reply.add_buildings();
      citadel->set_position(2);
      citadel->set_itemid(100003);  // the headquarters at level 4
      citadel->set_level(4);
    }
    // The packet is built from the reply here, so the citadel has to be added before this line.
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    ASSERT_TRUE(LogIn());
    RewardManage::ShowRewardManage();
    Frame();
  }
  engine::Ref<ViewCastleUpAward> AwardWindow() const {
    return registry->GetUINode<ViewCastleUpAward>(UIMANAGE_MUTEX::UIMANAGE_ViewCastleUpAward);
  }
  // A window that was never opened and one that is registered but inactive both count as not
  // shown.
  bool AwardShown() const {
    auto window = AwardWindow();
    return window && window->gameObject().activeSelf();
  }
  // Waits for a record of the reward's type, not for this very reward. An older record of the same
  // type would satisfy the wait, so a test pushing one type twice has to clear the first in
  // between.
  bool PushReward(const response::RewardInfo& reward) {
    server.Push(ServerPacket::Of(kRewardPush, reward));
    const bool kept = StepUntil([&] { return CRewardManage::GetRewardInfo(reward.type()) != nullptr; });
    Frame();  // a window opened by the push starts
    return kept;
  }
  // The texts of "IconCountLabel" of the window's rows, in order.
  std::vector<std::string> RowCounts() const {
    // The window must exist. A row without that label is skipped, while a row whose label is empty
    // adds "", so the result can be shorter than itemTrList.
    std::vector<std::string> out;
    for (const auto& row : AwardWindow()->itemTrList)
      if (auto label = TsTools::FindChildCom<widgets::UILabel>(row, "IconCountLabel"))
        out.push_back(label->text());
    return out;
  }
};

TEST_F(RewardNoticesTest, ABuildingUpgradeRewardOpensItsWindowOnceAndClosingClearsIt) {
  auto reward = Reward(1, 500);
  reward.mutable_resource()->set_food(-3);  // nothing to show
  reward.mutable_resource()->set_gold(20);
  auto* item = reward.add_itemlist();
  item->set_itemid(200001);
  item->set_itemcount(2);
  reward.add_itemlist()->set_itemid(999999);  // no item row: left out
  ASSERT_TRUE(PushReward(reward));
  ASSERT_TRUE(AwardShown());
  auto window = AwardWindow();
  // The login reply has the headquarters at level 4, and the label reads one higher, padded to two
  // digits.
  EXPECT_EQ(window->m_levelLabel->text(), "05");
  EXPECT_EQ(RowCounts(), (std::vector<std::string>{"+500", "+20", ""}));  // wood, diamonds, the item
  // Only wood and gold count as resources here, while itemTrList also holds the row of item
  // 200001: 2 + 1 = 3. Stone at 0 gets no row, just as the negative food gets none.
  EXPECT_EQ(window->rewardResList.size(), 2u);
  ASSERT_EQ(window->itemTrList.size(), 3u);
  EXPECT_EQ(TsTools::FindChildCom<widgets::UISprite>(window->itemTrList[0], "IconSprite")->spriteName(),
            "mutou");
  EXPECT_EQ(TsTools::FindChildCom<widgets::UISprite>(window->itemTrList[1], "IconSprite")->spriteName(),
            "zuanshi");
  // An item's amount stands in CountLabel with an "X", which is why its IconCountLabel gave ""
  // above.
  EXPECT_EQ(TsTools::FindChildCom<widgets::UILabel>(window->itemTrList[2], "CountLabel")->text(), "X2");

  ASSERT_TRUE(widgets::TouchDriver::Click(window->transform(), "ViewCastleUpAward/Btn_Close"));
  Frame();
  EXPECT_EQ(CRewardManage::GetRewardInfo(1), nullptr);
  EXPECT_FALSE(AwardShown());
  Settle();
  EXPECT_FALSE(AwardShown());  // no second window
}

TEST_F(RewardNoticesTest, TheNextShowingShowsOnlyItsOwnRewards) {
  ASSERT_TRUE(PushReward(Reward(1, 500)));
  ASSERT_TRUE(AwardShown());
  // Closing also clears the kept reward, so the next push waits for a new record of type 1.
  AwardWindow()->Close();
  Frame();
  // 3,000,000,000 is above the 32-bit signed maximum of 2,147,483,647, so a narrowing on the way
  // to the label would change the text. Wood at 0 must leave no row behind.
  ASSERT_TRUE(PushReward(Reward(1, 0, 3000000000)));
  ASSERT_TRUE(AwardShown());
  EXPECT_EQ(RowCounts(), (std::vector<std::string>{"+3000000000"}));  // the whole 64-bit amount
  // A new reward while the window is still open replaces what it shows.
  ViewCastleUpAward::ShowViewCastleUpAward(Reward(1, 9), {});
  // No frame runs between the call and this check, so the rows have to be rebuilt within the call
  // itself.
  EXPECT_EQ(RowCounts(), (std::vector<std::string>{"+9"}));
}

TEST_F(RewardNoticesTest, AnOpenBoxRewardWaitsAndOpensNothing) {
  ASSERT_TRUE(PushReward(Reward(2, 500)));
  Settle();
  EXPECT_FALSE(AwardShown());
  EXPECT_NE(CRewardManage::GetRewardInfo(2), nullptr);
}

TEST_F(RewardNoticesTest, ARewardKeptWhileHiddenOpensWhenTheWindowComesBack) {
  // Hidden before the push, so that the reward arrives while RewardManage is not showing.
  RewardManage::CloseRewardManage();
  Frame();
  ASSERT_TRUE(PushReward(Reward(1, 500)));
  Settle();
  EXPECT_FALSE(AwardShown());
  RewardManage::ShowRewardManage();
  Frame();
  EXPECT_TRUE(AwardShown());
}

TEST_F(RewardNoticesTest, HidingTheAwardWindowThroughTheRegistryReportsNothing) {
  ASSERT_TRUE(PushReward(Reward(1, 500)));
  // Unlike the window's own Close, this static call only hides it: the record of type 1 stays.
  ViewCastleUpAward::CloseViewCastleUpAward();
  Frame();
  EXPECT_FALSE(AwardShown());
  EXPECT_NE(CRewardManage::GetRewardInfo(1), nullptr);
}

class NoHeadquartersTest : public RewardNoticesTest {
 protected:
  bool WithHeadquarters() const override { return false; }
};

// Opens the window directly, without a pushed reward, since only the level label matters here.
TEST_F(NoHeadquartersTest, TheLevelIsEmpty) {
  ViewCastleUpAward::ShowViewCastleUpAward(Reward(1, 500), {});
  Frame();
  ASSERT_TRUE(AwardShown());
  EXPECT_EQ(AwardWindow()->m_levelLabel->text(), "");
}

TEST_F(RewardNoticesTest, ALordLevelRiseRaisedWhileHiddenOpensItsWindowOnTheNextShowing) {
  RewardManage::CloseRewardManage();
  Frame();
  response::UserGeneral general;
  general.set_level(2);
  CUserGeneralManage::UserGeneral() = general;
  CUserGeneralManage::IsUpLevel() = true;
  RewardManage::ShowRewardManage();
  Frame();
  // Showing the manager uses the flag up, so the same rise is not announced by a later showing.
  EXPECT_FALSE(CUserGeneralManage::IsUpLevel());
  auto lord = registry->GetUINode<ViewLordUpAward>(UIMANAGE_MUTEX::UIMANAGE_ViewLordUpAward);
  ASSERT_TRUE(lord);
  EXPECT_TRUE(lord->gameObject().activeSelf());
}

// ---- fly-in targets ------------------------------------------------------------------------

class AwardTargetTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  AwardTargetTest() { StartUIRoot(); }
  // The component is added and given its type before the object's active state is set, so a hidden
  // target is one that was switched off after it was set up.
  engine::Ref<AwardResTarget> Target(AwardType type, bool active = true) {
    auto object = engine::GameObject::Create("Target");
    object->transform().SetParent(&root->transform(), false);
    auto target = object->AddComponent<AwardResTarget>();
    target->awardType = type;
    object->SetActive(active);
    return target;
  }
  // The callback runs inside Invoke, so the count is complete when the call returns.
  int Answers(AwardType type) {
    int count = 0;
    ViewResMove::GetAwardResTarget().Invoke(type, [&](engine::Transform&) { ++count; });
    return count;
  }
};

TEST_F(AwardTargetTest, EveryShownTargetOfTheKindAnswers) {
  Target(AwardType::WOOD);
  Target(AwardType::WOOD);
  Target(AwardType::WOOD, false);
  Target(AwardType::NONE);
  Target(AwardType::GOLD);
  // Three wood targets exist, but the hidden one stays silent.
  EXPECT_EQ(Answers(AwardType::WOOD), 2);
  // A shown target of kind NONE exists, yet asking for NONE reaches nobody. ITEM has no target at
  // all.
  EXPECT_EQ(Answers(AwardType::NONE), 0);
  EXPECT_EQ(Answers(AwardType::ITEM), 0);
  ViewResMove::GetAwardResTarget().Invoke(AwardType::WOOD, {});  // no callback: no answer
}

TEST_F(AwardTargetTest, TheBounceSwingsAndSettlesBackToItsSize) {
  auto target = Target(AwardType::WOOD);
  auto& tr = target->transform();
  target->Spring();
  EXPECT_EQ(tr.localScale(), glm::vec3(1.0f));  // the first step swings by 0 degrees
  float largest = 1.0f;
  for (int i = 0; i < 10; ++i) {
    Frame();
    largest = std::max(largest, tr.localScale().x);
  }
  // The peak has to be a visible swing, above 1.1, without passing 1.3 times the size.
  EXPECT_GT(largest, 1.1f);
  EXPECT_LE(largest, 1.3f);
  target->Spring();  // a second bounce beside the first
  for (int i = 0; i < 40; ++i) Frame();
  // The comparison is exact: after two overlapping bounces the scale must be put back to 1, not
  // merely come near it.
  EXPECT_EQ(tr.localScale(), glm::vec3(1.0f));

  auto hidden = Target(AwardType::WOOD, false);
  // A bounce asked of an inactive target must not leave it at a changed size.
  hidden->Spring();
  Frame();
  EXPECT_EQ(hidden->transform().localScale(), glm::vec3(1.0f));
}

}  // namespace
