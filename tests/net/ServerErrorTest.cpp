/*
 * Pushes packets with a non-zero status to a logged-in client and checks how the error appears: as
 * floating text, in a dialog or as a log line, depending on the status. The second test presses OK
 * on the dialog and checks what the confirmation does while connected and after a close. Both
 * start from the login in SetUp and step frames until the outcome is visible, since the packets
 * come in over a socket.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginFixture.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/TouchDriver.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;

class ServerErrorTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
  }

  engine::Ref<ViewSureOption> Dialog() const {
    return registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  }
  // The node can be missing from the registry, so the reference is tested before its active state.
  bool DialogShown() const { return Dialog() && Dialog()->gameObject().activeSelf(); }
};

TEST_F(ServerErrorTest, AStatusIsShownByTheKindOfItsRow) {
  struct Case {
    int status;
    std::string hud;     // floating text, or empty
    std::string dialog;  // dialog content, or empty
    std::string log;     // a line logged
  };
  const Case cases[] = {
      {1001, "Not enough food", "", ""},
      {1002, "", "Connection lost, please reconnect", ""},
      {1003, "", "The server is busy", ""},
      {999, "", "", "ErrorCodeData is null 999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    engine::LogCapture log;
    // Floating texts pile up over the cases, so each case compares with the count before its own
    // push.
    const std::size_t hudBefore = HudTexts().size();
    // A dialog left from the case before would satisfy the wait below at once, before the new
    // packet is handled.
    if (auto dialog = Dialog()) registry->HideUINode(UIMANAGE_MUTEX::SureOption, 0);
    Frame();
    server.Push({101, c.status, {}});
    // Any of the three outcomes ends the wait; the checks after it also make sure that no text or
    // dialog appeared where the case expects none.
    ASSERT_TRUE(StepUntil([&] {
      return HudTexts().size() > hudBefore || DialogShown() || log.Contains("ErrorCodeData is null");
    }));
    if (!c.hud.empty()) {
      ASSERT_EQ(HudTexts().size(), hudBefore + 1);
      EXPECT_EQ(HudTexts().back(), c.hud);
    } else {
      EXPECT_EQ(HudTexts().size(), hudBefore);
    }
    EXPECT_EQ(DialogShown(), !c.dialog.empty());
    if (!c.dialog.empty()) {
      EXPECT_EQ(Dialog()->m_contentLabel->text(), c.dialog);
    }
    if (!c.log.empty()) {
      EXPECT_TRUE(log.Contains(c.log));
    }
  }
}

TEST_F(ServerErrorTest, TheOnlyLoggingDialogLogsItsTextAndTheReconnectingOneWaitsForAClosedConnection) {
  engine::LogCapture log;
  server.Push({101, 1003, {}});
  ASSERT_TRUE(StepUntil([&] { return DialogShown(); }));
  ASSERT_TRUE(widgets::TouchDriver::Click(Dialog()->transform(), "BG/Type1/Btn_Sure"));
  EXPECT_TRUE(log.Contains("Error : The server is busy"));

  // Kind 1 while connected: the confirmation reconnects nothing.
  server.Push({101, 1002, {}});
  ASSERT_TRUE(StepUntil([&] { return DialogShown(); }));
  ASSERT_TRUE(widgets::TouchDriver::Click(Dialog()->transform(), "BG/Type1/Btn_Sure"));
  for (int i = 0; i < 20; ++i) Frame();
  // The one connection is that of the login in SetUp.
  EXPECT_EQ(server.Accepted(), 1);

  // Kind 1 after the server closed: the confirmation connects again and logs in again.
  server.Push({101, 1002, {}});
  ASSERT_TRUE(StepUntil([&] { return DialogShown(); }));
  server.CloseAll();
  // The client must have noticed the close before OK is pressed, or the confirmation would find it
  // connected and reconnect nothing.
  ASSERT_TRUE(StepUntil([&] { return !Global::GetTcpClient().Connected(); }));
  ASSERT_TRUE(widgets::TouchDriver::Click(Dialog()->transform(), "BG/Type1/Btn_Sure"));
  // One login packet is from SetUp, the other from the new connection.
  ASSERT_TRUE(StepUntil([&] { return Packets(1).size() == 2; }));
  EXPECT_EQ(server.Accepted(), 2);
}

}  // namespace
