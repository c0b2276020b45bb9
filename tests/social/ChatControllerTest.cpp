// The chat controller's side of the chat plug-in: the deliveries of lines, the sends, the
// offline time, and the plug-in stand-in's echo.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "net/proto/alliance.pb.h"
#include "platform/android/ChatStandIn.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/WallClock.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "tests/ui/UIFixture.h"

namespace {

using android::ChatStandIn;
using Call = android::RecordingJavaBridge::Call;
using Line = ChatStandIn::Line;

Line Say(std::string id, std::string name, std::string text) {
  return {std::move(id), std::move(name), std::move(text), "", 0};
}

// A line put into a list directly, without a delivery, so no notification is raised. Only the text
// is set, as Texts compares nothing else.
DataModel::QyrWorldChatJson Held(std::string text) {
  DataModel::QyrWorldChatJson line;
  line.Message = std::move(text);
  return line;
}

std::string Lines(const std::vector<Line>& lines) {
  return ChatStandIn::ToJson(lines, 1, 1'800'000'000);
}

std::vector<std::string> Texts(const QyrChatController::ChatLines& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(line.Message);
  return out;
}

class ChatControllerTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    android::JavaBridge::SetCurrent(java);
    chat = MakeController();
    // The subscription is kept in the fixture, and the count covers the fixture's own controller
    // only, not those made later by MakeController.
    notified = chat->GetChatStringCallBack.Add([this] { ++notifications; });
  }
  void TearDown() override {
    // Bridge, alliance and clock are shared by the whole program; left as they are, the next test
    // would start inside an alliance or with a stopped clock.
    android::JavaBridge::SetCurrent(nullptr);
    GlobalData::RoleData()->my_AllianceUserInfo.reset();
    engine::WallClock::Unpin();
  }
  // Settings are read when a controller is set up, so tests that change one make a fresh
  // controller to see it.
  static engine::Ref<QyrChatController> MakeController() {
    return engine::GameObject::Create("QyrChatController")->AddComponent<QyrChatController>();
  }
  // Changes only the player's own data, which the controller looks at before it sends to an
  // alliance. The plug-in learns nothing from this and has to be told separately through
  // UpDataAllianceInfo.
  static void JoinAlliance(int id) {
    alliance::AllianceInfo info;
    info.set_allianceid(id);
    info.set_rank(3);
    GlobalData::RoleData()->my_AllianceUserInfo = std::make_shared<alliance::AllianceInfo>(info);
  }
  std::vector<Call> CallsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const Call& call : java->calls())
      if (call.method == method) out.push_back(call);
    return out;
  }
  static Call Activity(std::string method, std::vector<android::JavaValue> args = {}) {
    return {std::string(android::RecordingJavaBridge::kActivity), std::move(method), std::move(args)};
  }

  std::shared_ptr<android::RecordingJavaBridge> java = std::make_shared<android::RecordingJavaBridge>();
  engine::Ref<QyrChatController> chat;
  int notifications = 0;
  engine::Subscription notified;
};

