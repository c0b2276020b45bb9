/*
 * Drives the tutorial overlay frame by frame against guide rows held in memory, and checks which
 * row it starts, what it records and when it ends. A test loads its rows, then passes the login
 * record, then starts the overlay, because the record is judged against the loaded rows and the
 * overlay carries on from the result. State, step index and current record are static on
 * TutorialManage, outside any one overlay object, so each test sets its own record first. After
 * that, steps advance through frames and through taps on the hole the overlay cuts around its
 * target.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "net/proto/common.pb.h"
#include "platform/android/Attribution.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "player/UserInfo.h"
#include "quest/TutorialManage.h"
#include "quest/ViewGuideTalk.h"
#include "tests/data/TableFixture.h"
#include "tests/ui/UIFixture.h"

namespace {

using engine::Ref;
using M = UIMANAGE_MUTEX;

common::TutorialInfo Record(const std::string& group, const std::string& step) {
  common::TutorialInfo record;
  record.set_type(group);
  record.set_details(step);
  return record;
}

// A reference step pointing at a widget below the centre anchor.
Tutorial Step(int group, const std::string& arm) {
  Tutorial step;
  step.tutorialID = group;
  step.m_type = 1;
  step.m_armName = arm;
  step.m_uiIndex = -1;
  return step;
}

// Builds one guide_config row as text; callers join several, and their order gives the step index,
// counted from 0 and separate from the id. The width of 100 and height of 60 are fixed here, and
// the offsets in the pointer test are half of them. The name goes in unescaped, so it must hold no
// quotes or markup characters.
std::string GuideRow(int id, int group, int type, const std::string& arm, int uiIndex, int buttonIndex = -1,
                     int pointAngle = 0) {
  return "<Data id=\"" + std::to_string(id) + "\" tutorialID=\"" + std::to_string(group) + "\" m_type=\"" +
         std::to_string(type) + "\" m_armName=\"" + arm + "\" m_uiIndex=\"" + std::to_string(uiIndex) +
         "\" m_width=\"100\" m_height=\"60\" offsetx=\"0\" offsety=\"0\" m_pointAngle=\"" +
         std::to_string(pointAngle) + "\" buttonIndex=\"" + std::to_string(buttonIndex) +
         "\" leadFrameContent=\"\" frameContentPos=\"\"/>";
}

class TutorialManageTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    tables = tabletest::UseSampleTablesInMemory();
    // The new-player test opens dialogue 7 and finishes it with one click. A guide row naming a
    // dialogue without a row here ends at once instead.
    tables->SetTable("dialog_config",
                     R"(<Data id="7" type_id="2" npc_id="0" dialog="hello" next="0" pos="0"/>)");
    GlobalData::m_userInfo() = std::make_shared<UserInfo>();
    // The overlay's progress is kept in the settings under this user id, so Stored must read the
    // same number.
    GlobalData::m_userInfo()->SetUserID(4242);
    ManagerScene::currentSceneState() = EmSceneState::Castle;
  }
  // Scene state and user info are static, so they are put back here; otherwise the next test would
  // start in the castle with this user.
  void TearDown() override {
    ManagerScene::currentSceneState() = EmSceneState::NONE;
    GlobalData::m_userInfo().reset();
  }
  // Setting the table only changes the source, so the reload is needed before InitCurTutorialInfo
  // can judge a record by the new rows. Call it before StartOverlay, which loads the same source
  // again.
  void Rows(const std::string& rows) {
    tables->SetTable("guide_config", rows);
    LoadTableData::Instance().LoadAllTable();
  }
  // The UI root with the overlay, activated as the home city does; a target button "Target"
  // with two children under the centre anchor.
  void StartOverlay() {
    StartUIRoot();
    LoadTableData::Instance().SetAssetSource(tables);  // the UI root's bundles replaced the rows
    LoadTableData::Instance().LoadAllTable();
    auto button = engine::GameObject::Create("Target");
    button->transform().SetParent(Center(), false);
    // Off the anchor's own position, so that comparing the hole with the target can tell the two
    // apart.
    button->transform().SetLocalPosition(glm::vec3(40.0f, 30.0f, 0.0f));
    targetButton = button->AddComponent<widgets::UIButton>();
    targetButton->onClick.Add([this] { ++targetClicks; }).Release();
    for (const char* name : {"first", "second"}) {
      auto child = engine::GameObject::Create(name);
      child->transform().SetParent(&button->transform(), false);
    }
    ui->LoadTutorialManage();
    ASSERT_TRUE(ui->_tutorialManage);
    ui->_tutorialManage->gameObject().SetActive(true);
    overlay = TutorialManage::Instance();
    ASSERT_TRUE(overlay);
  }
  // Frames up to and with the count-th next attempt frame (attempts run on every sixth frame).
  void Attempts(int count) {
    // The inner loop runs at least one frame, so a call made on an attempt frame goes on to the
    // next one instead of counting the present one. From frame 12, Attempts(2) stops at frame 24.
    // Six frames of 1/30 s make each attempt 0.2 s.
    for (int i = 0; i < count; ++i) {
      do {
        Frame(1.0 / 30.0);
      } while (engine::Time::frameCount() % 6 != 0);
    }
  }
  // The default of -1 stands for "nothing stored", as no group in these tests has that number.
  static int Stored() { return engine::SettingsStore::GetInt("4242", -1); }

  std::shared_ptr<tabletest::MemoryTableSource> tables;
  Ref<TutorialManage> overlay;
  Ref<widgets::UIButton> targetButton;
  int targetClicks = 0;
};

TEST_F(TutorialManageTest, TheLoginRecordIsChosenByGroupAndStep) {
  Rows(GuideRow(1, 10, 4, "", 0) + GuideRow(2, 20, 4, "", 0) + GuideRow(3, 30, 4, "", 0));
  struct Case {
    std::vector<common::TutorialInfo> records;
    std::string chosenGroup;
    bool remains;
  };
  // Of two records the one with the larger step wins, whatever its group: 9 beats 3, so group 2 is
  // chosen, and 3 beats 1, so group 5 is. The answer is false for the last row's group, 30, and
  // for the end record; groups 2 and 5 answer true although no row has them.
  const Case cases[] = {
      {{Record("5", "3"), Record("2", "9")}, "2", true},
      {{Record("5", "3"), Record("2", "1")}, "5", true},
      {{}, "", true},
      {{Record("30", "2")}, "30", false},
      {{Record("2147483647", "2147483647")}, "2147483647", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TutorialManage::InitCurTutorialInfo(c.records), c.remains) << c.chosenGroup;
    EXPECT_EQ(TutorialManage::CurTutorialInfo().type(), c.chosenGroup);
  }
  // With no rows and no record the answer is still true; that nothing is left to show comes out
  // only when the overlay makes its first attempt.
  Rows("");
  EXPECT_TRUE(TutorialManage::InitCurTutorialInfo({}));
}

TEST_F(TutorialManageTest, TheResumeSkipsTheBegunGroupAndTheLastGroupEndsIt) {
  // The rows have indexes 0 to 3, and group 20 holds 1 and 2. A record of group 20 puts the index
  // on 2, the group's last row, whatever step it names, so the attempt that raises it to 3 begins
  // group 30 and the rest of group 20 is not shown again.
  Rows(GuideRow(1, 10, 4, "", 0) + GuideRow(2, 20, 4, "", 0) + GuideRow(3, 20, 4, "", 0) +
       GuideRow(4, 30, 4, "", 0));
  EXPECT_FALSE(TutorialManage::InTutorialPhase()) << "before the overlay runs";
  TutorialManage::InitCurTutorialInfo({Record("20", "1")});
  int stepsEnded = 0;
  // Added before the overlay starts, so that no ended step can be missed in the count.
  TutorialManage::OnSetNextTutorial().Add([&] { ++stepsEnded; }).Release();
  StartOverlay();
  Frame();
  EXPECT_EQ(TutorialManage::m_tutorialIndex(), 2) << "the next attempt starts row 3, group 30";
  Attempts(2);
  EXPECT_EQ(stepsEnded, 1) << "only the step of group 30 ran";
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_Done);
  EXPECT_EQ(TutorialManage::CurTutorialInfo().type(), "30");
}

TEST_F(TutorialManageTest, TheLastGroupsRecordEndsTheTutorialAtOnce) {
  Rows(GuideRow(1, 10, 4, "", 0) + GuideRow(2, 20, 4, "", 0));
  // The record names step 1 and not the end mark, yet group 20 is the last one, so nothing is left
  // to resume.
  EXPECT_FALSE(TutorialManage::InitCurTutorialInfo({Record("20", "1")}));
  StartOverlay();
  Frame();
  Frame();
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_Done);
}

TEST_F(TutorialManageTest, ANewPlayerGoesThroughDialogueWaitAndTargetSteps) {
  // Type 2 opens the dialogue whose id is in uiIndex, type 4 waits, and type 1 points at a widget.
  // The indexes 0 and 1 are group 1, 2 and 3 are group 2, which is why the first report below
  // carries step 2.
  Rows(GuideRow(1, 1, 2, "", 7) + GuideRow(2, 1, 4, "", 0) + GuideRow(3, 2, 1, "Target", -1) +
       GuideRow(4, 2, 1, "Target", -1, 3, 3));
  TutorialManage::InitCurTutorialInfo({});
  StartOverlay();
  Attempts(1);
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_ING);
  EXPECT_TRUE(TutorialManage::InTutorialPhase());
  auto talk = registry->GetUINode<ViewGuideTalk>(M::UIMANAGE_ViewGuideTalk);
  ASSERT_TRUE(talk) << "the dialogue step opens 174";
  EXPECT_EQ(TutorialManage::CurTutorialInfo().type(), "") << "a dialogue step is not reported";
  EXPECT_EQ(Stored(), 1) << "but its group is stored";
  Frame();
  talk->OnClick();
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_None);

  Attempts(1);
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_Wait);
  Frame(1.0 / 30.0);
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_WaitStart)
      << "a wait of 0 ends on the next frame; the next step is of another group";
  EXPECT_FALSE(TutorialManage::InTutorialPhase()) << "between two groups";
  EXPECT_EQ(TutorialManage::CurTutorialInfo().type(), "") << "a wait step is not reported";

  Attempts(3);  // two held-back attempts, then the step is shown
  ASSERT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_ING);
  EXPECT_EQ(TutorialManage::CurTutorialInfo().type(), "2");
  EXPECT_EQ(TutorialManage::CurTutorialInfo().details(), "2") << "details is the step index";
  ASSERT_TRUE(overlay->MaskSpriteBtn && overlay->MaskSpriteBtn->activeSelf());
  EXPECT_EQ(overlay->MaskSpriteBtn->transform().position(), targetButton->transform().position());
  widgets::TouchDriver::Click(*overlay->MaskSpriteBtn);
  EXPECT_EQ(targetClicks, 1) << "the hole tap runs the target's click handlers";
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_None);
  EXPECT_TRUE(TutorialManage::InTutorialPhase()) << "a target held back inside a group";

  // A target is held back for two attempts even when the step before it was in the same group, so
  // the third attempt shows it.
  Attempts(3);
  ASSERT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_ING);
  // Target has the children 0 and 1, so 3 is cut to the last index, 1, and written back into the
  // overlay's own list.
  EXPECT_EQ(overlay->m_tutorialList[3].buttonIndex, 1) << "3 on two children becomes 1 for good";
  widgets::TouchDriver::Click(*overlay->MaskSpriteBtn);
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_Done);
  // At the end the record keeps the last group and takes the end mark as its step, while the
  // settings store the mark in place of the group.
  EXPECT_EQ(TutorialManage::CurTutorialInfo().type(), "2");
  EXPECT_EQ(TutorialManage::CurTutorialInfo().details(), "2147483647");
  EXPECT_EQ(Stored(), 2147483647);
  EXPECT_FALSE(TutorialManage::InTutorialPhase());
}

TEST_F(TutorialManageTest, TheAttributionRowSendsItsEventOnceWhenItsTargetIsShown) {
  auto attribution = std::make_shared<android::RecordingAttribution>();
  android::Attribution::SetCurrent(attribution);
  // Both rows point at the same widget, so only the row id can make the difference: 1041 sends the
  // event and 1042 does not.
  Rows(GuideRow(1041, 1, 1, "Target", -1) + GuideRow(1042, 1, 1, "Target", -1));
  TutorialManage::InitCurTutorialInfo({});
  StartOverlay();
  Attempts(3);
  ASSERT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_ING);
  ASSERT_EQ(attribution->events.size(), 1u);
  EXPECT_EQ(attribution->events[0].token.size(), 6u);
  widgets::TouchDriver::Click(*overlay->MaskSpriteBtn);
  Attempts(3);
  EXPECT_EQ(TutorialManage::m_tutorialIndex(), 1);
  EXPECT_EQ(attribution->events.size(), 1u) << "the next row sends none";
  // The current attribution is shared by the whole program, so it is cleared to keep later tests
  // from recording here.
  android::Attribution::SetCurrent(nullptr);
}

TEST_F(TutorialManageTest, DialogueOneHundredThousandFiftyTwoWaitsForTheHudPanels) {
  Rows(GuideRow(1, 1, 2, "", TutorialManage::kTSPanelsDialog));
  TutorialManage::InitCurTutorialInfo({});
  StartOverlay();
  auto panels = ui->TSPanels();
  ASSERT_TRUE(panels);
  panels->SetActive(false);
  // While the panels are hidden each attempt gives the step up again, so the index stays at -1 and
  // the dialogue is neither skipped nor counted as done.
  Attempts(3);
  EXPECT_EQ(TutorialManage::m_tutorialIndex(), -1);
  EXPECT_NE(TutorialManage::m_tutorialState(), TutorialState::TutorialState_Done);
  panels->SetActive(true);
  Attempts(1);
  // The dialogue has no row: it ends at once, and with it the tutorial.
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_Done);
}

TEST_F(TutorialManageTest, AMissingTargetIsRetriedAndFreesTheScreenAfterTheGrace) {
  // The second row's target exists, so an index that stays at -1 shows that a missing target is
  // retried and not passed over.
  Rows(GuideRow(1, 1, 1, "Nowhere", -1) + GuideRow(2, 1, 1, "Target", -1, 1));
  TutorialManage::InitCurTutorialInfo({});
  StartOverlay();
  overlay->BKColliderSprite->SetActive(true);
  // Two attempts take at most 12 frames, 0.4 s, which is inside the grace; the ten that follow add
  // 60 frames, 2 s, and pass it.
  Attempts(2);
  EXPECT_EQ(TutorialManage::m_tutorialIndex(), -1) << "rolled back";
  EXPECT_TRUE(overlay->BKColliderSprite->activeSelf()) << "within 1.5 s";
  Attempts(10);
  EXPECT_EQ(TutorialManage::m_tutorialIndex(), -1);
  EXPECT_FALSE(overlay->BKColliderSprite->activeSelf()) << "after 1.5 s";
}

TEST_F(TutorialManageTest, AChildTargetOfAWidgetWithoutChildrenIsMissing) {
  // The path leads to a child that has no children itself, so there is no last index to cut 1 down
  // to, and the step counts as not found. Four attempts are one more than a target that is present
  // needs.
  Rows(GuideRow(1, 1, 1, "Target/first", -1, 1));
  TutorialManage::InitCurTutorialInfo({});
  StartOverlay();
  Attempts(4);
  EXPECT_EQ(TutorialManage::m_tutorialIndex(), -1);
  EXPECT_NE(TutorialManage::m_tutorialState(), TutorialState::TutorialState_ING);
}

TEST_F(TutorialManageTest, AnEmptyTableEndsWithoutReportOrRecord) {
  Rows("");
  TutorialManage::InitCurTutorialInfo({});
  StartOverlay();
  Attempts(1);
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_Done);
  EXPECT_EQ(TutorialManage::CurTutorialInfo().details(), "");
  EXPECT_EQ(Stored(), -1);
}

TEST_F(TutorialManageTest, PointerPlacementsFollowTheAngle) {
  Rows(GuideRow(1, 1, 1, "Target", -1));
  TutorialManage::InitCurTutorialInfo({});
  StartOverlay();
  Attempts(3);
  ASSERT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_ING);
  const glm::vec3 hole = overlay->MaskSpriteBtn->transform().position();
  struct Case {
    int angle;
    glm::vec3 offset;
    bool shown;
  };
  // Half the row's size of 100 by 60 gives the offsets: 50 to either side for angles 0 and 1, 30
  // down or up for 2 and 3. Angle 4 hides the pointer, so its offset is not compared.
  const Case cases[] = {
      {0, {-50, 0, 0}, true}, {1, {50, 0, 0}, true}, {2, {0, -30, 0}, true},
      {3, {0, 30, 0}, true},  {4, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    // Changing the overlay's own copy of the step and showing it again places the pointer anew
    // without a further attempt.
    overlay->m_tutorialList[0].m_pointAngle = c.angle;
    overlay->ShowTutorial();
    auto pointer = overlay->ArrorTemp;
    EXPECT_EQ(pointer->gameObject().activeSelf(), c.shown) << c.angle;
    if (!c.shown) continue;
    const glm::vec3 at = pointer->position() - hole;
    EXPECT_NEAR(at.x, c.offset.x, 1e-3) << c.angle;
    EXPECT_NEAR(at.y, c.offset.y, 1e-3) << c.angle;
  }
}

TEST_F(TutorialManageTest, ReferenceGuidesRunOnlyAfterTheMainTutorial) {
  Rows("");
  TutorialManage::InitCurTutorialInfo({});
  StartOverlay();
  Frame();
  // Set by hand, as the empty table gives no step that could be running. A guide started now is
  // dropped at once and not queued, so it has to be started again below.
  TutorialManage::m_tutorialState() = TutorialState::TutorialState_ING;
  overlay->SetGuide(1000, {Step(1000, "Target")});
  overlay->StartRefTutorial(1000, 0);
  EXPECT_EQ(overlay->m_refTutorialState, RefTutorialState::RefTutorialState_Done) << "during the tutorial";
  TutorialManage::m_tutorialState() = TutorialState::TutorialState_Done;
  overlay->StartRefTutorial(1000, 0);
  EXPECT_EQ(overlay->m_refTutorialState, RefTutorialState::RefTutorialState_None);
  Attempts(3);
  EXPECT_EQ(overlay->m_refTutorialState, RefTutorialState::RefTutorialState_ING);
  EXPECT_TRUE(overlay->ArrorTemp->gameObject().activeSelf());
  overlay->SetNextRefTutorial();  // a building tap
  EXPECT_EQ(overlay->m_refTutorialState, RefTutorialState::RefTutorialState_Done);
  EXPECT_FALSE(overlay->ArrorTemp->gameObject().activeSelf());
}

TEST_F(TutorialManageTest, AReferenceGuideWithoutTargetIsDroppedAfterNinetyTries) {
  Rows("");
  TutorialManage::InitCurTutorialInfo({});
  StartOverlay();
  // The empty main tutorial has to end first, since reference guides are refused while it runs.
  Attempts(1);
  ASSERT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_Done);
  overlay->SetGuide(1000, {Step(1000, "Nowhere")});
  overlay->StartRefTutorial(1000, 0);
  // The guide is still waiting after 89 tries and is dropped on the ninetieth, which at 0.2 s each
  // is 18 s.
  Attempts(89);
  EXPECT_EQ(overlay->m_refTutorialState, RefTutorialState::RefTutorialState_None);
  Attempts(1);
  EXPECT_EQ(overlay->m_refTutorialState, RefTutorialState::RefTutorialState_Done);
}

TEST_F(TutorialManageTest, ASecondStartReplacesTheFirstAndItsCameraArrivalShowsNothing) {
  Rows("");
  TutorialManage::InitCurTutorialInfo({});
  StartOverlay();
  Attempts(1);
  overlay->SetGuide(1000, {Step(1000, "Target")});
  overlay->SetGuide(1001, {Step(1001, "Nowhere")});
  overlay->StartRefTutorial(1000, 0);
  // Stands for a camera still travelling for the first guide when the second start comes. Its
  // arrival, called by hand below, must clear this flag but leave the scene arrow hidden, because
  // the guide it belonged to has been replaced.
  overlay->isBuildMoveCamera = true;
  overlay->StartRefTutorial(1001, 0);
  EXPECT_EQ(overlay->m_currentRefGuide, 1001);
  overlay->BuildMoveFinis(&targetButton->transform(), nullptr);
  EXPECT_FALSE(overlay->SceneJiantouTran->gameObject().activeSelf());
  EXPECT_FALSE(overlay->isBuildMoveCamera);
}

}  // namespace
