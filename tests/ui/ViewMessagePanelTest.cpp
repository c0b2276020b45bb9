/*
 * Drives the toast panel and the floating HUD text on a UI root, with time moved on by hand
 * through Frame(seconds). The toast tests show the panel, add messages and read the lines back as
 * children of its grid, so age, place and active state can be checked frame by frame. The HUD text
 * test follows one text from the call that adds it until its object is gone.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "data/LanguageString.h"
#include "platform/widgets/UILabel.h"
#include "tests/data/TableFixture.h"
#include "ui/HudText.h"
#include "ui/ViewMessagePanel.h"

namespace {

using engine::Ref;

class ToastTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override { StartUIRoot(); }

  // The lines of the toast grid, in order.
  std::vector<Ref<MessageItem>> Lines() const {
    std::vector<Ref<MessageItem>> lines;
    auto grid = ViewMessagePanel::Instance()->m_gridTr;
    for (int i = 0; i < grid->childCount(); ++i)
      lines.push_back(grid->GetChild(i)->gameObject().GetComponent<MessageItem>());
    return lines;
  }
};

TEST_F(ToastTest, AToastRequestedBeforeThePanelExistsIsDropped) {
  EXPECT_FALSE(ViewMessagePanel::Instance());
  auto panel = ViewMessagePanel::Show();
  ASSERT_TRUE(panel);
  EXPECT_EQ(ViewMessagePanel::Instance(), panel);
  EXPECT_FALSE(panel->Background);  // part of the HUD
  EXPECT_EQ(registry->CntPopupPanel(), 0);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ToastTest, AToastLineGoesInactiveOnTheFirstFrameAfterTwoSeconds) {
  ViewMessagePanel::Show();
  ViewMessagePanel::Instance()->ShowMessage("Castle Lv 5");
  for (int i = 0; i < 7; ++i) Frame(0.25);
  ViewMessagePanel::Instance()->ShowMessage("Research done");
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->m_messageLabel->text(), "Castle Lv 5");
  EXPECT_EQ(lines[1]->m_messageLabel->text(), "Research done");
  EXPECT_EQ(lines[0]->transform().localPosition().y, 0.0f);  // laid out down the grid at once
  EXPECT_EQ(lines[1]->transform().localPosition().y, -50.0f);

  Frame(0.25);
  EXPECT_FLOAT_EQ(lines[0]->time, 2.0f);
  EXPECT_TRUE(lines[0]->gameObject().activeSelf());  // 2.0 is not more than 2.0
  Frame(0.25);
  EXPECT_FALSE(lines[0]->gameObject().activeSelf());
  EXPECT_EQ(lines[0]->time, 0.0f);
  EXPECT_TRUE(lines[1]->gameObject().activeSelf());  // shown together, each for its own time
  // The second line has aged 0.5 s by now; six more frames bring it to exactly 2.0, still active,
  // and the seventh to 2.25.
  for (int i = 0; i < 6; ++i) Frame(0.25);
  EXPECT_TRUE(lines[1]->gameObject().activeSelf());
  Frame(0.25);
  EXPECT_FALSE(lines[1]->gameObject().activeSelf());
  EXPECT_TRUE(lines[0]);  // lines stay as inactive children of the grid
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(ToastTest, GetMessageTypeGivesTheLocalisedTextOrNothing) {
  tabletest::LoadSampleTables();
  EXPECT_EQ(ViewMessagePanel::GetMessageType(1), LanguageString::String("message_system"));
  EXPECT_EQ(ViewMessagePanel::GetMessageType(999), "");
}

TEST_F(ToastTest, AHudTextShowsItsTextFadesAndDestroysItself) {
  ui->AddHudText("[ff0000]Not enough food[-]");
  ASSERT_TRUE(ui->m_hudTextPanel);
  ASSERT_EQ(ui->m_hudTextPanel->childCount(), 1);
  Ref<HudText> text = ui->m_hudTextPanel->GetChild(0)->gameObject().GetComponent<HudText>();
  ASSERT_TRUE(text && text->LabText());
  EXPECT_EQ(text->LabText()->text(), "[ff0000]Not enough food[-]");
  EXPECT_EQ(text->transform().localScale(), glm::vec3(1.0f));
  ASSERT_TRUE(text->_twAlpha);

  // Starts above full opacity, so the first comparison passes whatever alpha the fade begins with.
  float lastAlpha = 2.0f;
  // The bound of 200 frames (10 s) makes a text that never dies fail below instead of looping for
  // ever.
  for (int i = 0; i < 200 && text; ++i) {
    Frame(0.05);
    // The frame may have destroyed the text, so the reference is tested again before its tween is
    // read.
    if (text) {
      EXPECT_LE(text->_twAlpha->value(), lastAlpha);
      lastAlpha = text->_twAlpha->value();
    }
  }
  EXPECT_FALSE(text);
  EXPECT_LT(lastAlpha, 0.1f);
  EXPECT_EQ(ui->m_hudTextPanel->childCount(), 0);
}

}  // namespace
