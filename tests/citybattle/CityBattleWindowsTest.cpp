// The city battle scene with its view, and the result window: the demo fight when nothing was
// registered, the opening with or without the area's dialogue, the bars, pause and finish; the
// result's losses and texts, the area taken only on a glorious victory, once per replay however
// often it reports, and the repeat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/CityAreaManager.h"
#include "city/ViewUnlockCityArea.h"
#include "citybattle/CityBattleCamera.h"
#include "citybattle/CityBattleReplayManager.h"
#include "citybattle/CityBattleView.h"
#include "citybattle/ViewCityBattleResult.h"
#include "core/ManagerScene.h"
#include "data/BuildingTables.h"
#include "data/CampaignTables.h"
#include "data/QuestTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIProgressBar.h"
#include "quest/ViewGuideTalk.h"
#include "tests/citybattle/CorpsFixture.h"
#include "tests/ui/UIFixture.h"

namespace corpstest {
namespace {

std::string Text(const engine::Ref<widgets::UILabel>& label) {
  return label ? label->text() : "<none>";
}

// The corps fixture's battle with the UI root of the window tests.
class CityBattleWindowsTest : public CorpsTest {
 protected:
  // Both folders are set before the settings are reloaded, so the reload works with this test's
  // own writable folder and not with one left from an earlier test.
  CityBattleWindowsTest() {
    engine::Paths::SetPackagedFolder(uitest::PackagedContent().string());
    engine::Paths::SetWritableFolder(writable.String());
    engine::SettingsStore::Reload();
  }
  // Loaded bundles are unloaded through a static call and do not belong to the UI root, so the
  // fixture clears them itself before the next test.
  ~CityBattleWindowsTest() override { engine::AssetBundle::UnloadAllAssetBundles(true); }

  // Builds the UI root by hand. InitCom comes last, when the managers and the "Panels" child are
  // all in place under the root.
  void StartUIRoot() {
    root = engine::GameObject::Create("UIRoot");
    root->AddComponent<BundleManager>();
    registry = root->AddComponent<UINodeManager>();
    ui = root->AddComponent<UIManager>();
    auto panels = GlobalData::NewGameObject("DefaultUI");
    panels->SetName("Panels");
    panels->transform().SetParent(&root->transform(), false);
    ui->InitCom();
  }

  void SetUp() override {
    // The demo fight's soldier rows and heroes beside the fixture's.
    std::vector<std::shared_ptr<SoldierClientData>> soldiers;
    // One row for each of the types 1 to 8, followed by two rows with ids of their own, 11 for
    // type 1 and 21 for type 2. Those copy the row of their type and change just the id.
    for (int type = 1; type <= 8; ++type) soldiers.push_back(SoldierRow(type));
    for (const auto& [id, type] : {std::pair{11, 1}, std::pair{21, 2}}) {
      auto row = SoldierRow(type);
      row->id = id;
      soldiers.push_back(row);
    }
    testsupport::SetTableRows(TableDefine::soldier_client, soldiers);
    testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{HeroRow(11112, CORP_TYPE_INFANTRY),
                                                                 HeroRow(11122, CORP_TYPE_CAVALRY)});
    auto campaign = std::make_shared<BattleConfigData>();
    campaign->id = 101;
    campaign->dialogue_id = 1001;
    testsupport::SetTableRows(TableDefine::campaign_config, std::vector{campaign});
    // Area 302 leads to campaign 101, which holds the opening dialogue 1001, while the end
    // dialogue 1002 is on the area itself, as a string. Tests that attack 302 therefore expect 101
    // in the list of taken areas, and 1001 or 1002 in dialogues.
    auto area = std::make_shared<CityAreaData>();
    area->id = 302;
    area->campaign_id = 101;
    area->end_dialogue_id = "1002";
    testsupport::SetTableRows(TableDefine::city_area, std::vector{area});
    std::vector<std::shared_ptr<DialogConfigData>> lines;
    for (const int id : {1001, 1002}) {
      auto line = std::make_shared<DialogConfigData>();
      line->id = id;
      line->type_id = 2;
      lines.push_back(line);
    }
    testsupport::SetTableRows(TableDefine::dialog_config, lines);
    StartUIRoot();
    // The demo test expects the fight to pick up a main camera, so one has to exist before a scene
    // is entered.
    auto camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>()->isMainCamera = true;
  }

