/*
 * Covers the path of an analytics action from its trigger to the HTTP post that a local server
 * receives. Actions raised during play go through a queue worked off by the window manager's task,
 * while those sent at once bypass it and use a slightly different field order. The endpoint, the
 * user and the counts of running and waiting posts are static state that the tests set or read.
 * Posts run in real time while frames run in virtual time, so a test waits for a condition instead
 * of a fixed number of frames.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/BIManager.h"
#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Paths.h"
#include "player/CItemManage.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "tests/support/HttpContentServer.h"
#include "tests/support/TestPaths.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The order is kept, because the tests compare the sequence of fields and not just their presence.
std::vector<std::string> Names(const Fields& fields) {
  std::vector<std::string> names;
  for (const auto& field : fields) names.push_back(field.first);
  return names;
}

// The marker tells a missing field from one that is present but empty.
std::string Value(const Fields& fields, const std::string& name) {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return "<none>";
}

// Steps frames (each a tenth of a second of virtual time; none once the engine has shut down)
// until the condition holds; false when it never did within a generous real-time bound.
bool StepUntil(const std::function<bool()>& done, bool frames = true) {
  // 2000 rounds of 5 milliseconds give at least 10 seconds. The sleep is needed because the
  // network does not follow the engine's virtual clock.
  for (int i = 0; i < 2000; ++i) {
    if (done()) return true;
    if (frames) engine::Engine::Current().Advance(0.1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One last look, as the condition may have come true during the final sleep.
  return done();
}

// A loopback port that takes connections into its backlog and never answers them.
class BlackHoleServer {
 public:
  // The zeroed address leaves the port at 0, so the system picks a free one and getsockname tells
  // which. The kernel completes connections for a listening socket by itself, so clients connect
  // although accept is never called.
  BlackHoleServer() {
    m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(m_socket, 64);
    socklen_t length = sizeof(address);
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
  }
  ~BlackHoleServer() { close(m_socket); }  // resets the waiting connections
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/client/loading"; }

 private:
  int m_socket = -1;
  int m_port = 0;
};

// The order is that of a queued post without a user; "deviceId" comes before "ip" here.
const std::vector<std::string> kFieldsBeforeLogin = {"deviceId", "ip",         "version", "platform",
                                                     "step",     "connection", "gaid",    "networkstatus",
                                                     "costtime", "prod",       "ext"};

class BIManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetPackagedFolder(testsupport::BinaryDir().string() + "/packaged");  // the configuration
    BIManager::_url() = server.BaseUrl() + "client/loading";
    GlobalData::SetDeviceID("device-1");
  }
  // The posts received, decoded.
  std::vector<Fields> Received() const {
    std::vector<Fields> forms;
    for (const auto& body : server.Posts("/client/loading")) forms.push_back(http::WWWForm::Decode(body));
    return forms;
  }
  // "At least" suits waiting; tests that care about surplus posts check the exact number
  // afterwards.
  bool ReceivedCount(std::size_t n) const { return server.Posts("/client/loading").size() >= n; }
  // The component's task is what sends the queued actions, so a test that expects a queued post
  // has to call this first.
  void StartUIManager() { engine::GameObject::Create("UIManager")->AddComponent<UIManager>(); }

  support::HttpContentServer server;
};

TEST_F(BIManagerTest, TheFormCarriesItsFieldsInOrderAndTheUserOnlyAfterLogin) {
  // The last argument selects the form for posts sent at once; false gives the queued form.
  const auto before = BIManager::BuildForm("LOGIN", "{}", false).fields();
  EXPECT_EQ(Names(before), kFieldsBeforeLogin);
  EXPECT_EQ(Value(before, "deviceId"), "device-1");
  EXPECT_EQ(Value(before, "platform"), "com.vh.varnhold.gp");
  EXPECT_EQ(Value(before, "networkstatus"), "ReachableViaLocalAreaNetwork");
  EXPECT_EQ(Value(before, "costtime"), "0");
  EXPECT_EQ(Value(before, "prod"), "10");

  GlobalData::m_userInfo() = std::make_shared<UserInfo>();
  // The id is larger than 32 bits can hold, so it also shows that the number is not cut on its way
  // into the form.
  GlobalData::m_userInfo()->SetUserID(9000000001);
  GlobalData::RoleData()->ServerLine = 3;
  const auto after = BIManager::BuildForm("LOGIN", "{}", false).fields();
  // The two user fields are put in front and the rest keeps its order.
  std::vector<std::string> expected = {"uid", "country"};
  expected.insert(expected.end(), kFieldsBeforeLogin.begin(), kFieldsBeforeLogin.end());
  EXPECT_EQ(Names(after), expected);
  EXPECT_EQ(Value(after, "uid"), "9000000001");
  EXPECT_EQ(Value(after, "connection"), "3");

  const auto now = BIManager::BuildForm("LOGOUT", "{}", true).fields();
  // With a user, "uid" and "country" take indexes 0 and 1. Behind them "ip" and "deviceId" have
  // changed places compared with the queued form.
  EXPECT_EQ(Names(now)[2], "ip");
  EXPECT_EQ(Names(now)[3], "deviceId");
}

TEST_F(BIManagerTest, TheLoginPostsOneLoginActionThroughTheWindowManagersTask) {
  StartUIManager();
  ManagerScene::ChangeMapWhenLogin(1);
  ASSERT_TRUE(StepUntil([&] { return ReceivedCount(1); }));
  const auto forms = Received();
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(Names(forms[0]), kFieldsBeforeLogin);  // no user yet: no "uid", no "country"
  EXPECT_EQ(Value(forms[0], "step"), "LOGIN");
  const auto ext = JsonValue::parse(Value(forms[0], "ext"));
  std::vector<std::string> keys;
  // This comparison works only because JsonValue keeps keys in the order they were written; sorted
  // keys would put "blevel" before "level".
  for (const auto& [key, value] : ext.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"ActionType", "level", "blevel"}));
  EXPECT_EQ(ext["ActionType"], 2);
}

TEST_F(BIManagerTest, OtherSubsystemsActionsAndTheQuitArePosted) {
  StartUIManager();
  // The item code only raises an event; the post shows that the running window manager has
  // subscribed to it.
  CItemManage::GoodsCostPosted().Invoke(BiGoodsCost{220001, 1, 2, 5, 3});
  ASSERT_TRUE(StepUntil([&] { return ReceivedCount(1); }));
  EXPECT_EQ(Value(Received()[0], "step"), "GOODSCOST");

  engine::Engine::Current().Shutdown();  // the window manager reports the logout at once
  // After the shutdown no frame may be stepped, so the wait only sleeps and the post has to finish
  // without the engine.
  ASSERT_TRUE(StepUntil([&] { return ReceivedCount(2); }, false));
  const auto logout = Received()[1];
  EXPECT_EQ(Value(logout, "step"), "LOGOUT");
  // "ip" in first place marks the form of a post sent at once, here without a user.
  EXPECT_EQ(Names(logout)[0], "ip");
}

TEST_F(BIManagerTest, AFailedPostIsLoggedOnceAndNeverRaises) {
  std::string deadUrl;
  {
    // The server lives only inside this block. Its address stays behind in deadUrl, but nobody
    // listens there any more, so the connection fails quickly.
    support::HttpContentServer gone;
    deadUrl = gone.BaseUrl() + "client/loading";
  }
  BIManager::_url() = deadUrl;
  engine::LogCapture log;
  StartUIManager();
  BIManager::GetInstance().DoAction(LOGIN());
  ASSERT_TRUE(StepUntil([&] { return log.Contains(engine::LogLevel::Warning, "the LOGIN post failed"); }));
  // A few more frames give a repeated attempt or a second message the chance to appear before the
  // lines are counted.
  for (int i = 0; i < 5; ++i) engine::Engine::Current().Advance(0.1);
  int lines = 0;
  for (const auto& entry : log.Entries())
    lines += entry.message.find("LOGIN post failed") != std::string::npos;
  EXPECT_EQ(lines, 1);
  // A failed post must give back its place, or failures would in time use up all the slots.
  EXPECT_EQ(BIManager::InFlight(), 0u);
}

TEST_F(BIManagerTest, ABlackHoleEndpointBoundsThePostsAndFramesGoOn) {
  BlackHoleServer hole;
  BIManager::_url() = hole.Url();
  BIManager::PostOptions().connectTimeoutSeconds = 30;  // the hole closes (resetting them) first
  BIManager::PostOptions().stallSeconds = 30;
  engine::LogCapture log;
  StartUIManager();
  const int startFrame = engine::Time::frameCount();
  // None of the posts gets an answer, so the running ones keep their slots, later actions fill the
  // queue, and beyond that the oldest waiting one makes room. 50 actions exceed both limits
  // together.
  for (int i = 0; i < 50; ++i) {
    BIManager::GetInstance().DoAction(TUTORIAL(1000, i));
    engine::Engine::Current().Advance(0.1);
  }
  // Exactly one frame per action: a hanging post must not hold up the main loop.
  EXPECT_EQ(engine::Time::frameCount() - startFrame, 50);
  EXPECT_EQ(BIManager::InFlight(), BIManager::kMaxInFlight);
  EXPECT_EQ(BIManager::Waiting(), BIManager::kMaxWaiting);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the oldest (TUTORIAL) is dropped"));
}

TEST_F(BIManagerTest, WithoutAnEndpointNothingIsPostedAndThatIsLoggedOnce) {
  BIManager::_url().clear();
  engine::LogCapture log;
  // Both ways of sending are tried, and together they may log only a single line. Nothing may be
  // left queued either.
  BIManager::GetInstance().DoAction(LOGIN());
  BIManager::DoActionNow(LOGOUT());
  int lines = 0;
  for (const auto& entry : log.Entries())
    lines += entry.message.find("no analytics endpoint") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(BIManager::InFlight() + BIManager::Waiting(), 0u);
}

// Actions without an endpoint build no form; once one is set, the posts carry the whole form,
// through the window manager's task and at once alike.
TEST_F(BIManagerTest, AnEndpointSetAfterActionsWithoutOneGetsTheWholeForm) {
  // The address from SetUp is remembered so that the same server can be put back later.
  const std::string url = BIManager::_url();
  StartUIManager();
  BIManager::_url().clear();
  ManagerScene::ChangeMapWhenLogin(1);
  BIManager::DoActionNow(LOGOUT());
  // These frames let the window manager's task deal with the action while the endpoint is still
  // empty.
  for (int i = 0; i < 3; ++i) engine::Engine::Current().Advance(0.1);
  EXPECT_EQ(BIManager::InFlight() + BIManager::Waiting(), 0u);

  BIManager::_url() = url;
  ManagerScene::ChangeMapWhenLogin(1);
  // Waiting for the first post before sending the second fixes their order at the server, which
  // the checks by index depend on.
  ASSERT_TRUE(StepUntil([&] { return ReceivedCount(1); }));
  BIManager::DoActionNow(LOGOUT());
  ASSERT_TRUE(StepUntil([&] { return ReceivedCount(2); }));
  const auto forms = Received();
  // Exactly two: the actions from the time without an endpoint are not sent afterwards.
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(Names(forms[0]), kFieldsBeforeLogin);
  EXPECT_EQ(Value(forms[0], "step"), "LOGIN");
  EXPECT_EQ(Value(forms[0], "deviceId"), "device-1");
  EXPECT_EQ(Value(forms[0], "platform"), "com.vh.varnhold.gp");
  EXPECT_EQ(Value(forms[1], "step"), "LOGOUT");
  EXPECT_EQ(Names(forms[1])[0], "ip");
  EXPECT_EQ(Value(forms[1], "deviceId"), "device-1");
}

TEST_F(BIManagerTest, AnActionWhoseTextCannotBeWrittenIsLoggedAndNotPosted) {
  engine::LogCapture log;
  // JSON text must be valid UTF-8, so writing this action throws. The exception is caught and
  // logged inside, and DoAction returns normally without taking up a slot.
  BIManager::GetInstance().DoAction(CPointInfoAction("\xff\xfe"));  // not UTF-8
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "BIManager"));
  EXPECT_EQ(BIManager::InFlight() + BIManager::Waiting(), 0u);
}

}  // namespace
