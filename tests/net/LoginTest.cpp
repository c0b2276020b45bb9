#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "account/ViewLogin.h"
#include "army/CUserTrapManage.h"
#include "battle/ViewGetPathInLevelItem.h"
#include "city/CBuildingManage.h"
#include "city/CScienceManage.h"
#include "city/CUserWallManage.h"
#include "city/CityAreaManager.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/ViewCityBattleResult.h"
#include "core/ManagerScene.h"
#include "core/PushSdkUtil.h"
#include "hero/CMaterialManage.h"
#include "hero/CUserEquipmentManager.h"
#include "net/MessageHandlers.h"
#include "net/proto/fight.pb.h"
#include "platform/android/JavaBridge.h"
#include "player/CItemManage.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "player/CUserStateManage.h"
#include "player/ProductBufferManage.h"
#include "player/QueueListManage.h"
#include "player/QyrPayCon.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "quest/CMissionManage.h"
#include "quest/TutorialManage.h"
#include "social/MurelSdkUtil.h"
#include "social/QyrChatController.h"
#include "ui/UIHooks.h"

namespace {

using namespace logintest;
using Network::PlayerNetwork;
using testing::ElementsAre;

class LoginTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override { server.ReplyTo(1, ServerPacket::Of(1, SampleReply())); }
};

// ============================================================================================
// [SECTION] The login request
// ============================================================================================

TEST_F(LoginTest, TheRequestCarriesTheDeviceAccountAndClientFields) {
  GlobalData::Uuid() = "account-42";
  GlobalData::NativeFlagCode() = 1;
  GlobalData::IsNewAccount() = true;
  PushSdkUtil::token() = "push-token-1";
  ASSERT_TRUE(LogIn());

  const auto requests = Packets(1);
  ASSERT_EQ(requests.size(), 1u);
  const auto login = Decode<request::LoginReq>(requests[0]);
  EXPECT_EQ(login.appversion(), "1.0.0.0");
  EXPECT_EQ(login.deviceid(), "engine-device-1");  // the desktop bridge has no device id of its own
  EXPECT_EQ(login.gaid(), "engine-device-1");
  EXPECT_EQ(login.deviceinfo(), "noInfo");
  EXPECT_EQ(login.lang(), "EN");
  EXPECT_EQ(login.packagename(), "package1.0");
  EXPECT_EQ(login.pf(), "");  // this platform has no platform name
  EXPECT_FALSE(login.has_pfid());
  EXPECT_EQ(login.uuid(), "account-42");
  EXPECT_EQ(login.nationalflag(), 1);
  EXPECT_TRUE(login.isnew());
  EXPECT_EQ(login.pushtoken(), "push-token-1");
  EXPECT_FALSE(login.has_uid());
  EXPECT_FALSE(login.has_referrer());
  EXPECT_FALSE(GlobalData::IsNewAccount());
}

TEST_F(LoginTest, ANewAccountIsSentOnceAndAStoredBindingReplacesThePlatform) {
  GlobalData::IsNewAccount() = true;
  ASSERT_TRUE(LogIn());
  Global::GetTcpClient().Disconnect();
  GlobalData::pfName() = "google";
  GlobalData::pfId() = "g-77";
  ASSERT_TRUE(LogIn());

  const auto requests = Packets(1);
  ASSERT_EQ(requests.size(), 2u);
  const auto first = Decode<request::LoginReq>(requests[0]);
  const auto second = Decode<request::LoginReq>(requests[1]);
  EXPECT_TRUE(first.isnew());
  EXPECT_EQ(first.pf(), "");
  EXPECT_FALSE(second.isnew());
  EXPECT_EQ(second.pf(), "google");
  EXPECT_EQ(second.pfid(), "g-77");
  EXPECT_FALSE(second.has_pushtoken());  // no token known
}

TEST_F(LoginTest, TheDeviceIdOfTheJavaSideIsSent) {
  auto java = std::make_shared<android::RecordingJavaBridge>();
  java->Answer(android::RecordingJavaBridge::kActivity, "QyrGetDeviceUid", std::string("java-device-9"));
  java->Answer("android.provider.Settings$Secure", "getString", std::string("android-id-3"));
  android::JavaBridge::SetCurrent(java);
  GlobalData::m_DeviceID().clear();  // read first now (the fixture's login window read it already)
  GlobalData::m_GaidId().clear();
  ASSERT_TRUE(LogIn());
  android::JavaBridge::SetCurrent(nullptr);
  const auto login = Decode<request::LoginReq>(Packets(1).at(0));
  EXPECT_EQ(login.deviceid(), "java-device-9");
  EXPECT_EQ(login.gaid(), "android-id-3");
}

