// The chat's start through the loopback fake server: the login starts the plug-in and asks for
// one session and the black list; an alliance push while the session is awaited asks for no
// second one; the session reply reaches the plug-in once and the lines are fetched 2 s later.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/proto/alliance.pb.h"
#include "net/proto/response.pb.h"
#include "platform/android/JavaBridge.h"
#include "social/QyrChatController.h"
#include "tests/net/LoginFixture.h"

namespace {

using namespace logintest;
using Call = android::RecordingJavaBridge::Call;

constexpr int kSession = 504, kBlackList = 802, kAllianceInfo = 10028;

class ChatSessionTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    android::JavaBridge::SetCurrent(java);
    chat = engine::GameObject::Create("QyrChatController")->AddComponent<QyrChatController>();
    response::LoginResponse reply = SampleReply();
    reply.mutable_usergeneral()->set_heroid(1001);
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    response::ChatBlacklistResp blocked;
    blocked.add_uids(4242);
    server.ReplyTo(kBlackList, ServerPacket::Of(kBlackList, blocked));
  }
  void TearDown() override { android::JavaBridge::SetCurrent(nullptr); }

  std::vector<Call> CallsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const Call& call : java->calls())
      if (call.method == method) out.push_back(call);
    return out;
  }

  std::shared_ptr<android::RecordingJavaBridge> java = std::make_shared<android::RecordingJavaBridge>();
  engine::Ref<QyrChatController> chat;
};

TEST_F(ChatSessionTest, OneSessionIsAskedForAtATimeAndReachesThePlugInOnce) {
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(StepUntil([&] { return Packets(kSession).size() == 1 && chat->CheckUserInBlackList(4242); }));
  const auto init = CallsOf("QyrInitSdk");
  ASSERT_EQ(init.size(), 1u);
  ASSERT_EQ(init.front().args.size(), 14u);
  EXPECT_EQ(init.front().args[0], android::JavaValue(std::string("880001")));
  EXPECT_EQ(init.front().args[5], android::JavaValue(std::string("Ada")));
  EXPECT_EQ(init.front().args[6], android::JavaValue(std::string("hero_1001")));

  // The alliance record arrives while the session is awaited: the black list again, no 504.
  alliance::AllianceInfo info;
  info.set_allianceid(12);
  info.set_rank(2);
  server.Push(ServerPacket::Of(kAllianceInfo, info));
  ASSERT_TRUE(StepUntil([&] { return Packets(kBlackList).size() == 2; }));
  Settle();
  EXPECT_EQ(Packets(kSession).size(), 1u);

  response::ChatSessionResp session;
  session.set_sessionid("s-1");
  session.set_expiretime(3600);
  server.Push(ServerPacket::Of(kSession, session));
  ASSERT_TRUE(StepUntil([&] { return chat->Chat_seesion == "s-1"; }));
  EXPECT_EQ(chat->Chat_expric, 3600);
  chat->createChatSession();  // a session is kept: nothing is asked for
  Settle();
  EXPECT_EQ(Packets(kSession).size(), 1u);
  EXPECT_EQ(Packets(kBlackList).size(), 2u);
  EXPECT_EQ(CallsOf("QyrCreatScession"),
            (std::vector<Call>{{std::string(android::RecordingJavaBridge::kActivity),
                                "QyrCreatScession",
                                {std::string("s-1"), std::string("3600")}}}));
  EXPECT_TRUE(CallsOf("QyrGetChatMessage").empty());
  for (int i = 0; i < 120 && CallsOf("QyrGetChatMessage").empty(); ++i) Frame(0.02);  // 2 s on
  EXPECT_EQ(CallsOf("QyrGetAllianceMeesage").size(), 1u);
  EXPECT_EQ(CallsOf("QyrGetChatMessage").size(), 1u);
}

}  // namespace
