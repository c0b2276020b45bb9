#include <gtest/gtest.h>

#include <string>

#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/GlobalData.h"
#include "data/BuildingId.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/UILabel.h"
#include "player/CUserProfile.h"
#include "player/UserInfo.h"
#include "quest/ViewComingZ.h"
#include "quest/ViewComingZInfo.h"
#include "quest/ViewZombieTouch.h"
#include "tests/net/LoginFixture.h"
#include "ui/UINodeManager.h"

namespace {

using namespace logintest;

constexpr int kClaim = 902;
constexpr int kRewardId = 3900011;

class ComingZTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    response::IdResp reward;
    reward.set_id(kRewardId);
    server.ReplyTo(kClaim, ServerPacket::Of(kClaim, reward));
    ASSERT_TRUE(LogIn());
    engine::SettingsStore::DeleteKey(ViewComingZ::WorkedKey);
    engine::SettingsStore::DeleteKey(GradeKey());
  }
  void TearDown() override { engine::SettingsStore::DeleteKey(GradeKey()); }

  static std::string GradeKey() {
    const auto& user = GlobalData::m_userInfo();
    return std::to_string(user ? user->userID() : 0) + "_GameGrade";
  }
  static void SetTower(int level) {
    response::UserBuilding tower;
    tower.set_position(1);
    tower.set_itemid(BuildingId::Of(CObjectType_ObservationTower, level));
    CBuildingManage::UpdateAddBuilding(tower);
  }
  static void SetEnd(int64_t secondsFromNow) {
    CUserProfile::m_userProfile().set_zombieatkendtime(
        secondsFromNow == 0 ? 0 : GlobalData::GetServerTimeSecond() + secondsFromNow);
  }
  // The event object as the home-city scene places it: a collider and its three points.
  engine::Ref<ViewComingZ> Place() {
    auto holder = engine::GameObject::Create("ViewComingZ");
    holder->SetActive(false);
    holder->AddComponent<engine::BoxCollider>();
    for (const char* point : {"From", "To", "Back"})
      engine::GameObject::Create(point)->transform().SetParent(&holder->transform(), false);
    auto event = holder->AddComponent<ViewComingZ>();
    holder->SetActive(true);
    Frame();
    return event;
  }
};

TEST_F(ComingZTest, AnEndTimeOfZeroOrPastShowsNothingAndCannotClaim) {
  SetTower(3);
  for (int64_t end : {int64_t{0}, int64_t{-60}}) {
    SetEnd(end);
    auto event = Place();
    EXPECT_FALSE(event->_collider->enabled()) << end;
    EXPECT_FALSE(ViewComingZ::CanClaim()) << end;
    Settle();
    EXPECT_FALSE(event->_comingZ) << end;
  }
}

TEST_F(ComingZTest, CanClaimNeedsTheTowerAtTheTargetLevelAndTimeLeft) {
  SetEnd(3600);
  EXPECT_FALSE(ViewComingZ::CanClaim());  // no tower
  SetTower(2);
  EXPECT_FALSE(ViewComingZ::CanClaim());
  SetTower(3);
  EXPECT_TRUE(ViewComingZ::CanClaim());
}

TEST_F(ComingZTest, ALowTowerOpensThePopupWithBothLevelsAndClaimsNothing) {
  SetTower(2);
  SetEnd(3600);
  auto event = Place();
  event->OnClick();
  Frame();
  auto popup =
      UINodeManager::Instance()->GetUINode<ViewZombieTouch>(UIMANAGE_MUTEX::UIMANAGE_ViewZombieTouch);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->_currentPower && popup->_targetPower);
  EXPECT_EQ(popup->_currentPower->text(), "2");
  EXPECT_EQ(popup->_targetPower->text(), "3");
  Settle();
  EXPECT_TRUE(Packets(kClaim).empty());
  EXPECT_FALSE(event->_claiming);
}

TEST_F(ComingZTest, TheTowerAtLevelThreeBringsTheTruckAndOneClaimHoweverManyTaps) {
  SetTower(3);
  SetEnd(3600);
  auto event = Place();
  ASSERT_TRUE(event->_collider->enabled());
  event->OnClick();
  event->OnClick();
  ASSERT_TRUE(StepUntil([&] { return !Packets(kClaim).empty(); }));
  event->OnClick();
  Settle();
  EXPECT_EQ(Packets(kClaim).size(), 1u);
  EXPECT_TRUE(StepUntil([&] { return !event->_comingZ && !event->_comingTruck && !event->_comingZInfo; }));
  EXPECT_TRUE(event->_claiming);
}

TEST_F(ComingZTest, TheRatingPromptKeyIsSetOncePerPlayer) {
  SetTower(3);
  SetEnd(3600);
  auto event = Place();
  event->OnClick();
  ASSERT_TRUE(StepUntil([&] { return !Packets(kClaim).empty(); }));
  EXPECT_TRUE(StepUntil([&] { return engine::SettingsStore::GetInt(GradeKey()) == 1; }));
}

TEST_F(ComingZTest, UnderOneSecondLeftEverythingVanishesAndTheObjectTurnsOff) {
  SetTower(3);
  SetEnd(3600);
  auto event = Place();
  CUserProfile::m_userProfile().set_zombieatkendtime(GlobalData::GetServerTimeSecond());  // under 1 s left
  Frame();
  EXPECT_FALSE(event->gameObject().activeSelf());
  EXPECT_FALSE(event->_comingZ);
  EXPECT_FALSE(event->_comingZInfo);
}

}  // namespace