TEST_F(ChatControllerTest, AFullWorldDeliveryKeepsTheUnblockedLinesInOrderAndNotifiesOnce) {
  chat->UpdateBlackList({2002});
  chat->ReceiveNewData(Lines({Say("9", "Old", "before")}));
  // The first delivery has already notified once, so the count starts again. Its line "before"
  // must be gone afterwards, because a full delivery replaces the list.
  notifications = 0;
  chat->ReceiveChatData(
      Lines({Say("2001", "Ann", "one"), Say("2002", "Blocked", "two"), Say("2003", "Cid", "three")}));
  EXPECT_EQ(Texts(chat->All_World_ChatData), (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(notifications, 1);
}

TEST_F(ChatControllerTest, DeliveriesThatAreEmptyOrUnreadableAndLinesWithoutASenderNumber) {
  struct Case {
    const char* name;
    void (QyrChatController::*receive)(const std::string&);
    std::string text;
    bool alliance;  // the delivery is of the alliance list
    std::vector<std::string> kept;
    int raised;  // change notifications
  };
  // The middle sender, "x7", is no number; that line alone is dropped and its neighbours stay in
  // order.
  const std::string good = Lines({Say("1", "A", "a"), Say("x7", "B", "b"), Say("3", "C", "c")});
  // Full deliveries replace the list and new ones add to it, so the same text leaves "a", "c" in
  // one case and "kept", "a", "c" in the other. An empty full alliance list empties the list and
  // notifies, while an empty world delivery changes nothing. Text that cannot be read as lines,
  // including the valid JSON "[1]", leaves the list alone and raises no notification.
  const Case cases[] = {
      {"empty full world list", &QyrChatController::ReceiveChatData, "", false, {"kept"}, 0},
      {"empty new world lines", &QyrChatController::ReceiveNewData, "", false, {"kept"}, 0},
      {"empty full alliance list", &QyrChatController::ReceiveClanChatData, "", true, {}, 1},
      {"unreadable full world list", &QyrChatController::ReceiveChatData, "[{\"ID\":", false, {"kept"}, 0},
      {"unreadable full alliance list", &QyrChatController::ReceiveClanChatData, "[1]", true, {"kept"}, 0},
      {"unreadable new alliance lines",
       &QyrChatController::ReceiveNewAllianceData,
       "nope",
       true,
       {"kept"},
       0},
      {"a sender that is no number, full", &QyrChatController::ReceiveChatData, good, false, {"a", "c"}, 1},
      {"a sender that is no number, new",
       &QyrChatController::ReceiveNewAllianceData,
       good,
       true,
       {"kept", "a", "c"},
       1},
      {"system lines",
       &QyrChatController::ReceiveSystemData,
       Lines({Say("5", "S", "sys")}),
       false,
       {"kept", "sys"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chat->All_World_ChatData.clear();
    chat->All_Aliance_ChatData.clear();
    (c.alliance ? chat->All_Aliance_ChatData : chat->All_World_ChatData).push_back(Held("kept"));
    // Reset for each case, because the controller and its counter live through the whole loop.
    notifications = 0;
    ((*chat).*c.receive)(c.text);
    EXPECT_EQ(Texts(c.alliance ? chat->All_Aliance_ChatData : chat->All_World_ChatData), c.kept);
    EXPECT_EQ(notifications, c.raised);
  }
}

TEST_F(ChatControllerTest, EachListKeepsItsNewestLinesUpToTheSetting) {
  // Set after the fixture's controller was made, so that one keeps the default and only the one
  // made next is bounded to 3.
  engine::SettingsStore::SetInt(QyrChatController::kMaxLinesKey, 3);
  auto bounded = MakeController();
  EXPECT_EQ(chat->MaxLines, QyrChatController::kDefaultMaxLines);  // read when set up
  for (const char* text : {"1", "2", "3", "4"}) bounded->ReceiveNewData(Lines({Say("1", "A", text)}));
  // The bound also holds inside a single delivery: of four lines at once the oldest, "a", is
  // dropped, just as "1" is when the lines come one by one.
  bounded->ReceiveClanChatData(
      Lines({Say("1", "A", "a"), Say("1", "A", "b"), Say("1", "A", "c"), Say("1", "A", "d")}));
  EXPECT_EQ(Texts(bounded->All_World_ChatData), (std::vector<std::string>{"2", "3", "4"}));
  EXPECT_EQ(Texts(bounded->All_Aliance_ChatData), (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(ChatControllerTest, SystemLinesGoToTheAllianceOnlyInOneAndOnlySystemLinesCarryTheTag) {
  // The second argument chooses the channel: false sends to the alliance, true to the world.
  // Outside an alliance, sends and fetches for it must not reach the plug-in at all.
  chat->SendSysTemString("4_Bob", false);
  chat->SendAliacneMessage("hello");
  chat->GetAlicneMessageDate();
  EXPECT_TRUE(CallsOf("QyrSendAllianceMessage").empty());
  EXPECT_TRUE(CallsOf("QyrGetAllianceMeesage").empty());

  JoinAlliance(77);
  chat->SendSysTemString("4_Bob", false);
  // The tag marks system lines, so it is taken off the front of a player's text, and repeatedly:
  // with two tags before "4_Eve", removing just one would still leave a line that passes for a
  // system line.
  chat->SendAliacneMessage("@234586129_@234586129_4_Eve");  // a player's text that looks like one
  chat->SendSysTemString("0_Ann", true);
  chat->QyrSendChatMessage("@234586129_1_Eve");
  EXPECT_EQ(CallsOf("QyrSendAllianceMessage"),
            (std::vector<Call>{Activity("QyrSendAllianceMessage", {"77", "@234586129_4_Bob"}),
                               Activity("QyrSendAllianceMessage", {"77", "4_Eve"})}));
  EXPECT_EQ(CallsOf("QyrSendMessage"), (std::vector<Call>{Activity("QyrSendMessage", {"@234586129_0_Ann"}),
                                                          Activity("QyrSendMessage", {"1_Eve"})}));
}

TEST_F(ChatControllerTest, FetchingAndLeavingTellThePlugIn) {
  JoinAlliance(77);
  java->Answer(android::RecordingJavaBridge::kActivity, "QyrGetChatMessage", std::string("fetched"));
  EXPECT_EQ(chat->GetChatData(), "fetched");
  chat->All_Aliance_ChatData.push_back(Held("old"));
  chat->QuiteAlliance();
  chat->UpdataPlayerInfo("allianceRank", "4");
  chat->StopSDK();
  EXPECT_TRUE(chat->All_Aliance_ChatData.empty());
  // The whole call list is compared, so order counts and making the controller must add no call.
  // GetChatData asks for the alliance's lines before the world's, and leaving is followed by an
  // update with an empty alliance id.
  EXPECT_EQ(
      java->calls(),
      (std::vector<Call>{Activity("QyrGetAllianceMeesage", {"77"}), Activity("QyrGetChatMessage"),
                         Activity("QuiteAlliance"), Activity("UpDataAllianceInfo", {"", "", "1", "0"}),
                         Activity("QyrUPdateUserINfor", {"allianceRank", "4"}), Activity("QyrStopSDK")}));
}

TEST_F(ChatControllerTest, PauseKeepsTheServerTimeResumeZeroAndANewStartReadsIt) {
  // The stopped clock keeps the server time read here equal to the one stored at the pause; a
  // running one could pass into the next second between them.
  engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'500)));
  const int64_t now = GlobalData::GetServerTimeSecond();
  eng.SetPaused(true);
  EXPECT_EQ(engine::SettingsStore::GetString(QyrChatController::kOfflineTimeKey), std::to_string(now));
  EXPECT_EQ(MakeController()->UserOfflineTime, now);  // a start after a pause without resume
  eng.SetPaused(false);
  EXPECT_EQ(engine::SettingsStore::GetString(QyrChatController::kOfflineTimeKey), "0");
  // Stored text that is no number is read as 0, the same as after a normal resume.
  engine::SettingsStore::SetString(QyrChatController::kOfflineTimeKey, "soon");
  EXPECT_EQ(MakeController()->UserOfflineTime, 0);
}

// The stand-in plug-in echoes the player's lines to the controller and delivers the fetches
// and other players' lines; an alliance channel reaches the player only inside it.
TEST_F(ChatControllerTest, ThePlugInStandInEchoesLinesAndDeliversItsChannels) {
  auto plugIn = std::make_shared<ChatStandIn>(java);
  android::JavaBridge::SetCurrent(plugIn);
  plugIn->CallActivity("QyrInitSdk", {"880001", "en", "0", "0", "0", "Ada"});
  chat->QyrSendChatMessage("hello world");
  plugIn->AddWorldLine(Say("2001", "Ann", "hi Ada"));
  // Added before the player has joined, so it must stay back for now; it comes first in the
  // alliance list once the player is inside.
  plugIn->AddAllianceLine(77, Say("2002", "Bob", "not yet"));
  Frame();
  EXPECT_EQ(Texts(chat->All_World_ChatData), (std::vector<std::string>{"hello world", "hi Ada"}));
  EXPECT_EQ(chat->All_World_ChatData.front().ID, "880001");
  EXPECT_EQ(chat->All_World_ChatData.front().Name, "Ada");
  EXPECT_TRUE(chat->All_Aliance_ChatData.empty());

  JoinAlliance(77);
  // Needed besides JoinAlliance: that lets the controller send, and this opens channel 77 in the
  // plug-in and supplies the "NW" and 3 found on the echoed line.
  chat->UpDataAllianceInfo("77", "NW", "3", "0");
  chat->SendSysTemString("0_Ada", false);
  // Fetching again must not double the lines already held, and the unreadable delivery after it
  // must not disturb them, so the world list still has two.
  chat->GetChatData();
  plugIn->SendRaw("ReceiveNewData", "not a list");
  Frame();
  EXPECT_EQ(Texts(chat->All_Aliance_ChatData), (std::vector<std::string>{"not yet", "@234586129_0_Ada"}));
  EXPECT_EQ(chat->All_Aliance_ChatData.back().asn, "NW");
  EXPECT_EQ(chat->All_Aliance_ChatData.back().allianceRank, 3);
  EXPECT_EQ(Texts(chat->All_World_ChatData), (std::vector<std::string>{"hello world", "hi Ada"}));
  EXPECT_EQ(plugIn->AllianceId(), "77");
}

}  // namespace
