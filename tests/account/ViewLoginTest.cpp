/*
 * Runs the login window from its set-up to the login reply, frame by frame, against a fake server
 * and a scripted network. Each test opens the window through the fixture, starts the login
 * coroutine or clicks a button, then steps frames until an expected packet or state turns up. What
 * is checked is the stored settings, the packets the server received, the texts shown and whether
 * the window still exists. Settings, account data and language live outside the window, so a test
 * that needs a certain starting value sets it before it opens or retries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/ViewLogin.h"
#include "assets/ViewVersion.h"
#include "platform/android/SocialLogin.h"
#include "platform/engine/Connectivity.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SettingsStore.h"
#include "platform/widgets/Widgets.h"
#include "tests/net/LoginFixture.h"

namespace {

using namespace logintest;
using engine::SettingsStore;
using testing::ElementsAre;

// The login window from its template under the UI root, a version window for its messages, a
// scripted network, and the fake server as the release server.
class ViewLoginTest : public testing::Test, public LoginFixture {
 protected:
  // The scripted network, the reply to command 1 and the release server's address are in place
  // before a window exists. A login window already held by the UI root is destroyed, so that the
  // one a test opens is the only one, and the closing frame lets that and the version window's
  // set-up happen before the test body.
  void SetUp() override {
    engine::Connectivity::SetCurrent(network_);
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ViewLogin::SetReleaseServer(server.Host(), server.Port());
    if (ui->_viewLogin)
      engine::Object::Destroy(engine::Ref<engine::GameObject>(&ui->_viewLogin->gameObject()));
    engine::GameObject::Create("ViewVersion")->AddComponent<ViewVersion>();
    Frame();
  }
  void TearDown() override {
    engine::Connectivity::SetCurrent(nullptr);
    android::SocialLogin::SetCurrent(nullptr);
  }

  // Makes the window (the developer form on or off) and lets it set up.
  engine::Ref<ViewLogin> Open(bool developer) {
    // The form is chosen before the window is created, because the frame that follows runs its
    // set-up.
    ViewLogin::SetDeveloperForm(developer);
    view = GlobalData::NEWUI<ViewLogin>(&ui->transform());
    Frame();
    return view;
  }
  // Starts the login task as the boot flow does and waits for the task's frames.
  void StartLogin() { view->StartCoroutine(view->Login()); }
  // Decodes the newest packet of command 1. At least one must have arrived, since back() on an
  // empty list is undefined; the tests wait for a packet before they call this.
  request::LoginReq LastRequest() const { return Decode<request::LoginReq>(Packets(1).back()); }

  std::shared_ptr<engine::ScriptedConnectivity> network_ = std::make_shared<engine::ScriptedConnectivity>();
  engine::Ref<ViewLogin> view;
};

// ============================================================================================
// [SECTION] A release start
// ============================================================================================

TEST_F(ViewLoginTest, AReleaseStartLogsInWithTheDefaultsAndTheReplyDestroysTheWindow) {
  ASSERT_TRUE(Open(false));
  ASSERT_EQ(ViewLogin::Instance(), view);
  view->ReleaseSet();
  // A release window shows none of its direct children.
  for (int i = 0; i < view->transform().childCount(); ++i)
    EXPECT_FALSE(view->transform().GetChild(i)->gameObject().activeSelf());
  // The list holds a single entry of the form name:address:port, with the fake server's own port
  // in it.
  EXPECT_THAT(view->_ipList->items, ElementsAre("正式一区:127.0.0.1:" + std::to_string(server.Port())));
  view->_inUid->SetValue("someone-else");  // not a form of a release run: ignored

  StartLogin();
  // Command 507 comes only after the login reply was handled, so waiting for it covers the whole
  // exchange and not just the sending of the request.
  ASSERT_TRUE(StepUntil([&] { return Packets(507).size() == 1; }));
  // With no account stored, the device id serves as the account: it goes into the request, the
  // settings and the global data alike.
  EXPECT_EQ(LastRequest().uuid(), "engine-device-1");
  EXPECT_EQ(SettingsStore::GetString(ViewLogin::kAccountKey), "engine-device-1");
  EXPECT_EQ(GlobalData::Uuid(), "engine-device-1");
  EXPECT_EQ(network_->pings.at(0).address, "127.0.0.1");
  // One more frame lets the destruction asked for by the reply take effect; after it both
  // references test as false.
  Frame();
  EXPECT_FALSE(view);  // destroyed by the login reply
  EXPECT_FALSE(ViewLogin::Instance());
}

// Only the stored value 100 marks a new account. Any stored value is set back to 0, while a
// missing key stays missing and is not created by the set-up.
TEST_F(ViewLoginTest, TheSetUpReadsTheNewAccountMarkAndResetsIt) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    bool isNew;
  };
  const Case cases[] = {{"asked for", 100, true}, {"other value", 5, false}, {"absent", std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsStore::DeleteAll();
    // The flag is static, so without this the true of the first case could carry over into the
    // second.
    GlobalData::IsNewAccount() = false;
    if (c.stored) SettingsStore::SetInt(ViewLogin::kNewAccountKey, *c.stored);
    ASSERT_TRUE(Open(false));
    EXPECT_EQ(GlobalData::IsNewAccount(), c.isNew);
    EXPECT_EQ(SettingsStore::HasKey(ViewLogin::kNewAccountKey), c.stored.has_value());
    if (c.stored) {
      // The fallback of -1 keeps a missing key from passing as a stored 0.
      EXPECT_EQ(SettingsStore::GetInt(ViewLogin::kNewAccountKey, -1), 0);
    }
    // The window has to go before the next round, because the mark is read in the set-up of a
    // newly made one.
    engine::Object::Destroy(engine::Ref<engine::GameObject>(&view->gameObject()));
    Frame();
  }
}

TEST_F(ViewLoginTest, AStoredPlatformBindingGoesIntoTheLoginAndWithoutOneTheOldStays) {
  // Nothing is stored in this first half, so these values must come through the login unchanged.
  GlobalData::pfName() = "kept";
  GlobalData::pfId() = "k-1";
  ASSERT_TRUE(Open(false));
  StartLogin();
  ASSERT_TRUE(StepUntil([&] { return Packets(507).size() == 1; }));  // the whole login: the window is gone
  EXPECT_EQ(GlobalData::pfName(), "kept");
  EXPECT_EQ(LastRequest().pf(), "kept");

  // The first login left a connection behind; it is dropped so that the second login starts from a
  // disconnected client.
  Global::GetTcpClient().Disconnect();
  SettingsStore::SetString(ViewLogin::kPlatformNameKey, "google");
  SettingsStore::SetString(ViewLogin::kPlatformIdKey, "g-9");
  ASSERT_TRUE(Open(false));
  StartLogin();
  // The server's record still holds the first login's packet, so the second one brings the count
  // to 2.
  ASSERT_TRUE(StepUntil([&] { return Packets(1).size() == 2; }));
  EXPECT_EQ(LastRequest().pf(), "google");
  EXPECT_EQ(LastRequest().pfid(), "g-9");
}

// ============================================================================================
// [SECTION] Network check and ping
// ============================================================================================

TEST_F(ViewLoginTest, WithoutANetworkTheVersionWindowOffersARetry) {
  ASSERT_TRUE(Open(false));
  // The network goes away after the set-up, so it is the login itself that notices.
  network_->reachability = engine::NetworkReachability::NotReachable;
  StartLogin();
  Frame();
  auto version = ViewVersion::instance();
  ASSERT_TRUE(version->MessagePanel);
  EXPECT_EQ(version->m_DownloadPart, BundlePart::BundlePart0);
  EXPECT_EQ(static_cast<int>(BundlePart::BundlePartCount), 2);  // the parts there are
  EXPECT_EQ(version->m_message, "Net Error");
  EXPECT_EQ(version->m_buttonText, "Retry");
  // Reachability is checked first: without a network no ping goes out, and the account is not
  // written either.
  EXPECT_TRUE(network_->pings.empty());
  EXPECT_FALSE(SettingsStore::HasKey(ViewLogin::kAccountKey));  // nothing stored

  // The language changes between two failures. The second message is Chinese, so the text is
  // picked anew each time the message is shown.
  LanguageString::languageType() = LANGUAGE_TYPE::CN;
  version->onClickOk();  // retries: still no network
  Frame();
  EXPECT_EQ(version->m_message, "当前设备没有网络");
  EXPECT_EQ(version->m_buttonText, "重试");

  network_->reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  version->onClickOk();
  ASSERT_TRUE(StepUntil([&] { return Packets(1).size() == 1; }));
}

TEST_F(ViewLoginTest, APingUnansweredForMoreThanThreeSecondsStopsTheLogin) {
  ASSERT_TRUE(Open(false));
  // With -1 the scripted network leaves a ping open until the test answers it through its reply
  // object.
  network_->answerAtOnceMs = -1;
  StartLogin();
  for (int i = 0; i < 29; ++i) Frame(0.1);  // 2.9 s: still waiting
  EXPECT_FALSE(ViewVersion::instance()->MessagePanel);
  EXPECT_EQ(network_->pings.size(), 1u);
  // Four more frames make 33 in all, or 3.3 s, which is past the limit with some frames to spare
  // for rounding of the 0.1 steps.
  for (int i = 0; i < 4; ++i) Frame(0.1);  // past 3 s
  EXPECT_TRUE(ViewVersion::instance()->MessagePanel);
  EXPECT_EQ(ViewVersion::instance()->m_message, "Net Error");
  LanguageString::languageType() = LANGUAGE_TYPE::CN;
  ViewVersion::instance()->onClickOk();
  // The retry gets a full limit of its own: 34 frames are 3.4 s counted from the click, not from
  // the first ping.
  for (int i = 0; i < 34; ++i) Frame(0.1);
  EXPECT_EQ(ViewVersion::instance()->m_message, "无法连接到服务器");

  // A ping answered within the limit goes on to connect.
  ViewVersion::instance()->onClickOk();
  // Two seconds pass, still inside the limit, before the newest ping is answered; the older ones
  // belong to attempts that were given up.
  for (int i = 0; i < 20; ++i) Frame(0.1);
  network_->pings.back().reply->Answer(30);
  ASSERT_TRUE(StepUntil([&] { return Packets(1).size() == 1; }));
  // The two attempts that timed out never reached the server, so this is its first connection.
  EXPECT_EQ(server.Accepted(), 1);
}

// ============================================================================================
// [SECTION] The developer form
// ============================================================================================

TEST_F(ViewLoginTest, TheDeveloperFormTakesTheInputsAndTheServerList) {
  ASSERT_TRUE(Open(true));
  ASSERT_EQ(view->_ipList->items.size(), 6u);
  EXPECT_EQ(view->_ipList->items[1], "Ming:192.168.1.21:9933");
  EXPECT_EQ(view->_ipList->items[2], "Hua:192.168.1.22:9935");
  EXPECT_EQ(view->_ipList->items[5], "固定测试服:192.168.1.30:9933");
  EXPECT_THAT(view->m_languagePopulList->items, ElementsAre("简体中文", "English"));
  EXPECT_EQ(view->_inUid->value(), "engine-device-1");

  // The click opens the list, and the choice is then made from it. Index 2 is the "Hua" entry,
  // whose three parts, split at the colons, fill the server label, the address and the port.
  ASSERT_TRUE(widgets::TouchDriver::Click(view->_ipList->gameObject()));
  ASSERT_TRUE(view->_ipList->ChooseItem(2));
  EXPECT_EQ(view->_inIp->value(), "192.168.1.22");
  EXPECT_EQ(view->_inPort->value(), "9935");
  EXPECT_EQ(view->_labServerName->text(), "Hua");

  // Empty address: a red HUD text and nothing stored.
  view->_inIp->SetValue("");
  ASSERT_TRUE(widgets::TouchDriver::Click(view->_btnLogin->gameObject()));
  // The button hides in the click itself, while the red text is looked for one frame later.
  EXPECT_FALSE(view->_btnLogin->gameObject().activeSelf());
  Frame();
  EXPECT_THAT(HudTexts(), ElementsAre("[ff0000]请输入IP和端口[-]"));
  EXPECT_FALSE(SettingsStore::HasKey(ViewLogin::kAccountKey));

  // A port that is no number: the settings are written, no connection is made.
  view->_inIp->SetValue(server.Host());
  view->_inPort->SetValue("99x");
  view->_inUid->SetValue("dev-account");
  engine::LogCapture log;
  // The address is filled in now, so the login gets past the check above and writes the account
  // before the port text is parsed and rejected.
  view->StartCoroutine(view->Login());
  Frame();
  EXPECT_EQ(SettingsStore::GetString(ViewLogin::kAccountKey), "dev-account");
  EXPECT_TRUE(log.Contains("is not a decimal integer"));
  // Ten further frames give a late connection time to show up before its absence is checked.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(server.Accepted(), 0);

  view->_inPort->SetValue(std::to_string(server.Port()));
  view->StartCoroutine(view->Login());
  ASSERT_TRUE(StepUntil([&] { return Packets(1).size() == 1; }));
  EXPECT_EQ(LastRequest().uuid(), "dev-account");
  EXPECT_EQ(LastRequest().deviceid(), "dev-account");  // the account id becomes the device id
}

TEST_F(ViewLoginTest, ClearAccountEmptiesTheSettingsAndProposesAMixedId) {
  struct Case {
    const char* t;
    const char* d;
    const char* mixed;
  };
  // Characters are combined pairwise with a bitwise or: 'a' with '6' gives 0x77, 'w', and 'b' with
  // '3' gives 0x73, 's'. A result above 'z' is replaced: 'z' with '9' gives 0x7B, so both codes
  // are halved first, 0x7A to 0x3D and 0x39 to 0x1C, and their or is 0x3D, '='.
  const Case cases[] = {
      {"63", "ab", "ws"},      // 0x61 | 0x36, 0x62 | 0x33
      {"6300", "ab", "ws00"},  // the rest of t stays
      {"6", "abc", "w"},       // as long as t
      {"9", "z", "="},         // 0x7A | 0x39 passes 'z': (0x3D | 0x1C) & 0x7FFF
  };
  for (const Case& c : cases) EXPECT_EQ(ViewLogin::MixAccountId(c.t, c.d), c.mixed) << c.t << " " << c.d;

  ASSERT_TRUE(Open(true));
  // Stands for any setting left from earlier, to show that the whole store is emptied and not just
  // the account.
  SettingsStore::SetString("pfname", "google");
  ASSERT_TRUE(widgets::TouchDriver::Click(view->_btnClearAccount->gameObject()));
  EXPECT_FALSE(SettingsStore::HasKey("pfname"));
  EXPECT_TRUE(SettingsStore::HasKey(ViewLogin::kAccountKey));
  // The fallback "x" would come back if the key were missing, so this tells a written account
  // entry from an absent one.
  EXPECT_EQ(SettingsStore::GetString(ViewLogin::kAccountKey, "x"), "");
  const std::string proposed = view->_inUid->value();
  // The device id has 15 characters, so the last three of the 18 stay plain digits, as in the
  // "6300" row above.
  EXPECT_EQ(proposed.size(), 18u);  // the tick count's digits, mixed with the device id
  EXPECT_NE(proposed, "engine-device-1");
  EXPECT_EQ(server.Accepted(), 0);  // nothing is sent
}

TEST_F(ViewLoginTest, OnlyASuccessfulSocialLogInShowsItsUserId) {
  auto social = std::make_shared<android::RecordingSocialLogin>();
  // The recorder must be current before a click, as each click starts a request that the test then
  // finishes with Complete.
  android::SocialLogin::SetCurrent(social);
  ASSERT_TRUE(Open(true));
  ASSERT_TRUE(widgets::TouchDriver::Click(view->FaceBookLogin->gameObject()));
  social->Complete({"", true, "", std::nullopt});  // cancelled
  EXPECT_EQ(view->_inUid->label->text(), "engine-device-1");

  ASSERT_TRUE(widgets::TouchDriver::Click(view->FaceBookLogin->gameObject()));
  // The user id comes from the access token. It is written to the label only, so the input's
  // value, checked below, keeps the device id.
  social->Complete({"", false, "{}", android::AccessToken{"fb-55", "secret"}});
  EXPECT_EQ(view->_inUid->label->text(), "fb-55");
  EXPECT_EQ(view->_inUid->value(), "engine-device-1");  // only what is shown changes

  ASSERT_TRUE(widgets::TouchDriver::Click(view->FaceBookLogin->gameObject()));
  social->Complete({"denied", false, "", std::nullopt});  // a failure after a success: the old token stays
  EXPECT_EQ(view->_inUid->label->text(), "fb-55");
}

TEST_F(ViewLoginTest, AFailingLoginReplyBringsTheLoginButtonBack) {
  // Replaces the good reply from the set-up with a body that cannot be parsed as one.
  server.ReplyTo(1, ServerPacket::Text(1, "not a login reply"));
  ASSERT_TRUE(Open(true));
  view->_inPort->SetValue(std::to_string(server.Port()));
  view->_inIp->SetValue(server.Host());
  engine::LogCapture log;
  ASSERT_TRUE(widgets::TouchDriver::Click(view->_btnLogin->gameObject()));
  EXPECT_FALSE(view->_btnLogin->gameObject().activeSelf());
  // The click hid the button, so its return marks the moment the failed reply has been dealt with.
  ASSERT_TRUE(StepUntil([&] { return view->_btnLogin->gameObject().activeSelf(); }));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "OnReceiveCmdLoginGame"));
  EXPECT_TRUE(view);  // the window stays
}

TEST_F(ViewLoginTest, TheLoadingTipFollowsTheProgressAndTheBarRunsBack) {
  ASSERT_TRUE(Open(false));
  view->ShowLoading(true);
  EXPECT_TRUE(view->BarLoadingProcess->gameObject().activeSelf());
  struct Case {
    int percent;
    std::string tip;
    float bar;
  };
  // The bar shows what is left, 1 - percent / 100: 50 percent gives 0.5 and 100 percent gives 0.
  const Case cases[] = {{0, "Loading", 1.0f}, {50, "Load Resources…", 0.5f}, {100, "Entering game…", 0.0f}};
  for (const Case& c : cases) {
    view->SetLoadingPercentage(c.percent);
    EXPECT_EQ(view->LabLoadingTips->text(), c.tip) << c.percent;
    EXPECT_FLOAT_EQ(view->BarLoadingProcess->value(), c.bar) << c.percent;
  }
  engine::LogCapture log;
  // The same formula gives 1 - 1.5 = -0.5 here, which is why the bar ends at 0.
  view->SetLoadingPercentage(150);  // no such tip: logged, the bar is still set
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "no loading tip"));
  EXPECT_FLOAT_EQ(view->BarLoadingProcess->value(), 0.0f);  // clamped by the bar
  view->ShowLoading(false);
  EXPECT_FALSE(view->LabLoadingTips->gameObject().activeSelf());
}

}  // namespace
