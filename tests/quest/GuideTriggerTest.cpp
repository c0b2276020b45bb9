/*
 * Checks when GuideManageTrigger starts a guide and which steps it hands to the tutorial overlay.
 * Triggers are fired by window openings, queue pushes, building changes, the arrival in the home
 * city or a direct call; the result is read with the fixture's Started(), which turns the steps
 * into text and clears the overlay, so the next call reports only what came later. One-shot guides
 * also leave an integer in SettingsStore, read through Key(): -1 means no key, 0 armed and 1 used.
 * Scene state, tutorial state and the overlay instance are static and shared with the code under
 * test, so the tests set them before firing a trigger.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "battle/ViewSelectStage.h"
#include "battle/ViewStagePreview.h"
#include "city/CBuildingManage.h"
#include "core/GlobalData.h"
#include "core/Scenes.h"
#include "data/LanguageString.h"
#include "data/ResearchTables.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/SettingsStore.h"
#include "player/QueueListManage.h"
#include "player/RoleInfo.h"
#include "tests/city/BuildingFixture.h"
#include "tests/support/TableRows.h"
#include "ui/UIComponentTypes.h"

namespace {

using guidetest::GuideFixture;
using Lines = std::vector<std::string>;
using M = UIMANAGE_MUTEX;

// Still below the largest 32-bit int, 2147483647, so it fits the int time fields.
constexpr int kFar = 2000000000;  // a finish time far ahead of the server's clock

// A window opened through the registry in the tests' own template.
class TriggerWindow : public PopupPanel {};

// The record finishes at kFar, which has to equal the building's own finish time for the castle-up
// guide to start. The target is a full building id and need not be a citadel: one case below
// passes a barracks.
response::UserQueue CitadelUpgrade(int qid, int targetId) {
  response::UserQueue record;
  record.set_qid(qid);
  record.set_type(static_cast<int>(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding));
  record.set_itemid(targetId);
  record.set_starttime(1);
  record.set_endtime(kFar);
  record.set_finishtime(kFar);
  record.set_pushstate(1);
  return record;
}

// These texts must match Describe() exactly. It appends a group and row suffix unless the step has
// tutorialID 1000 and id 0, so a line without the suffix also checks those two values.
const Lines kChangeName{"dialogue 100038"};
const Lines kForging{"dialogue 100041", "dialogue 100042", "dialogue 100043"};
const Lines kCityBattleResult{"button Btn_Close in 18 hole 160x80 offset 0,0 pointer 3 child 0"};
const Lines kActivityGuide{"dialogue 100051"};
const Lines kSweeping{
    "dialogue 100044", "button SaoDang/SaoDang_Once in 16 hole 180x220 offset 0,-50 pointer 3 child 0",
    "dialogue 100045",
    "button Middle/ScrollView/Grid/SweepItem(Clone) in 84 hole 180x220 offset 0,-50 pointer 3 child 0",
    "button Middle/ScrollView/Grid/OtherGoodItem(Clone) in 84 hole 180x220 offset 0,-50 pointer 3 child 0"};
const std::string kHelpButton =
    "button ProcessParent/ProgressCityItem(Clone)/Btn_Help in 2 hole 180x220 offset 0,0 pointer 1 child 0";
const std::string kSpeedUpButton =
    "button ProcessParent/ProgressCityItem(Clone)/SpeedUp_Btn in 2 hole 180x220 offset 0,0 pointer 1 child 0";
// The steps for a player without an alliance; a member gets kHelpButton between these two.
const Lines kCastleUpAlone{"dialogue 100046", kSpeedUpButton};
const std::string kToCity = "button Btn_To_City in 192 hole 180x220 offset 0,60 pointer 1 child 0";

class GuideTriggerTest : public testing::Test, public GuideFixture {
 protected:
  void SetUp() override {
    // An ASSERT inside StartGuides returns from that function alone. The wrapper stops SetUp as
    // well, so that no test setup goes on with a missing overlay.
    ASSERT_NO_FATAL_FAILURE(StartGuides());
    buildingtest::SetCityTables();
  }

  // The stage preview with its stage record of that many stars.
  void Preview(int stars) {
    // The component is created and registered as the instance on the first call only. Later calls
    // just replace the stage record, so a test that resets the instance has to put it back itself.
    if (!preview) {
      auto object = engine::GameObject::Create("ViewStagePreview");
      preview = object->AddComponent<ViewStagePreview>();
      ViewStagePreview::Instance() = preview;
    }
    preview->m_userPve = std::make_shared<response::UserPve>();
    preview->m_userPve->set_star(stars);
  }

  // The citadel at that level (position 1), applied as a later login reply does, outside the city.
  void Citadel(int level, int state = 0, int finishTime = 0) {
    // The scene is NONE only while the reply is applied and is Castle afterwards, whatever it was
    // before. A test that needs another scene must set it after this call.
    ManagerScene::currentSceneState() = EmSceneState::NONE;
    response::LoginResponse reply;
    *reply.add_buildings() =
        buildingtest::Record(1, BuildingId::Of(CObjectType_Citadel, level), state, finishTime);
    CBuildingManage::LoginReceive(reply);
    ManagerScene::currentSceneState() = EmSceneState::Castle;
  }

  engine::Ref<ViewStagePreview> preview;
};

TEST_F(GuideTriggerTest, TheSetUpFillsTheWindowsAndTheGuideId) {
  EXPECT_TRUE(GuideManageTrigger::Instance());
  EXPECT_EQ(GuideManageTrigger::guideID(), 1000);
  std::vector<M> windows;
  for (const auto& [id, opened] : GuideManageTrigger::PanelDic()) {
    windows.push_back(id);
    EXPECT_FALSE(opened);
  }
  // The comparison is of vectors, so it fixes the order of the dictionary as well as its five
  // windows.
  EXPECT_EQ(windows, (std::vector<M>{M::StagePreview, M::CityBattleResult, M::UIMANAGE_ViewCollege,
                                     M::UIMANAGE_ViewInputName, M::UIMANAGE_ShowViewForging}));
  auto handlers = [] {
    return std::vector<size_t>{
        PopupPanel::OpenPanelCallBack().Count(), QueueListManage::QueueChangeCallBack().Count(),
        CBuildingManage::BuildChangeCallBack().Count(), SceneCastle::OnEntered().Count()};
  };
  // The counts are compared with themselves rather than with fixed numbers, so handlers registered
  // by other parts of the UI do not matter.
  const auto before = handlers();
  GuideManageTrigger::InitGuideID();  // a second start-up run adds no second handler
  EXPECT_EQ(handlers(), before);
}

TEST_F(GuideTriggerTest, EachTriggerWindowSavesItsKeyAndStartsItsGuideOnce) {
  // Three stars are needed for the StagePreview case below; with fewer its key would be written as
  // 0 and no guide would start.
  Preview(3);
  struct Case {
    M window;
    std::string key;
    std::optional<Lines> guide;
  };
  const Case cases[] = {
      {M::StagePreview, "StagePreview", kSweeping},
      {M::CityBattleResult, "CityBattleResult", kCityBattleResult},
      {M::UIMANAGE_ViewInputName, "UIMANAGE_ViewInputName", kChangeName},
      {M::UIMANAGE_ShowViewForging, "UIMANAGE_ShowViewForging", kForging},
      {M::UIMANAGE_ViewCollege, "UIMANAGE_ViewCollege", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    GuideManageTrigger::OpenPanelCallBack(c.window);
    EXPECT_EQ(Key(c.key), 1);
    EXPECT_EQ(Started(), c.guide);
    GuideManageTrigger::OpenPanelCallBack(c.window);
    EXPECT_EQ(Starts(), 0) << "the second opening";
  }
  // MessageBox is not among the trigger windows, so its opening leaves no key at all.
  GuideManageTrigger::OpenPanelCallBack(M::MessageBox);
  EXPECT_EQ(Key("MessageBox"), -1);
  EXPECT_EQ(Starts(), 0);
}

TEST_F(GuideTriggerTest, TheCollegeWindowsFirstShowSavesItsKeyAndStartsNothing) {
  RegisterWindowType<TriggerWindow>("TriggerWindow");
  AddTemplate(
      "Prefabs/UI/TriggerWindow.prefab",
      R"(<Template><GameObject name="TriggerWindow"><Component type="TriggerWindow"/></GameObject></Template>)");
  // Goes through the registry instead of calling the trigger's handler, which shows that a real
  // window opening reaches it. The event comes with the window's first frame step, not with
  // ShowUINodes, hence the check on both sides of Frame().
  auto window = registry->ShowUINodes<TriggerWindow>(M::UIMANAGE_ViewCollege, Center(), 5.0f);
  ASSERT_TRUE(window);
  EXPECT_EQ(Key("UIMANAGE_ViewCollege"), -1) << "raised by the first frame step";
  Frame();
  EXPECT_EQ(Key("UIMANAGE_ViewCollege"), 1);
  EXPECT_EQ(Starts(), 0);
}

TEST_F(GuideTriggerTest, AStagePreviewUnderThreeStarsReArmsItsKeyAndAThreeStarOneStartsSweepingOnce) {
  Preview(2);
  GuideManageTrigger::OpenPanelCallBack(M::StagePreview);
  // The value is 0 and not -1: the key is written, but in the armed state, so a later preview with
  // three stars can still start the guide.
  EXPECT_EQ(Key("StagePreview"), 0);
  EXPECT_EQ(Starts(), 0);
  ViewStagePreview::Instance().Reset();  // no preview at all: likewise
  GuideManageTrigger::OpenPanelCallBack(M::StagePreview);
  EXPECT_EQ(Key("StagePreview"), 0);
  EXPECT_EQ(Starts(), 0);
  // Preview(3) reuses the existing component and would not register it again, so the instance that
  // was reset above is restored by hand.
  ViewStagePreview::Instance() = preview;
  Preview(3);
  GuideManageTrigger::OpenPanelCallBack(M::StagePreview);
  EXPECT_EQ(Key("StagePreview"), 1);
  EXPECT_EQ(Started(), kSweeping);
  GuideManageTrigger::OpenPanelCallBack(M::StagePreview);
  EXPECT_EQ(Starts(), 0);
}

// A window first opened during the tutorial keeps its guide for its next opening.
TEST_F(GuideTriggerTest, AOneShotKeyIsSavedOnlyWhenItsGuideCanStart) {
  // With the tutorial running, three kinds of trigger are fired: a window, a direct call and a
  // building change. A key saved now would use up the guide without the player having seen it.
  TutorialManage::m_tutorialState() = TutorialState::TutorialState_ING;
  GuideManageTrigger::OpenPanelCallBack(M::UIMANAGE_ViewInputName);
  GuideManageTrigger::PVE2();
  Citadel(6);
  CBuildingManage::BuildChangeCallBack().Invoke(1);
  for (const char* key : {"UIMANAGE_ViewInputName", "PVE2", "CastleToLevel5"}) EXPECT_EQ(Key(key), -1) << key;
  EXPECT_EQ(Starts(), 0);

  TutorialManage::m_tutorialState() = TutorialState::TutorialState_Done;
  GuideManageTrigger::OpenPanelCallBack(M::UIMANAGE_ViewInputName);
  // Each guide is read before the next trigger fires, because Started() also frees the overlay for
  // the next guide.
  EXPECT_EQ(Started(), kChangeName);
  GuideManageTrigger::PVE2();
  EXPECT_EQ(Starts(), 1);
  // The citadel is still at level 6 from the first half, so the same building change that was
  // refused there now starts the guide.
  CBuildingManage::BuildChangeCallBack().Invoke(1);
  EXPECT_EQ(Started(), kActivityGuide);
  for (const char* key : {"UIMANAGE_ViewInputName", "PVE2", "CastleToLevel5"}) EXPECT_EQ(Key(key), 1) << key;
}

TEST_F(GuideTriggerTest, WithoutTheOverlayNoKeyIsSaved) {
  // Clears the static instance that the triggers look up; without an overlay no guide can start,
  // so its key must stay unsaved.
  TutorialManage::Instance().Reset();
  GuideManageTrigger::OpenPanelCallBack(M::CityBattleResult);
  GuideManageTrigger::PVE2();
  EXPECT_EQ(Key("CityBattleResult"), -1);
  EXPECT_EQ(Key("PVE2"), -1);
}

TEST_F(GuideTriggerTest, CitadelLevelSixStartsTheActivityGuideOnceInTheHomeCityOnly) {
  struct Case {
    int level;
    EmSceneState scene;
    int starts;  // over two building changes
  };
  // Level 6 is matched exactly: 5 is too low and 7 is already past it. The Kindom row has the
  // right level in the wrong scene.
  const Case cases[] = {
      {5, EmSceneState::Castle, 0},
      {6, EmSceneState::Kindom, 0},
      {6, EmSceneState::Castle, 1},
      {7, EmSceneState::Castle, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Removes the key of the previous case, so that a result of 0 comes from the level or the
    // scene and not from a guide already used.
    engine::SettingsStore::DeleteKey("CastleToLevel5");
    Citadel(c.level);
    // Comes after Citadel(), which leaves the scene at Castle.
    ManagerScene::currentSceneState() = c.scene;
    int starts = 0;
    // Two building changes are sent per case; for level 6 in the city the first starts the guide
    // and the second finds its key saved, which gives one start.
    for (int i = 0; i < 2; ++i) {
      CBuildingManage::BuildChangeCallBack().Invoke(1);
      if (auto steps = Started()) {
        EXPECT_EQ(*steps, kActivityGuide);
        ++starts;
      }
    }
    EXPECT_EQ(starts, c.starts);
  }
  Citadel(7);
  CBuildingManage::BuildChangeCallBack().Invoke(1);
  EXPECT_EQ(Starts(), 0) << "level 7 after level 6 fired";
}

TEST_F(GuideTriggerTest, AQueuedCitadelUpgradeOfLevelIndexTwoRestartsCastleUpAtEveryQueuePush) {
  // The building upgrades with finish time kFar, the same as in the queue record, and the record's
  // target is level 3, which is level index 2 when counted from zero. Together these meet the
  // conditions of the castle-up guide.
  Citadel(2, static_cast<int>(BuildingState::BuildingState_Upgrade), kFar);
  // No key guards this guide, so pushing the same record three times starts it three times.
  for (int push = 0; push < 3; ++push) {
    SCOPED_TRACE(push);
    QueueListManage::UpdateAddQueue(CitadelUpgrade(7, BuildingId::Of(CObjectType_Citadel, 3)));
    EXPECT_EQ(Started(), kCastleUpAlone);
    // An index of -1 stands before the first step, so the restarted guide does not continue from
    // an earlier position.
    EXPECT_EQ(overlay->m_currentRefTutorialIndex, -1) << "from its first step";
  }
  CBuildingManage::BuildChangeCallBack().Invoke(1);
  EXPECT_EQ(Started(), kCastleUpAlone) << "a building change runs the queue trigger too";
  ManagerScene::currentSceneState() = EmSceneState::Kindom;
  QueueListManage::UpdateAddQueue(CitadelUpgrade(7, BuildingId::Of(CObjectType_Citadel, 3)));
  EXPECT_EQ(Starts(), 0) << "outside the home city";
}

TEST_F(GuideTriggerTest, OnlyACitadelUpgradeToLevelIndexTwoWhoseBuildingUpgradesStartsCastleUp) {
  struct Case {
    const char* what;
    int targetId;
    int buildingState;
    int buildingFinish;
  };
  // The cases spoil one condition at a time and keep the others: the target level, the building
  // type, the building's state, and the finish time, where kFar - 5 no longer equals the record's
  // kFar.
  const Case cases[] = {
      {"level index 3", BuildingId::Of(CObjectType_Citadel, 4), 2, kFar},
      {"a barracks", BuildingId::Of(CObjectType_Barracks, 3), 2, kFar},
      {"the building not upgrading", BuildingId::Of(CObjectType_Citadel, 3), 0, kFar},
      {"another finish time", BuildingId::Of(CObjectType_Citadel, 3), 2, kFar - 5},
  };
  int qid = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The emptied queue and a new qid keep the record of one case from affecting the next.
    QueueListManage::Clear();
    Citadel(2, c.buildingState, c.buildingFinish);
    QueueListManage::UpdateAddQueue(CitadelUpgrade(++qid, c.targetId));
    EXPECT_EQ(Starts(), 0);
  }
}

TEST_F(GuideTriggerTest, CastleUpPointsAtTheHelpButtonOnlyForAnAllianceMember) {
  // Called directly, so neither the queue nor the building matters here; the guide's steps depend
  // on whether the role has alliance data.
  GuideManageTrigger::CastleUp();
  EXPECT_EQ(Started(), kCastleUpAlone);
  GlobalData::RoleData()->my_AllianceUserInfo = std::make_shared<alliance::AllianceInfo>();
  GuideManageTrigger::CastleUp();
  EXPECT_EQ(Started(), (Lines{"dialogue 100046", kHelpButton, kSpeedUpButton}));
}

TEST_F(GuideTriggerTest, TheFirstArrivalInTheHomeCityRunsTheQueueAndBuildingTriggersOnce) {
  Citadel(6);
  SceneCastle::OnEntered().Invoke();
  EXPECT_EQ(Started(), kActivityGuide);
  // The first arrival saved this key, so without the deletion the second one would start nothing.
  // The second arrival calls EnterCastle itself instead of raising the scene's event.
  engine::SettingsStore::DeleteKey("CastleToLevel5");
  GuideManageTrigger::EnterCastle();
  EXPECT_EQ(Started(), kActivityGuide);
}

TEST_F(GuideTriggerTest, TheOtherGuidesBuildTheirSteps) {
  GuideManageTrigger::SaveKey("PVE2", 0);  // an armed key is valid again
  auto science = std::make_shared<ScienceClientData>();
  // SearchScience(3000, 5) finds this row by the sum 3000 + 5 = 3005. The bar in pos becomes a
  // slash in the button path, so "Item4|Up" gives "Grid/Item4/Up".
  science->id = 3005;
  science->type_science = 2;
  science->pos = "Item4|Up";
  testsupport::SetTableRows(TableDefine::science_client, std::vector{science});
  struct Case {
    const char* name;
    // A std::function lets the plain static methods share the table with SearchScience, which
    // takes arguments and is wrapped in a lambda.
    std::function<void()> start;
    Lines steps;
  };
  const Case cases[] = {
      {"PVE2",
       &GuideManageTrigger::PVE2,
       {"dialogue 100032", "button Btn_Go in 16 hole 160x80 offset 0,0 pointer 3 child 0",
        "button ViewSelectHero/ScrollView/HeroGrid in 4 hole 160x80 offset 0,0 pointer 3 child 2",
        "button ViewSelectHero/ScrollView/HeroGrid in 4 hole 160x80 offset 0,0 pointer 3 child 3",
        "button Btn_Go in 4 hole 160x80 offset 0,0 pointer 3 child 1"}},
      {"KindomNoOperation", &GuideManageTrigger::KindomNoOperation, {kToCity}},
      {"CastleNoOperation",
       &GuideManageTrigger::CastleNoOperation,
       {"button MissionItem/GoToBtn in 177 hole 0x0 offset 25,0 pointer 3 child -1"}},
      {"EnterKindomScene",
       &GuideManageTrigger::EnterKindomScene,
       {"dialogue 100048", "dialogue 100049", "dialogue 100050", kToCity}},
      {"PVE1",
       &GuideManageTrigger::PVE1,
       {"dialogue 100031", "button Enegry/Btn_Enegry in 192 hole 180x220 offset 0,60 pointer 1 child 0",
        "camera hole 100x100 offset 0,20 pointer 3 target 190100"}},
      {"SearchScience",
       [] { GuideManageTrigger::SearchScience(3000, 5); },
       {"dialogue 100039",
        "button Middle/ScrollView/Grid/ViewScienceItem(Clone) in 69 hole 180x220 offset 0,0 pointer 3 child "
        "2",
        "button Middle/ScrollView/Grid/Item4/Up in 71 hole 160x80 offset 0,0 pointer 1 child 0",
        "button ResearchBtn in 72 hole 160x80 offset 0,0 pointer 3 child 0",
        "button UpBtn in 74 hole 160x80 offset 0,0 pointer 3 child 0", "dialogue 100040"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start();
    EXPECT_EQ(Started(), c.steps);
  }
  GuideManageTrigger::PVE2();
  EXPECT_EQ(Starts(), 0) << "PVE2 fires once";
  // 3000 + 6 = 3006 has no row, so no guide is built, not even its opening dialogue.
  GuideManageTrigger::SearchScience(3000, 6);
  EXPECT_EQ(Starts(), 0) << "no science row";
}

TEST_F(GuideTriggerTest, TheStageChoiceWindowStartsTheCampaignGuideOnceWhenCreated) {
  for (int opening = 0; opening < 2; ++opening) {
    auto window = engine::GameObject::Create("ViewSelectStage");
    // Adding the component is enough to start the guide; neither the registry nor a frame is
    // involved. On the second round the saved PVE2 key holds it back.
    window->AddComponent<ViewSelectStage>();
    const auto steps = Started();
    EXPECT_EQ(steps.has_value(), opening == 0);
    if (steps) {
      EXPECT_EQ(steps->front(), "dialogue 100032");
    }
    EXPECT_EQ(Key("PVE2"), 1);
    engine::Object::Destroy(window);
    // Lets the destroyed window go before the next round creates its own.
    Frame();
  }
}

TEST_F(GuideTriggerTest, CastleNoOperationPointsWithTheHandEvenDuringTheTutorial) {
  TutorialManage::m_tutorialState() = TutorialState::TutorialState_ING;
  ASSERT_TRUE(overlay->GuidHand);
  // Makes sure the arrow is not the hand beforehand; otherwise the last check would pass without
  // the call having done anything.
  ASSERT_NE(overlay->JianTouTrans.Get(), overlay->GuidHand.Get());
  GuideManageTrigger::CastleNoOperation();
  EXPECT_EQ(Starts(), 0);
  EXPECT_EQ(overlay->JianTouTrans.Get(), overlay->GuidHand.Get());
}

TEST_F(GuideTriggerTest, HideArmyWithoutAShelterShowsItsNote) {
  // This test places no buildings, so there is no shelter to point at; the player gets a text note
  // and the overlay stays without a guide.
  GuideManageTrigger::HideArmy();
  EXPECT_EQ(Starts(), 0);
  EXPECT_EQ(HudTexts(), Lines{LanguageString::GetLang("quest_guide_001")});
}

TEST_F(GuideTriggerTest, TheCleanUpDeletesEveryKeyOfTheTriggers) {
  for (const char* key :
       {"StagePreview", "CityBattleResult", "UIMANAGE_ViewInputName", "UIMANAGE_ShowViewForging",
        "UIMANAGE_ViewCollege", "CastleToLevel5", "EnterKindomScene"})
    engine::SettingsStore::SetInt(key, 1);
  // PVE2 is saved through SaveKey, unlike the keys above, which are written straight to the store.
  // The clean-up has to remove both kinds and leave keyList empty.
  GuideManageTrigger::SaveKey("PVE2", 1);
  // A key that belongs to no trigger shows that Clear() deletes by name and does not wipe the
  // whole store.
  engine::SettingsStore::SetInt("Unrelated", 1);
  GuideManageTrigger::Clear();
  for (const char* key :
       {"StagePreview", "CityBattleResult", "UIMANAGE_ViewInputName", "UIMANAGE_ShowViewForging",
        "UIMANAGE_ViewCollege", "CastleToLevel5", "EnterKindomScene", "PVE2"})
    EXPECT_FALSE(engine::SettingsStore::HasKey(key)) << key;
  EXPECT_TRUE(GuideManageTrigger::keyList().empty());
  EXPECT_TRUE(engine::SettingsStore::HasKey("Unrelated"));
}

}  // namespace
