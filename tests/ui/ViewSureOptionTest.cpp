/*
 * Checks the question dialog in its two-button and one-button forms, the tips panel and the rating
 * prompt. Dialogs are opened through the static show calls, looked up again in the registry under
 * their id, and pressed through simulated clicks on paths below the dialog. Much of it concerns
 * lifetime: which dialog is registered, whether it counts as shown, and whether it is destroyed or
 * kept after a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "tests/data/TableFixture.h"
#include "ui/ViewBackground.h"
#include "ui/ViewSureOption.h"

namespace {

using engine::Ref;
using M = UIMANAGE_MUTEX;

class ViewSureOptionTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    // The tables supply the default title and button texts, so they are loaded before any dialog
    // can ask for them.
    tabletest::LoadSampleTables();  // Chinese texts: "提示", "确定", "取消"
    StartUIRoot();
  }
  static std::string Text(const Ref<widgets::UILabel>& label) { return label ? label->text() : "<none>"; }
  bool Click(const Ref<ViewSureOption>& dialog, const char* path) {
    return widgets::TouchDriver::Click(dialog->transform(), path);
  }
};

TEST_F(ViewSureOptionTest, EmptyTextsShowTheDefaults) {
  // The first three texts are passed in and the last three are expected on screen. In the third
  // case only the sure text is given, which shows that each text falls back to its default on its
  // own.
  struct Case {
    std::string title, sure, cancel;
    std::string shownTitle, shownSure, shownCancel;
  };
  const Case cases[] = {
      {"", "", "", "提示", "确定", "取消"},
      {"Build", "Go", "Stop", "Build", "Go", "Stop"},
      {"", "Go", "", "提示", "Go", "取消"},
  };
  for (const auto& c : cases) {
    auto dialog = ViewSureOption::ShowSureOption([] {}, [] {}, "Really?", c.title, c.sure, c.cancel);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Text(dialog->m_titleLabel), c.shownTitle);
    EXPECT_EQ(Text(dialog->m_contentLabel), "Really?");
    EXPECT_EQ(Text(dialog->_labSure), c.shownSure);
    EXPECT_EQ(Text(dialog->_labCancle), c.shownCancel);
    // type0 is the row with two buttons and type1 the row with one; exactly one of them is active.
    EXPECT_TRUE(dialog->type0->activeSelf());
    EXPECT_FALSE(dialog->type1->activeSelf());
  }

  auto single = ViewSureOption::ShowSureOption([] {}, "Done.");
  EXPECT_EQ(Text(single->m_titleLabel), "提示");
  EXPECT_EQ(Text(single->type1SureLabel), "确定");
  EXPECT_FALSE(single->type0->activeSelf());
  EXPECT_TRUE(single->type1->activeSelf());
}

TEST_F(ViewSureOptionTest, ASecondTwoButtonDialogReplacesTheFirstWithItsBackground) {
  auto first = ViewSureOption::ShowSureOption([] {}, [] {}, "first");
  ASSERT_TRUE(first && first->Background);
  // Copied now, because the first dialog may no longer be there to ask once it has been replaced.
  Ref<ViewBackground> firstBackground = first->Background;
  auto second = ViewSureOption::ShowSureOption([] {}, [] {}, "second");
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(registry->GetUINode<ViewSureOption>(M::SureOption), second);
  EXPECT_EQ(Text(second->m_contentLabel), "second");
  // The replaced dialog and its background are gone after this frame, while the registry already
  // named the second one before it.
  Frame();
  EXPECT_FALSE(first);
  EXPECT_FALSE(firstBackground);
  EXPECT_TRUE(second && second->gameObject().activeSelf());
  EXPECT_TRUE(ViewSureOption::isShow());  // the replaced dialog going does not clear it
  // Even with a remove time of 5 seconds the dialog stops counting as shown immediately, without a
  // frame in between.
  registry->HideUINode(M::SureOption, 5.0f);
  EXPECT_FALSE(ViewSureOption::isShow());
}

TEST_F(ViewSureOptionTest, SureHidesTheDialogFirstThenRunsTheAction) {
  Ref<ViewSureOption> next;
  // Starts as true, so the false expected below can only come from the action having run.
  bool wasShownDuringAction = true;
  auto dialog = ViewSureOption::ShowSureOption(
      [&] {
        wasShownDuringAction = ViewSureOption::isShow();
        next = ViewSureOption::ShowSureOption([] {}, [] {}, "next question");
      },
      [] {}, "first question");
  Frame();
  EXPECT_TRUE(ViewSureOption::isShow());
  ASSERT_TRUE(Click(dialog, "BG/Type0/Btn_Sure"));
  EXPECT_FALSE(wasShownDuringAction);
  ASSERT_TRUE(next);
  // This is why the hide must come first: both dialogs use the same id, so hiding after the action
  // would hit the question the action has just opened.
  EXPECT_EQ(registry->GetUINode<ViewSureOption>(M::SureOption), next);
  EXPECT_TRUE(ViewSureOption::isShow());
}

TEST_F(ViewSureOptionTest, EachButtonRunsItsOwnAction) {
  std::vector<std::string> ran;
  auto dialog = ViewSureOption::ShowSureOption([&] { ran.push_back("sure"); },
                                               [&] { ran.push_back("cancel"); }, "two buttons");
  Frame();
  ASSERT_TRUE(Click(dialog, "BG/Type0/Btn_Cancle"));
  // Comparing the whole list also proves that the sure action did not run.
  EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
  EXPECT_FALSE(dialog->gameObject().activeSelf());
  Frame();
  EXPECT_TRUE(dialog);  // two-button dialogs stay cached

  // A one-button question reuses the cached dialog, on row 1, and keeps its cancel action.
  auto single = ViewSureOption::ShowSureOption([&] { ran.push_back("ok"); }, "one button", "", "",
                                               [&] { ran.push_back("closed"); });
  EXPECT_EQ(single, dialog);
  EXPECT_TRUE(single->type1->activeSelf());
  ASSERT_TRUE(Click(single, "BG/Type1/Btn_Sure"));
  EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "ok"}));
  Frame();
  EXPECT_FALSE(single);  // the one-button show had remove time 0

  // The earlier dialog has been destroyed, so this one is built anew. Its close button runs the
  // last argument, the same action that the sure button left alone above.
  auto closing = ViewSureOption::ShowSureOption([&] { ran.push_back("ok"); }, "close me", "", "",
                                                [&] { ran.push_back("closed"); });
  Frame();
  ASSERT_TRUE(Click(closing, "Btn_Close"));
  EXPECT_EQ(ran.back(), "closed");
  Frame();
  EXPECT_FALSE(closing);
}

TEST_F(ViewSureOptionTest, TheTipsPanelShowsItsTwoTexts) {
  auto tips = ViewTipsPanel::ShowSureOption("Title", "Content");
  ASSERT_TRUE(tips);
  EXPECT_EQ(Text(tips->m_titleLabel), "Title");
  EXPECT_EQ(Text(tips->m_contentLabel), "Content");
  EXPECT_EQ(tips->transform().parent(), Center());
}

TEST_F(ViewSureOptionTest, TheRatingPromptOpensTheStorePageOrTheServiceDesk) {
  std::vector<std::string> opened;
  // Both hooks write to one list instead of leaving the game, so the final comparison checks the
  // order as well as the targets.
  UIHooks::Current().OpenURL = [&](const std::string& address) { opened.push_back(address); };
  UIHooks::Current().ShowMurel = [&] { opened.push_back("desk"); };

  ui->ShowGameGrade();
  auto dialog = registry->GetUINode<ViewSureOption>(M::SureOption);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Text(dialog->m_titleLabel), "瓦恩霍尔德");
  EXPECT_EQ(Text(dialog->_labSure), "去评分");
  EXPECT_EQ(Text(dialog->_labCancle), "我有意见");
  Frame();
  ASSERT_TRUE(Click(dialog, "BG/Type0/Btn_Sure"));
  ui->ShowGameGrade();
  // Looked up again after the second prompt, since the registry decides which dialog now stands
  // under the id.
  dialog = registry->GetUINode<ViewSureOption>(M::SureOption);
  Frame();
  ASSERT_TRUE(Click(dialog, "BG/Type0/Btn_Cancle"));
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "https://play.google.com/store/apps/details?id=com.vh.varnhold.gp", "desk"}));
}

}  // namespace
