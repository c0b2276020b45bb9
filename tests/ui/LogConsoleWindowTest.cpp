/*
 * Checks that asking for the log console does nothing until the UI manager's ShowLogConsole flag
 * is set, and that the console then opens as a registered window under the centre anchor.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "core/LogConsole.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

class LogConsoleWindowTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    AddTemplate("Prefabs/UI/LogConsole.prefab",
                "<Template><GameObject name=\"LogConsole\"><Component type=\"UIPanel\" depth=\"10\"/>"
                "<Component type=\"LogConsole\"/></GameObject></Template>");
    StartUIRoot();
  }
};

TEST_F(LogConsoleWindowTest, TheConsoleOpensOnlyWhenTheWindowManagerAllowsIt) {
  LogConsole::ShowLog();
  EXPECT_FALSE(LogConsole::Instance());

  // The flag is read at each ShowLog call, so the call that had no effect above now creates the
  // window.
  ui->ShowLogConsole = true;
  LogConsole::ShowLog();
  ASSERT_TRUE(LogConsole::Instance());
  auto window = UINodeManager::Instance()->GetUINode<LogConsole>(UIMANAGE_MUTEX::UIMANAGE_LogConsole);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->transform().parent(), ui->CenterAnchor());
}

}  // namespace
