#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LoginFixture.h"
#include "net/CheckNetWork.h"
#include "platform/engine/Connectivity.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/TouchDriver.h"
#include "player/RoleInfo.h"
#include "quest/TutorialManage.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;

class CheckNetWorkTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    engine::Connectivity::SetCurrent(network_);
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
  }
  void TearDown() override {
    engine::Connectivity::SetCurrent(nullptr);
    TutorialManage::m_tutorialState() = TutorialState::TutorialState_WaitStart;
  }

  engine::Ref<ViewSureOption> Dialog() const {
    return registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  }
  bool DialogShown() const { return Dialog() && Dialog()->gameObject().activeSelf(); }
  std::string DialogText() const { return DialogShown() ? Dialog()->m_contentLabel->text() : "<none>"; }
  bool Press(const char* path) {
    return DialogShown() && widgets::TouchDriver::Click(Dialog()->transform(), path);
  }
  // The server closes the connection; the next ping finds it gone.
  void LoseTheConnection() {
    const int accepted = server.Accepted();
    server.CloseAll();
    // Noticed at the next ping: the client is off, or (in the tutorial) already on again.
    ASSERT_TRUE(
        StepUntil([&] { return !Global::GetTcpClient().Connected() || server.Accepted() > accepted; }));
    Frame(2.1);
    Frame();  // a dialog shown by the ping starts (its close button is bound)
  }

  std::shared_ptr<engine::ScriptedConnectivity> network_ = std::make_shared<engine::ScriptedConnectivity>();
};

TEST_F(CheckNetWorkTest, ALostConnectionAsksThenReconnectsAndTheSecondLoginReloadsTheState) {
  response::LoginResponse second = SampleReply();
  second.mutable_resource()->set_gold(99);
  second.set_x(5);
  server.ReplyTo(1, ServerPacket::Of(1, second));

  LoseTheConnection();
  EXPECT_TRUE(game->isDisconnect);
  EXPECT_EQ(DialogText(), "The connection to the server was lost. Press OK to reconnect.");
  Frame(2.1);  // the next failing ping asks nothing more while the dialog is up
  EXPECT_EQ(registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption), Dialog());

  ASSERT_TRUE(Press("BG/Type1/Btn_Sure"));
  ASSERT_TRUE(StepUntil([&] { return Packets(507).size() == 2; }));
  EXPECT_EQ(server.Accepted(), 2);
  EXPECT_EQ(Packets(1).size(), 2u);
  EXPECT_EQ(GlobalData::Resource()->gold(), 99);
  EXPECT_EQ(GlobalData::RoleData()->X, 5);
  EXPECT_FALSE(CheckNetWork::GetInstance().isShowMessage);
}

TEST_F(CheckNetWorkTest, ClosingTheDialogReconnectsNothingButTheNextLossAsksAgain) {
  LoseTheConnection();
  ASSERT_TRUE(DialogShown());
  ASSERT_TRUE(Press("Btn_Close"));
  Frame();
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(server.Accepted(), 1);
  Frame(2.1);
  EXPECT_EQ(DialogText(), "The connection to the server was lost. Press OK to reconnect.");
}

TEST_F(CheckNetWorkTest, WithoutANetworkThePlayerIsAskedUntilItIsBack) {
  network_->reachability = engine::NetworkReachability::NotReachable;
  LoseTheConnection();
  EXPECT_EQ(DialogText(), "No network. Please check your connection.");
  EXPECT_EQ(Dialog()->m_titleLabel->text(), "Network error");
  EXPECT_EQ(Dialog()->type1SureLabel->text(), "Retry");

  ASSERT_TRUE(Press("BG/Type1/Btn_Sure"));  // still no network: it asks again
  Frame();
  EXPECT_EQ(DialogText(), "No network. Please check your connection.");
  EXPECT_EQ(server.Accepted(), 1);

  network_->reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  ASSERT_TRUE(Press("Btn_Close"));  // the close retries as well
  ASSERT_TRUE(StepUntil([&] { return Packets(1).size() == 2; }));
}

TEST_F(CheckNetWorkTest, InsideTheTutorialTheReconnectRunsWithoutADialog) {
  TutorialManage::m_tutorialState() = TutorialState::TutorialState_ING;
  LoseTheConnection();
  EXPECT_FALSE(DialogShown());
  ASSERT_TRUE(StepUntil([&] { return Packets(1).size() == 2; }));

  // Without a network it waits for the network, then reconnects.
  network_->reachability = engine::NetworkReachability::NotReachable;
  LoseTheConnection();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(Packets(1).size(), 2u);
  network_->reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  ASSERT_TRUE(StepUntil([&] { return Packets(1).size() == 3; }));
}

TEST_F(CheckNetWorkTest, EachLossIsOneWarningLineWithTheServerAndWhatComesNext) {
  const std::string lost =
      "connection to the game server " + server.Host() + ":" + std::to_string(server.Port()) + " lost; ";
  const struct {
    const char* why;
    bool tutorial;
    bool network;
    std::string next;
  } cases[] = {
      {"asked", false, true, "asking the player whether to reconnect"},
      {"no network", false, false, "the device has no network: asking the player to retry"},
      {"tutorial", true, true, "reconnecting"},
      {"tutorial without network", true, false, "the device has no network: reconnecting once it has one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TutorialManage::m_tutorialState() =
        c.tutorial ? TutorialState::TutorialState_ING : TutorialState::TutorialState_WaitStart;
    network_->reachability = c.network ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                       : engine::NetworkReachability::NotReachable;
    CheckNetWork::GetInstance().isShowMessage = false;
    const std::size_t logins = Packets(1).size();
    engine::LogCapture capture;
    LoseTheConnection();
    Frame(2.1);  // a second failing ping while the client is already on it
    std::vector<std::string> lines;
    for (const auto& entry : capture.Entries())
      if (entry.message.find("connection to the game server") != std::string::npos) {
        EXPECT_EQ(entry.level, engine::LogLevel::Warning);
        lines.push_back(entry.message);
      }
    EXPECT_EQ(lines, std::vector<std::string>{lost + c.next});
    // Connected again for the next case, by the client's own way back: the dialog's button, or
    // in the tutorial the reconnect it started itself (at once, or once the network is back).
    // One reconnect only, so the next case closes the connection the client is on.
    network_->reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    if (DialogShown()) {
      ASSERT_TRUE(Press("BG/Type1/Btn_Sure"));
    }
    ASSERT_TRUE(StepUntil([&] { return Packets(1).size() == logins + 1; }));
    ASSERT_TRUE(StepUntil([&] { return Global::GetTcpClient().Connected() && network->finishLogin; }));
  }
}

}  // namespace