  // The scene's driver with its formation slots, hero places and wall objects.
  engine::Ref<CityBattleCamera> EnterScene() {
    auto scene = engine::GameObject::Create("CityBattle");
    // The object stays inactive until the driver has its formations, idle places and walls. Added
    // to an active object, the driver could start before these fields are set. The Step after
    // activation gives it its first frame.
    scene->SetActive(false);
    auto driver = scene->AddComponent<CityBattleCamera>();
    driver->m_zhenxing1 = formation1;
    driver->m_zhenxing2 = formation2;
    driver->m_idleHeroTran1 = idle1;
    driver->m_idleHeroTran2 = idle2;
    driver->m_chengqiangTran = walls;
    scene->SetActive(true);
    Step();
    return driver;
  }
  // Advances the engine by one fixed frame and keeps the fixture's frame count in line with it.
  // Tests should step through here and not call Advance themselves.
  void Step() {
    eng.Advance(kFrame);
    ++frames;
  }
  // Stops at the first report or after the given simulated seconds, whichever comes first. Running
  // out of time is no failure here, so the caller has to check reports itself.
  void StepToReport(double seconds = 300) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && reports.empty(); ++i) Step();
  }
  engine::Ref<CityBattleView> View() const {
    return registry->GetUINode<CityBattleView>(UIMANAGE_MUTEX::CityBattleView);
  }
  engine::Ref<ViewCityBattleResult> Result() const {
    return registry->GetUINode<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult);
  }
  // A replay with just an id and a result, with no fight steps in it. That is enough for the
  // result window, which looks at the result and at the losses passed beside it.
  static fight::FightReplayLog Replay(fight::FightResult result, int64_t reportId = 1) {
    fight::FightReplayLog log;
    log.set_reportid(reportId);
    log.set_result(result);
    return log;
  }
  // Makes the area the one being fought for. This is static data that the opening dialogue, the
  // result window and its closing depend on; a test that skips this call plays a battle without an
  // area.
  void Attack(int areaId) {
    ViewUnlockCityArea::CurUnlockData() =
        TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, areaId);
  }

  // Taps through the open dialogue windows, keeping the id of the line each one shows first.
  void TalkThrough() {
    // Both ids are looked up as ViewGuideTalk, since a dialogue can appear in either window. One
    // that does not exist or is not active is passed over, so calling this with no dialogue open
    // does nothing.
    for (auto id : {UIMANAGE_MUTEX::UIMANAGE_ViewGeneralTalk, UIMANAGE_MUTEX::UIMANAGE_ViewGuideTalk}) {
      auto talk = registry->GetUINode<ViewGuideTalk>(id);
      if (!talk || !talk->gameObject().activeSelf()) continue;
      if (talk->_dialogConfigData) dialogues.push_back(talk->_dialogConfigData->id);
      // The window is checked again before each tap, because a tap can end the dialogue. Ten taps
      // are the limit, so a dialogue that does not close cannot hang the test.
      for (int line = 0; line < 10 && talk && talk->gameObject().activeSelf(); ++line) talk->OnClick();
    }
  }

  // Grows over the whole test and is not cleared by TalkThrough. A list that is still {1002} after
  // a second closing therefore proves that no second dialogue was played.
  std::vector<int> dialogues;
  testsupport::TempFolder writable;
  engine::Ref<engine::GameObject> root;
  engine::Ref<UINodeManager> registry;
  engine::Ref<UIManager> ui;
};

TEST_F(CityBattleWindowsTest, TheResultShowsTheOwnLossesLeftAndWinsOnlyOnFewerOwnLosses) {
  struct Case {
    int camp;
    std::array<int, 2> lost;
    std::string left, right, desc;
    bool won;
  };
  // Losses are given as attacker, then defender, and shown as own on the left and enemy on the
  // right. For a defender {10, 20} therefore reads 20 on the left and 10 on the right. Winning
  // takes strictly fewer own losses, so 0 against 0 is not won.
  const Case cases[] = {
      {CORP_ATTACETYPE_ATTACK, {10, 20}, "10", "20", "PVEui_010", true},
      {CORP_ATTACETYPE_ATTACK, {0, 0}, "0", "0", "PVEui_011", false},
      {CORP_ATTACETYPE_ATTACK, {30, 20}, "30", "20", "PVEui_011", false},
      {CORP_ATTACETYPE_DEFEND, {10, 20}, "20", "10", "PVEui_011", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left + "/" + c.right);
    auto window = ViewCityBattleResult::PopCityBattleResult(c.camp, c.lost);
    ASSERT_TRUE(window);
    // The pop has already filled the window. Init runs once more for its return value, and the
    // labels must agree with it.
    EXPECT_EQ(window->Init(c.camp, c.lost), c.won);
    EXPECT_EQ(Text(window->_labLeft), c.left);
    EXPECT_EQ(Text(window->_labRight), c.right);
    EXPECT_EQ(Text(window->_labDesc), c.desc);
    EXPECT_EQ(Text(window->_labLeftName), "YJzb_015");
    EXPECT_EQ(Text(window->_labRightName), "YJzb_016");
  }
}