// ============================================================================================
// [SECTION] The login reply
// ============================================================================================

TEST_F(LoginTest, TheReplySetsThePlayerStateAndSendsPushAndTokenThenPings) {
  response::LoginResponse reply = SampleReply();
  const int32_t serverNow = static_cast<int32_t>(std::time(nullptr)) + 3600;
  reply.set_servertime(serverNow);
  reply.add_exechangelist()->set_id(77);
  server.ReplyTo(1, ServerPacket::Of(1, reply));
  ASSERT_TRUE(LogIn());

  EXPECT_NEAR(GlobalData::ServerDeltaTime(), 3600, 5);
  EXPECT_NEAR(static_cast<double>(QyrChatController::UserLoginTime()), serverNow, 5);
  ASSERT_TRUE(GlobalData::m_userInfo());
  EXPECT_EQ(GlobalData::m_userInfo()->userID(), 880001);
  EXPECT_TRUE(network->finishLogin);
  ASSERT_TRUE(GlobalData::Resource());
  EXPECT_EQ(GlobalData::Resource()->food(), 12000);
  EXPECT_EQ(GlobalData::Resource()->gold(), 50);
  ASSERT_EQ(GlobalData::LstArmy().size(), 1u);
  EXPECT_EQ(GlobalData::LstArmy()[0].freecount(), 250);
  const RoleInfo& role = *GlobalData::RoleData();
  EXPECT_EQ(role.X, 120);
  EXPECT_EQ(role.Y, 342);
  EXPECT_EQ(role.ServerLine, 7);
  EXPECT_EQ(role.Diamond, 50);
  EXPECT_EQ(role.Might.power(), 4321);
  EXPECT_EQ(role.Energy.actionenergy(), 30);
  EXPECT_EQ(role.MovePower.actionenergy(), 12);
  EXPECT_EQ(role.PveLevelMax, std::vector<int>{3});
  ASSERT_EQ(role.QyrPayConer.m_ExchangeInforList.size(), 1u);  // the player's purchase offers
  EXPECT_EQ(role.QyrPayConer.m_ExchangeInforList[0].id(), 77);

  // After the login request: "push" as 500, then the token list as 507.
  EXPECT_THAT(Commands(), ElementsAre(1, 500, 507));
  EXPECT_EQ(Decode<std::string>(Packets(500).at(0)), "push");
  const auto tokens = Decode<request::StringParamList>(Packets(507).at(0));
  EXPECT_THAT(tokens.params(), ElementsAre("", ""));

  Frame(2.1);  // more than the ping interval
  ASSERT_TRUE(server.WaitForReceived(4));
  const auto pings = Packets(0);
  ASSERT_EQ(pings.size(), 1u);
  EXPECT_EQ(pings[0].Text(), "ping");
}

TEST_F(LoginTest, AServerTimeOfZeroLeavesTheOffsetAndWithoutAKingdomTheLineIsOne) {
  response::LoginResponse reply = SampleReply();
  reply.clear_kingdom();
  server.ReplyTo(1, ServerPacket::Of(1, reply));
  GlobalData::ServerDeltaTime() = -77;
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(GlobalData::ServerDeltaTime(), -77);
  EXPECT_EQ(GlobalData::RoleData()->ServerLine, 1);
}

// The login reply's steps, in the order they must run, each with the function it runs.
struct ExpectedStep {
  const char* name;
  std::function<bool(const Network::LoginStep&)> runs;
};

template <class F>
ExpectedStep Step(const char* name, F* function) {
  return {name, [function](const Network::LoginStep& step) { return step.Runs(function); }};
}

