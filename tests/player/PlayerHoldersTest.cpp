/*
 * Feeds hand-built server records to the static holders of lord, states, profile, alliance coin
 * and rewards, then checks what each one stored and which events it raised. The holders keep their
 * data for the whole process, so a test either brings its holder to a known start, by a login
 * reply or an UpdateData call, or counts on nothing having written to it before. Subscribers are
 * added ahead of the calls under test, and their counters tell a silent update from a reported
 * one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AdjustSdkUtil.h"
#include "core/ClientConfig.h"
#include "core/GlobalData.h"
#include "net/proto/response.pb.h"
#include "platform/android/Attribution.h"
#include "platform/engine/Paths.h"
#include "player/CRewardManage.h"
#include "player/CRoleInfo.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "player/CUserStateManage.h"
#include "player/UserVipInfoManager.h"
#include "tests/support/TestPaths.h"

namespace {

response::UserGeneral Lord(int level) {
  response::UserGeneral general;
  general.set_heroid(7);
  general.set_level(level);
  return general;
}
// endTime is a moment in server seconds, not a duration; the callers pass the current time plus or
// minus an offset.
response::UserState State(int effectId, int endTime) {
  response::UserState state;
  state.set_effectid(effectId);
  state.set_endtime(endTime);
  return state;
}

class LordTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetPackagedFolder((testsupport::BinaryDir() / "packaged").string());
    // The reload has to follow the folder change, or the event tokens would be looked up in
    // settings read from elsewhere.
    ClientConfig::Reload();
    android::Attribution::SetCurrent(attribution);
  }
  // The current attribution is process-wide, so it is taken back here; otherwise later tests would
  // go on reporting to this recorder.
  void TearDown() override { android::Attribution::SetCurrent(nullptr); }
  std::vector<std::string> Tokens() const {
    std::vector<std::string> tokens;
    for (const auto& event : attribution->events) tokens.push_back(event.token);
    return tokens;
  }
  std::shared_ptr<android::RecordingAttribution> attribution =
      std::make_shared<android::RecordingAttribution>();
};

TEST_F(LordTest, ALevelRisePostsLevelUpAndEveryPushAboveAMilestoneReportsIt) {
  const std::string above3 = AdjustSdkUtil::EventToken(AdjustSdkUtil::kLevelAbove3EventSetting);
  const std::string above5 = AdjustSdkUtil::EventToken(AdjustSdkUtil::kLevelAbove5EventSetting);
  ASSERT_FALSE(above3.empty());
  std::vector<int> levelUps;
  int raised = 0;
  auto posted = CUserGeneralManage::LevelUpPosted().Add([&](int level) { levelUps.push_back(level); });
  auto changed = CUserGeneralManage::UserGeneralCallBack().Add([&] { ++raised; });

  // A reply without a lord clears the record, so the next push has no earlier level to compare
  // with: level 4 is stored but does not count as a rise.
  CUserGeneralManage::LoginReceive(response::LoginResponse());  // no lord record
  EXPECT_FALSE(CUserGeneralManage::UserGeneral());
  EXPECT_EQ(CUserGeneralManage::GeneralHeroIcon(), "");
  CUserGeneralManage::OnReceiveUserGeneral(Lord(4));  // the first after it: no LEVELUP
  EXPECT_TRUE(levelUps.empty());
  EXPECT_FALSE(CUserGeneralManage::IsUpLevel());
  EXPECT_EQ(Tokens(), (std::vector{above3}));

  CUserGeneralManage::OnReceiveUserGeneral(Lord(4));  // same level: the event again, no LEVELUP
  EXPECT_TRUE(levelUps.empty());
  EXPECT_EQ(Tokens(), (std::vector{above3, above3}));

  // From 4 to 6 is a rise, posted with the new level. 6 lies above both 3 and 5, so this one push
  // adds two tokens to the two from the earlier pushes.
  CUserGeneralManage::OnReceiveUserGeneral(Lord(6));
  EXPECT_EQ(levelUps, (std::vector{6}));
  EXPECT_TRUE(CUserGeneralManage::IsUpLevel());
  EXPECT_EQ(Tokens(), (std::vector{above3, above3, above3, above5}));
  EXPECT_EQ(raised, 3);
  EXPECT_EQ(CUserGeneralManage::GeneralHeroIcon(), "Character_7");
}

TEST(CUserStateManage, ANewKindOfStateRaisesTheEventAKnownOneTakesItsNewTimesSilently) {
  int raised = 0;
  auto sub = CUserStateManage::UserStateCallBack().Add([&] { ++raised; });
  const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
  response::LoginResponse reply;
  *reply.add_userstatelist() = State(900000, now + 60);
  *reply.add_userstatelist() = State(5, now + 10);
  CUserStateManage::LoginReceive(reply);
  EXPECT_EQ(raised, 2);  // every state of a login is new
  EXPECT_TRUE(CUserStateManage::ShieldRunning());

  CUserStateManage::OnReceiveState(State(900000, now + 3600));  // the shield extended
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(CUserStateManage::GetState(StateType::Shield)->UserState()->endtime(), now + 3600);
  EXPECT_EQ(CUserStateManage::GetAllState().size(), 2u);
  // The login gave 900000 and then 5, so 5 is in front; the later push for 900000 took the new end
  // time without moving that state forward.
  EXPECT_EQ(CUserStateManage::GetAllState().front()->EffectID(), 5);  // newest first

  CUserStateManage::RemoveState(5);
  CUserStateManage::RemoveState(5);  // gone: nothing
  EXPECT_EQ(raised, 3);
  EXPECT_EQ(CUserStateManage::GetState(5), nullptr);

  CUserStateManage::OnReceiveState(State(900000, now - 5));  // expired
  EXPECT_FALSE(CUserStateManage::ShieldRunning());
  CUserStateManage::ClearAllStateList();
  // Only the clear adds to the 3 from before; the expired push for the known shield raised
  // nothing.
  EXPECT_EQ(raised, 4);
  EXPECT_TRUE(CUserStateManage::GetAllState().empty());

  CUserStateManage::LoginReceive(reply);  // the reconnection login refills from the pool
  EXPECT_EQ(CUserStateManage::GetAllState().size(), 2u);
  // now + 60 comes from the login reply; a reused entry still showing its old record would give
  // now - 5.
  EXPECT_EQ(CUserStateManage::GetState(StateType::Shield)->UserState()->endtime(), now + 60);
}

TEST(CUserStateManage, ShieldLeftTimeCountsFromTheServerTime) {
  EXPECT_EQ(CUserStateManage::ShieldLeftTime(0), -1);
  EXPECT_EQ(CUserStateManage::ShieldLeftTime(-4), -1);
  GlobalData::ServerDeltaTime() = 3600;  // the server is an hour ahead of the device
  // The end time is computed after the offset is set, so it is in server time. Measured by the
  // device clock it would be about 3660 seconds away, not 60.
  const double inAMinute = static_cast<double>(GlobalData::GetServerTimeSecond() + 60);
  EXPECT_NEAR(CUserStateManage::ShieldLeftTime(inAMinute), 60, 1.5);
  EXPECT_LT(CUserStateManage::ShieldLeftTime(inAMinute - 120), 0);
  EXPECT_GT(CUserStateManage::ShieldLeftTime(1e12), 0);  // beyond the int range: far ahead
}

TEST(CUserProfile, TheVipPushSetsTheProfilesVipAndRaisesTheChangeOnce) {
  response::UserProfile profile;
  profile.set_name("Ada");
  // Stored before the subscription, so that this update is not counted in raised.
  CUserProfile::UpdateData(profile);
  int raised = 0;
  auto sub = CUserProfile::UserProfileChange().Add([&] { ++raised; });
  response::UserVipInfo vip;
  vip.set_viplevel(3);
  vip.set_vippoint(4500);
  UserVipInfoManager::OnRecvVipInfo(vip);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(CUserProfile::m_userProfile().viplevel(), 3);
  EXPECT_EQ(CUserProfile::m_userProfile().vippoints(), 4500);
  EXPECT_EQ(CUserProfile::UserName(), "Ada");
  EXPECT_EQ(UserVipInfoManager::VipInfo()->record.vippoint(), 4500);
}

// The push carries another name and no flag. A copy of the whole record would turn "Ada" into
// "other" and the flag 4 into the default 0, which the last two checks would catch.
TEST(CUserProfile, TheZombieAttackPushTakesOnlyItsEndTime) {
  response::UserProfile profile;
  profile.set_name("Ada");
  profile.set_nationalflag(4);
  CUserProfile::UpdateData(profile);
  int zombie = 0, changed = 0;
  auto a = CUserProfile::ZombieAtkEndTimeChange().Add([&] { ++zombie; });
  auto b = CUserProfile::UserProfileChange().Add([&] { ++changed; });
  response::UserProfile push;
  push.set_zombieatkendtime(1800000000);
  push.set_name("other");
  CUserProfile::OnReceiveUserProfile_zombieAtkEndTime(push);
  EXPECT_EQ(zombie, 1);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(CUserProfile::m_userProfile().zombieatkendtime(), 1800000000);
  EXPECT_EQ(CUserProfile::UserName(), "Ada");
  EXPECT_EQ(CUserProfile::UserNationFlag(), 4);
}

TEST(CRoleInfo, WritingTheAllianceCoinRaisesItsChange) {
  // Counts on an untouched holder: a test that set the coin earlier in the same process would
  // break this.
  EXPECT_EQ(CRoleInfo::AllianceCoin(), 0);
  std::vector<int64_t> seen;
  auto sub = CRoleInfo::AllianceChange().Add([&](int64_t value) { seen.push_back(value); });
  CRoleInfo::SetAllianceCoin(250);
  EXPECT_EQ(CRoleInfo::AllianceCoin(), 250);
  EXPECT_EQ(seen, (std::vector<int64_t>{250}));
}

TEST(CRewardManage, APendingRewardPerTypeTheLatestWins) {
  std::vector<int> raised;
  auto sub = CRewardManage::RewardCallBack().Add([&](int type) { raised.push_back(type); });
  response::RewardInfo first, second, box;
  first.set_type(1);
  first.set_exp(10);
  second.set_type(1);
  second.set_exp(20);
  box.set_type(2);
  CRewardManage::OnReceiveReward(first);
  CRewardManage::OnReceiveReward(second);
  CRewardManage::OnReceiveReward(box);
  EXPECT_EQ(raised, (std::vector{1, 1, 2}));
  ASSERT_NE(CRewardManage::GetRewardInfo(1), nullptr);
  // The second record of type 1 replaced the first, so exp is 20, neither 10 nor the sum 30; the
  // event was still raised for both.
  EXPECT_EQ(CRewardManage::GetRewardInfo(1)->exp(), 20);
  CRewardManage::ClearRewardInfo(1);
  CRewardManage::ClearRewardInfo(1);  // none left: harmless
  CRewardManage::ClearRewardInfo(0);
  EXPECT_EQ(CRewardManage::GetRewardInfo(1), nullptr);
  EXPECT_NE(CRewardManage::GetRewardInfo(2), nullptr);
}

}  // namespace