TEST_F(CityBattleWindowsTest, OnlyAGloriousVictoryTakesTheArea) {
  EXPECT_FALSE(ViewCityBattleResult::IsSuccess()) << "no replay: not taken";
  // A plain victory is in this list on purpose: it does not take the area either.
  for (const auto result : {fight::DRAW, fight::DEFEAT, fight::MASSIVE_DEFEAT, fight::VICTORY}) {
    ViewCityBattleResult::LastBattle() = Replay(result);
    EXPECT_FALSE(ViewCityBattleResult::IsSuccess()) << result;
  }
  ViewCityBattleResult::LastBattle() = Replay(fight::GLORIOUS_VICTORY);
  EXPECT_TRUE(ViewCityBattleResult::IsSuccess());

  // A victory with fewer own losses reads as won, but the area stays locked.
  Attack(302);
  ViewCityBattleResult::LastBattle() = Replay(fight::VICTORY, 2);
  // The text follows the losses, 5 against 50, and so reads as won. The area follows the replay's
  // result, which is VICTORY and not GLORIOUS_VICTORY. The two can disagree, and the end dialogue
  // goes with the area.
  auto window = ViewCityBattleResult::PopCityBattleResult(CORP_ATTACETYPE_ATTACK, {5, 50});
  ASSERT_TRUE(window);
  EXPECT_EQ(Text(window->_labDesc), "PVEui_010");
  EXPECT_TRUE(CityAreaManager::LstUserCityArea().empty());
  window->Close();
  // An end dialogue would show up after the close and this frame, so the empty list is checked
  // after both.
  Step();
  TalkThrough();
  EXPECT_TRUE(dialogues.empty()) << "a lost area plays no end dialogue";
}

TEST_F(CityBattleWindowsTest, AReplayReportedTwiceTakesTheAreaOnceAndClosesToTheCityOnce) {
  Attack(302);
  // With no hook set, PlayReport opens no window, and the test pops the result itself. The two
  // pops stand for the two reports of one replay, at intake and after the shown fight.
  CityBattleReplayManager::PlayReport(Replay(fight::GLORIOUS_VICTORY, 7));  // no reporting hook here
  ViewCityBattleResult::PopCityBattleResult(CORP_ATTACETYPE_ATTACK, {1, 9});
  ViewCityBattleResult::PopCityBattleResult(CORP_ATTACETYPE_ATTACK, {1, 9});  // after the shown fight
  // The list holds the campaign id 101 of area 302, and holds it once despite two reports.
  EXPECT_EQ(CityAreaManager::LstUserCityArea(), std::vector<int>{101});
  auto window = Result();
  ASSERT_TRUE(window);
  window->Close();
  Step();
  TalkThrough();
  EXPECT_EQ(dialogues, std::vector<int>{1002}) << "one end dialogue";
  // A later report of the same replay closes to the home city and records nothing.
  ViewCityBattleResult::PopCityBattleResult(CORP_ATTACETYPE_ATTACK, {1, 9});
  // The window opens again for the late report, but closing it plays no dialogue and adds no area.
  ASSERT_TRUE(Result());
  Result()->Close();
  Step();
  TalkThrough();
  EXPECT_EQ(dialogues, std::vector<int>{1002});
  EXPECT_EQ(CityAreaManager::LstUserCityArea(), std::vector<int>{101});
  EXPECT_EQ(ManagerScene::enteringScene(), EmSceneState::Castle);
}

TEST_F(CityBattleWindowsTest, WithoutAnAreaTheResultClosesToTheKingdom) {
  auto window = ViewCityBattleResult::PopCityBattleResult(CORP_ATTACETYPE_ATTACK, {1, 2});
  ASSERT_TRUE(window);
  window->Close();
  // No area was set here. With one, the same Close leads to the Castle scene, as the test above
  // shows.
  EXPECT_EQ(ManagerScene::enteringScene(), EmSceneState::Kindom);
}