std::vector<ExpectedStep> LoginOrder() {
  return {
      Step("PlayerNetwork::LoginServerTime", &PlayerNetwork::LoginServerTime),
      Step("QyrChatController::LoginReceiveTime", &QyrChatController::LoginReceiveTime),
      Step("PlayerNetwork::LoginFinished", &PlayerNetwork::LoginFinished),
      Step("UserInfo::LoginReceive", &UserInfo::LoginReceive),
      Step("ProductBufferManage::LoginReceive", &ProductBufferManage::LoginReceive),
      Step("PlayerNetwork::LoginArmiesAndResources", &PlayerNetwork::LoginArmiesAndResources),
      Step("RoleInfo::LoginReceive", &RoleInfo::LoginReceive),
      Step("CityAreaManager::LoginReceive", &CityAreaManager::LoginReceive),
      Step("CBuildingManage::LoginReceive", &CBuildingManage::LoginReceive),
      Step("QueueListManage::LoginReceive", &QueueListManage::LoginReceive),
      Step("CScienceManage::LoginReceive", &CScienceManage::LoginReceive),
      Step("CItemManage::LoginReceive", &CItemManage::LoginReceive),
      Step("CUserStateManage::LoginReceive", &CUserStateManage::LoginReceive),
      Step("CUserWallManage::LoginReceive", &CUserWallManage::LoginReceive),
      Step("CUserTrapManage::LoginReceive", &CUserTrapManage::LoginReceive),
      Step("CUserProfile::LoginReceive", &CUserProfile::LoginReceive),
      Step("CUserGeneralManage::LoginReceive", &CUserGeneralManage::LoginReceive),
      Step("CUserEquipmentManager::LoginReceive", &CUserEquipmentManager::LoginReceive),
      Step("CMaterialManage::LoginReceive", &CMaterialManage::LoginReceive),
      Step("CMissionManage::LoginReceive", &CMissionManage::LoginReceive),
      Step("ViewGetPathInLevelItem::LoginReceive", &ViewGetPathInLevelItem::LoginReceive),
      Step("ProductBufferManage::LoginRefreshResource", &ProductBufferManage::LoginRefreshResource),
      Step("QyrChatController::LoginStartChat", &QyrChatController::LoginStartChat),
      Step("TutorialManage::LoginReceive", &TutorialManage::LoginReceive),
      Step("ViewLogin::LoginReceive", &ViewLogin::LoginReceive),
      Step("PlayerNetwork::LoginAskPushInfo", &PlayerNetwork::LoginAskPushInfo),
      Step("PlayerNetwork::LoginGoHome", &PlayerNetwork::LoginGoHome),
      Step("MurelSdkUtil::LoginReceive", &MurelSdkUtil::LoginReceive),
      Step("PlayerNetwork::LoginLocalNotifications", &PlayerNetwork::LoginLocalNotifications),
      Step("PlayerNetwork::LoginReports", &PlayerNetwork::LoginReports),
      Step("PlayerNetwork::LoginSendPushToken", &PlayerNetwork::LoginSendPushToken),
      Step("QyrChatController::LoginSendPays", &QyrChatController::LoginSendPays),
  };
}

TEST_F(LoginTest, EveryStepRunsOnceInItsOrderOnTheFirstLoginAndOnAReconnect) {
  const std::vector<ExpectedStep> expected = LoginOrder();
  auto& steps = Network::MessageHandlers::LoginSteps();
  ASSERT_EQ(steps.size(), expected.size());
  std::vector<std::string> names;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].name, expected[i].name) << "step " << i;
    EXPECT_TRUE(expected[i].runs(steps[i])) << steps[i].name << " runs another function";
    names.push_back(expected[i].name);
  }

  // Each step's run, traced: the reply's own handler must run each once, in order.
  std::vector<std::string> ran;
  for (auto& step : steps)
    step.run = [&ran, name = step.name, run = step.run](response::LoginResponse& reply) {
      ran.push_back(name);
      run(reply);
    };
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(ran, names);
  ran.clear();
  Global::GetTcpClient().Disconnect();
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(ran, names);
}

TEST_F(LoginTest, TheManagersAreFilledFromTheReply) {
  std::vector<int> builtPositions;
  const auto token =
      CBuildingManage::BuildChangeCallBack().Add([&](int position) { builtPositions.push_back(position); });
  ASSERT_TRUE(LogIn());
  CBuildingManage::BuildChangeCallBack().Remove(token);
  EXPECT_EQ(builtPositions, std::vector<int>{1});
  EXPECT_EQ(CMissionManage::userQuestDic().size(), 1u);
  EXPECT_EQ(CityAreaManager::LstUserCityArea(), std::vector<int>{4});
  EXPECT_NE(QueueListManage::SearchQueueByID(9), nullptr);
  EXPECT_EQ(CItemManage::GetItemCount(200001), 3);
  EXPECT_EQ(CItemManage::SearchItemCell(3101), nullptr);  // no display row
  EXPECT_NE(CMaterialManage::GetMaterial(3101), nullptr);
  EXPECT_EQ(CUserProfile::UserName(), "Ada");
  EXPECT_TRUE(CUserEquipmentManager::GetAllEquip().empty());  // the reply holds no equipment
}

