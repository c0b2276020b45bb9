/*
 * Plays conversations from a ten-row dialogue table and checks the text, the speaker portraits,
 * the end callback and how long the window lives. A conversation starts with
 * ViewGuideTalk::ShowView and a row id; the row's type_id picks the window (1 general talk, 2
 * guide talk, 3 area announcement) and its next column names the following line, with 0 as the
 * end. The tests fetch the window from the registry, let a frame pass, then tap through the lines.
 * The last test uses no row and works on LeadFrameContent directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CharacterTables.h"
#include "data/QuestTables.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "quest/LeadFrameContent.h"
#include "quest/ViewGeneralTalk.h"
#include "quest/ViewGuideTalk.h"
#include "quest/ViewGuideUnlockGround.h"
#include "tests/data/TableFixture.h"
#include "tests/ui/UIFixture.h"

namespace {

using engine::Ref;
using M = UIMANAGE_MUTEX;

// Dialogue rows of every window kind; heroes 1001 and 1002 of the sample hero table speak.
constexpr const char* kDialogues =
    R"(<Data id="1" type_id="2" npc_id="0" dialog="guide_a" next="2" pos="0"/>)"
    R"(<Data id="2" type_id="2" npc_id="0" dialog="guide_b" next="3" pos="0"/>)"
    R"(<Data id="3" type_id="2" npc_id="0" dialog="guide_c" next="0" pos="0"/>)"
    R"(<Data id="10" type_id="1" npc_id="1001" dialog="talk_a" next="11" pos="0"/>)"
    R"(<Data id="11" type_id="1" npc_id="1002" dialog="talk_b" next="0" pos="1"/>)"
    R"(<Data id="20" type_id="1" npc_id="0" dialog="talk_c" next="21" pos="0"/>)"
    R"(<Data id="21" type_id="1" npc_id="1002" dialog="talk_d" next="0" pos="1"/>)"
    R"(<Data id="30" type_id="3" npc_id="0" dialog="area {0} {1}" next="0" pos="0"/>)"
    R"(<Data id="40" type_id="7" npc_id="0" dialog="odd" next="0" pos="0"/>)"
    R"(<Data id="50" type_id="2" npc_id="0" dialog="broken" next="999" pos="0"/>)";

class GuideDialogueTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    auto tables = tabletest::UseSampleTablesInMemory();
    // The dialogue rows go into the source before LoadAllTable reads it, so that the loaded tables
    // contain them.
    tables->SetTable("dialog_config", kDialogues);
    LoadTableData::Instance().LoadAllTable();
    StartUIRoot();
  }
  template <class T = ViewGuideTalk>
  Ref<T> Window(M id) const {
    // A window that is registered but inactive counts as absent here, so a null result means "not
    // open" rather than "not created".
    auto window = registry->GetUINode<T>(id);
    return window && window->gameObject().activeSelf() ? window : Ref<T>();
  }
  static std::string Text(const Ref<widgets::UILabel>& label) { return label ? label->text() : "<none>"; }
  bool TapTalk(const Ref<ViewGuideTalk>& window) {
    return window && window->_btnTalk && widgets::TouchDriver::Click(window->_btnTalk->gameObject());
  }
};

TEST_F(GuideDialogueTest, ThreeChainedLinesNeedThreeTapsAndTheCallbackRunsBeforeTheWindowHides) {
  int ended = 0;
  bool openAtCallback = false;
  ViewGuideTalk::ShowView(1, [&] {
    ++ended;
    // Looked up while the callback runs, because afterwards the window may already be hidden.
    openAtCallback = static_cast<bool>(Window(M::UIMANAGE_ViewGuideTalk));
  });
  auto window = Window(M::UIMANAGE_ViewGuideTalk);
  ASSERT_TRUE(window);
  Frame();
  EXPECT_EQ(Text(window->_labContent), "guide_a");
  EXPECT_NE(window->_tsChild->parent(), &window->transform()) << "the box is drawn above the other windows";
  ASSERT_TRUE(TapTalk(window));
  EXPECT_EQ(Text(window->_labContent), "guide_b");
  ASSERT_TRUE(TapTalk(window));
  EXPECT_EQ(Text(window->_labContent), "guide_c");
  EXPECT_EQ(ended, 0);
  // Row 3 has next="0", so this tap has no line to move to and ends the conversation. The path is
  // 1, 2, 3, end: three rows, three taps.
  ASSERT_TRUE(TapTalk(window));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(openAtCallback);
  Frame();
  // The local Ref turns false once the window is destroyed; holding it does not keep the window
  // alive.
  EXPECT_FALSE(window) << "removed on the frame after its close";
}

TEST_F(GuideDialogueTest, AConversationWithoutALineToShowEndsAtOnce) {
  struct Case {
    int dialogId;
    const char* what;
  };
  for (const Case& c : {Case{999, "no row"}, Case{40, "a kind no window shows"}}) {
    int ended = 0;
    ViewGuideTalk::ShowView(c.dialogId, [&] { ++ended; });
    // Checked without a frame in between: the callback has to run inside ShowView itself.
    EXPECT_EQ(ended, 1) << c.what;
    EXPECT_FALSE(Window(M::UIMANAGE_ViewGuideTalk)) << c.what;
    EXPECT_FALSE(Window(M::UIMANAGE_ViewGeneralTalk)) << c.what;
  }
  // A next line that is missing ends the conversation on the tap.
  int ended = 0;
  ViewGuideTalk::ShowView(50, [&] { ++ended; });
  auto window = Window(M::UIMANAGE_ViewGuideTalk);
  ASSERT_TRUE(window);
  Frame();
  ASSERT_TRUE(TapTalk(window));
  EXPECT_EQ(ended, 1);
}

TEST_F(GuideDialogueTest, PortraitsLightTheSpeakerAndGreyTheOtherSide) {
  const widgets::Color white(1.0f, 1.0f, 1.0f, 1.0f);
  const float g = 160.0f / 255.0f;
  const widgets::Color grey(g, g, g, 1.0f);

  // Row 10 has speaker 1001 at pos 0, the left side, and its next row 11 has speaker 1002 at pos
  // 1, the right side. Both portraits are therefore filled from the start, and the tap only swaps
  // the colours.
  ViewGuideTalk::ShowView(10, [] {});
  auto talk = Window<ViewGeneralTalk>(M::UIMANAGE_ViewGeneralTalk);
  ASSERT_TRUE(talk);
  Frame();
  ASSERT_TRUE(talk->_leftClientData && talk->_rightClientData) << "the next line's speaker is known at once";
  EXPECT_EQ(talk->_leftClientData->id, 1001);
  EXPECT_EQ(talk->_leftTexture->color(), white);
  EXPECT_EQ(talk->_rightTexture->color(), grey);
  EXPECT_EQ(Text(talk->_labName), LanguageString::GetLang(talk->_leftClientData->name));
  ASSERT_TRUE(TapTalk(talk));
  EXPECT_EQ(talk->_leftTexture->color(), grey);
  EXPECT_EQ(talk->_rightTexture->color(), white);
  // Row 11 is the last line, so this tap closes the window; the frame lets the removal finish
  // before the same window id is opened again.
  ASSERT_TRUE(TapTalk(talk));
  Frame();

  ViewGuideTalk::ShowView(20, [] {});
  auto second = Window<ViewGeneralTalk>(M::UIMANAGE_ViewGeneralTalk);
  ASSERT_TRUE(second);
  Frame();
  // Row 20 has npc_id 0, so the left side stays empty, while the right side already shows 1002
  // from row 21, greyed because that line has not been reached.
  EXPECT_FALSE(second->_leftClientData) << "a line without speaker sets none";
  ASSERT_TRUE(second->_rightClientData);
  EXPECT_EQ(second->_rightTexture->color(), grey);
}

TEST_F(GuideDialogueTest, TheAreaAnnouncementConfirmsWithSureAndStaysCached) {
  int ended = 0;
  ViewGuideTalk::ShowView(30, [&] { ++ended; });
  auto window = Window<ViewGuideUnlockGround>(M::UIMANAGE_ViewGuideUnlockGround);
  ASSERT_TRUE(window);
  Frame();
  EXPECT_EQ(Text(window->_labContent), "area  ") << "no area: both names are empty";
  ASSERT_TRUE(window->_btnSure && widgets::TouchDriver::Click(window->_btnSure->gameObject()));
  EXPECT_EQ(ended, 1);
  Frame();
  // Asks the registry directly, since Window() would also return null for a cached window that is
  // inactive.
  EXPECT_TRUE(registry->GetUINode<ViewGuideUnlockGround>(M::UIMANAGE_ViewGuideUnlockGround))
      << "kept for reuse";
}

TEST_F(GuideDialogueTest, TheTextFrameHidesItsBackgroundForAnEmptyKey) {
  auto frame = engine::GameObject::Create("Frame");
  // The label and the BG child are in place before LeadFrameContent is added, so the component can
  // find them from its first moment.
  frame->AddComponent<widgets::UILabel>();
  auto bg = engine::GameObject::Create("BG");
  bg->transform().SetParent(&frame->transform(), false);
  bg->AddComponent<widgets::UISprite>();
  auto content = frame->AddComponent<LeadFrameContent>();
  content->SetContent("", {10.0f, 20.0f});
  EXPECT_FALSE(bg->activeSelf());
  EXPECT_EQ(Text(content->GetLabel()), "");
  EXPECT_EQ(frame->transform().localPosition(), glm::vec3(10.0f, 20.0f, 0.0f));
  // A key without a translation is shown as the key itself, which counts as text and brings the
  // background back.
  content->SetContent("no_such_text_key", {0.0f, 0.0f});
  EXPECT_TRUE(bg->activeSelf());
  EXPECT_EQ(Text(content->GetLabel()), "no_such_text_key");
}

}  // namespace