TEST_F(CityBattleWindowsTest, RepeatHidesTheResultWithoutItsCloseStepsAndPlaysTheReplayAgain) {
  Attack(302);
  // Connects the end of a battle with the result window, so PlayReport below opens the window at
  // once and no scene has to be entered.
  GlobalRPG::cityBattleFinished() = [](CORP_ATTACETYPE camp, const std::array<int, 2>& dead) {
    ViewCityBattleResult::PopCityBattleResult(camp, dead);
  };
  CityBattleReplayManager::PlayReport(Replay(fight::GLORIOUS_VICTORY, 8));
  auto window = Result();
  ASSERT_TRUE(window && window->_btnRepeat);
  // The repeat shows the same window again at once (the replay reports at intake).
  int hides = 0;
  // Release lets the handler stay on the window without a handle to hold. It writes to a local,
  // which is still in scope when the window is closed further down.
  window->onClose.Add([&] { ++hides; }).Release();
  ASSERT_TRUE(widgets::TouchDriver::Click(window->_btnRepeat->gameObject()));
  EXPECT_EQ(hides, 0) << "hidden without its close steps";
  // The flag stays set because no scene is entered in this test. Entering the scene is what clears
  // it, as the opening dialogue test shows.
  EXPECT_TRUE(CityBattleReplayManager::Replaying());
  ASSERT_TRUE(Result());
  EXPECT_TRUE(Result()->gameObject().activeSelf());
  EXPECT_TRUE(dialogues.empty());
  // The first real closing. The end dialogue plays now, once, and the repeated replay has not
  // added the area a second time.
  Result()->Close();
  Step();
  TalkThrough();
  EXPECT_EQ(dialogues, std::vector<int>{1002}) << "the city comes back once, with the repeated result";
  EXPECT_EQ(CityAreaManager::LstUserCityArea(), std::vector<int>{101});
}

TEST_F(CityBattleWindowsTest, NothingRegisteredPlaysTheDemoFightToItsReport) {
  // No replay was handed in, so the scene falls back to the demo fight with 200 soldiers on each
  // side.
  CBaseAiCorpsManage::initStart();
  auto driver = EnterScene();
  auto view = View();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->m_totalSoliderNumAttack, 200);
  EXPECT_EQ(view->m_totalSoliderNumDefend, 200);
  EXPECT_EQ(Text(view->AttackName), "YJzb_015");
  EXPECT_EQ(view->AttackBKGround->spriteName(), "bar_4_1");
  EXPECT_TRUE(CBaseAiCorpsManage::S().s_cameraTrans) << "the main camera follows the fight";
  StepToReport();
  ASSERT_EQ(reports.size(), 1u);
  // Attacker first: 80 of 200 lost leaves 120 standing, while the defender loses all 200. The
  // fight has to arrive at these numbers step by step within the time StepToReport allows.
  EXPECT_EQ(reports[0].dead, (std::array<int, 2>{80, 200})) << "the demo's steps kill what they say";
}

TEST_F(CityBattleWindowsTest, TheOpeningDialogueWaitsForAnAreaAndIsSkippedAfterRepeat) {
  Attack(302);
  // The outer call marks the battle as a repeat, the inner one is the fixture's helper. The mark
  // makes the scene skip the dialogue even though an area is set, and entering the scene uses it
  // up.
  CityBattleReplayManager::Replay(Replay(fight::VICTORY));
  auto driver = EnterScene();
  TalkThrough();
  EXPECT_TRUE(dialogues.empty()) << "after repeat the fight starts at once";
  EXPECT_FALSE(CityBattleReplayManager::Replaying());
  EXPECT_TRUE(CBaseAiCorpsManage::S().m_corpStartAttack);
  // Two frames follow, so that both the destroyed scene object and the view it takes along are
  // gone before the registry is asked.
  engine::Object::Destroy(&driver->gameObject());
  Step();
  Step();
  EXPECT_FALSE(View()) << "leaving the scene removes the view";

  // The same area without the repeat mark. The corps are held from the intake on, through entering
  // the scene, and start when the dialogue has been tapped through.
  CityBattleReplayManager::PlayReport(Replay(fight::VICTORY));
  EXPECT_FALSE(CBaseAiCorpsManage::S().m_corpStartAttack) << "an area's corps wait for the dialogue";
  EnterScene();
  EXPECT_FALSE(CBaseAiCorpsManage::S().m_corpStartAttack) << "the corps wait while the dialogue shows";
  TalkThrough();
  EXPECT_EQ(dialogues, std::vector<int>{1001});
  EXPECT_TRUE(CBaseAiCorpsManage::S().m_corpStartAttack);
}