TEST_F(LoginTest, TheFirstLoginGoesHomeWithoutAndEveryLaterOneWithASceneChange) {
  struct Change {
    std::string map;
    EmSceneState state;
    bool changeScene;
  };
  std::vector<Change> changes;
  UIHooks::Current().LoadScene = [&](const std::string& map, EmSceneState state, bool change) {
    changes.push_back({map, state, change});
  };
  ASSERT_TRUE(LogIn());
  Global::GetTcpClient().Disconnect();
  ASSERT_TRUE(LogIn());
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].map, "Main");
  EXPECT_EQ(changes[0].state, EmSceneState::Castle);
  EXPECT_FALSE(changes[0].changeScene);
  EXPECT_TRUE(changes[1].changeScene);
}

TEST_F(LoginTest, ANewAccountSchedulesTheWelcomeNotifications) {
  response::LoginResponse reply = SampleReply(1000);
  reply.set_isregister(true);
  server.ReplyTo(1, ServerPacket::Of(1, reply));
  ASSERT_TRUE(LogIn());
  ASSERT_EQ(PushSdkUtil::m_LocalPushCache().size(), 3u);
  const PushData& first = PushSdkUtil::m_LocalPushCache().at("1001");
  EXPECT_EQ(first.message, "Your city needs you!");
  EXPECT_EQ(first.delaySecond, 2 * 3600);
  EXPECT_EQ(PushSdkUtil::m_LocalPushCache().at("1003").delaySecond, 24 * 3600);
}

TEST_F(LoginTest, TheServerTimeReplySetsTheOffset) {
  common::ItemSpec time;
  time.set_itemid(static_cast<int32_t>(std::time(nullptr)) - 600);
  server.ReplyTo(115, ServerPacket::Of(115, time));
  ASSERT_TRUE(LogIn());
  GlobalData::ServerDeltaTime() = 0;
  ASSERT_TRUE(Global::SendData(common::ItemSpec(), Network::TCPGameServerCmds::GET_SERVER_TIME));
  ASSERT_TRUE(StepUntil([&] { return GlobalData::ServerDeltaTime() < -500; }));
  EXPECT_NEAR(GlobalData::ServerDeltaTime(), -600, 5);
}

}  // namespace

namespace {

using namespace logintest;

class GlobalConnectionTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
  }
};

TEST_F(GlobalConnectionTest, AReplayIsAskedForOnceUntilItArrives) {
  Global::SendRequestReplay();
  Global::SendRequestReplay();
  Global::SendStrData("marker", 77);  // sent after any second request
  ASSERT_TRUE(StepUntil([&] { return !Packets(77).empty(); }));
  ASSERT_EQ(Packets(201).size(), 1u);
  EXPECT_EQ(Packets(201)[0].Text(), "replay");
  EXPECT_TRUE(CBaseAiCorpsManage::m_waitPlayerLoading());
}

TEST_F(GlobalConnectionTest, AReplayThatArrivesLetsTheNextRequestGoOut) {
  fight::FightReplayLog replay;
  replay.set_reportid(41);
  server.ReplyTo(201, ServerPacket::Of(201, replay));
  Global::SendRequestReplay();
  ASSERT_TRUE(StepUntil([&] { return ViewCityBattleResult::LastBattle().has_value(); }));
  EXPECT_FALSE(CBaseAiCorpsManage::m_waitPlayerLoading());
  Global::SendRequestReplay();
  ASSERT_TRUE(StepUntil([&] { return Packets(201).size() == 2; }));
}

TEST_F(GlobalConnectionTest, ShowMessageEndsTheLoginAndShowsTheTextOfError114) {
  Global::ShowMessage();
  EXPECT_FALSE(network->finishLogin);
  EXPECT_EQ(HudTexts(), std::vector<std::string>{"Login failed, please log in again"});
  Frame(2.1);  // no ping any more
  Frame();
  EXPECT_TRUE(Packets(0).empty());
}

}  // namespace