TEST_F(CityBattleWindowsTest, TheBarsMoveEveryThirdFrameAndFollowTheWinnersSoldiers) {
  auto log = Replay(fight::VICTORY);
  CityBattleReplayManager::PlayReport(log);
  CBaseAiCorpsManage::initStart();
  EnterScene();
  auto view = View();
  ASSERT_TRUE(view && view->AttackSlider && view->DefendSlider);
  auto& s = CBaseAiCorpsManage::S();
  // The attacker is set as the winner, so its bar has to follow the soldiers it has left.
  CBaseAiCorpsManage::SetBattleResult(CORP_ATTACETYPE_ATTACK, 1, true);
  CBaseAiCorpsManage::SetBattleResult(CORP_ATTACETYPE_DEFEND, 2, false);
  view->InitCityBattleView(true, "", 200, 200);
  std::vector<int> moved;
  for (int i = 0; i < 6; ++i) {
    // The numbers are set again in each pass because the frame before may have changed them. The
    // attacker's slider is put to 1 as a marker: if it reads anything else after the step, the
    // view has updated the bars in that frame.
    s.m_totalSoldierNum = {150, 100};
    s.m_totalDieSoldiers = {5, 3};
    s.m_maxDieTotalSoldiers = {10, 12};
    view->AttackSlider->SetValue(1.0f);
    Step();
    if (view->AttackSlider->value() != 1.0f) {
      moved.push_back(engine::Time::frameCount() % 3);
      // 150 of the 200 soldiers given to InitCityBattleView is 0.75.
      EXPECT_FLOAT_EQ(view->AttackSlider->value(), 0.75f) << "the winner's soldiers left";
      EXPECT_FLOAT_EQ(view->DefendSlider->value(), 0.25f) << "the loser's deaths still to come";
      EXPECT_EQ(Text(view->AttackPower), "150");
    }
  }
  // Six frames in a row contain exactly two whose number divides by three, whatever number the
  // first one has. Two zeros therefore mean that the bars moved in those two and in none of the
  // others.
  EXPECT_EQ(moved, (std::vector<int>{0, 0}));
}

TEST_F(CityBattleWindowsTest, StopTwiceResumesAndLosingFocusPauses) {
  CBaseAiCorpsManage::initStart();
  EnterScene();
  auto view = View();
  ASSERT_TRUE(view && view->StopBtn && view->ContinueAndFinish);
  EXPECT_FALSE(view->ContinueAndFinish->activeSelf());
  // The stop button is a toggle: the first click halts time and shows the continue and finish
  // buttons, the second undoes both.
  ASSERT_TRUE(widgets::TouchDriver::Click(view->StopBtn->gameObject()));
  EXPECT_TRUE(view->ContinueAndFinish->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  ASSERT_TRUE(widgets::TouchDriver::Click(view->StopBtn->gameObject()));
  EXPECT_FALSE(view->ContinueAndFinish->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // Losing focus pauses in the same way as the button. Here the continue button ends the pause,
  // and the test does not give the focus back first.
  eng.SetFocused(false);
  EXPECT_TRUE(view->isPaused);
  EXPECT_TRUE(view->ContinueAndFinish->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  ASSERT_TRUE(widgets::TouchDriver::Click(view->ContinueBtn->gameObject()));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(view->ContinueAndFinish->activeSelf());

  // Finish outside an area unlock returns to the home city.
  ASSERT_TRUE(widgets::TouchDriver::Click(view->StopBtn->gameObject()));
  // The fight is finished out of a pause, with the time scale at 0.
  ASSERT_TRUE(widgets::TouchDriver::Click(view->FinishBtn->gameObject()));
  EXPECT_EQ(ManagerScene::enteringScene(), EmSceneState::Castle);
  CityBattleCamera::ClearCityBattle();
  // The scale has to be back at 1 after the battle is cleared, since a 0 left over from the pause
  // would freeze the next scene. The camera the fight was moving is let go as well.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(CBaseAiCorpsManage::S().s_cameraTrans);
}

}  // namespace
}  // namespace corpstest
