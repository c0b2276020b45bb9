// The quest go-to guides on the tutorial overlay, over the real loopback fake server: every guide's
// step list, the building found or the plot to build on, the college's state, the campaign
// area's state, the kinds without a guide, and a guide asked for during the main tutorial.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "city/CSLGObject.h"
#include "city/ViewScienceInfo.h"
#include "core/SceneServices.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/TouchDriver.h"
#include "quest/MissionGuideManage.h"
#include "quest/QuestTypes.h"
#include "quest/TutorialManage.h"
#include "quest/ViewMissionTips.h"
#include "tests/quest/QuestFixture.h"

namespace {

using namespace questtest;
using M = UIMANAGE_MUTEX;

// A building id is the first id of its kind plus level - 1, so the college that SetUp puts up at
// level 2 has id 101101, the camera target expected in the case that goes through the college
// window.
constexpr int kCollege1 = BuildingId::Of(CObjectType_College, 1);  // 101100
constexpr int kFarm1 = BuildingId::Of(CObjectType_Farm, 1);        // no row, no plot
// The science quests below carry it as 10100 with a second parameter of 1, while SearchUnLock is
// given 10101 itself.
constexpr int kFarming1 = 10101;                                   // a sample science row

// One step as the guide registered it; a camera step's root is the guide's target.
struct Step {
  // The helpers below write 3 here for a camera step and 1 for a button step; 0 stays only in a
  // step that nobody filled in.
  int kind = 0;
  std::string path;
  // For a button step this is the number of the window that holds the button; the steps without a
  // window constant give a plain number such as -1, -6 or 9.
  int root = 0;
  float width = 0, height = 0, x = 0, y = 0;
  int pointer = 0;
  // -1 means that no child is picked. 0 is a real value here, expected for soldier 1050 and trap
  // 2040, so it can't stand for "none".
  int button = -1;
  // Compares all members and the floats exactly, which holds because the expected sizes and
  // offsets are small whole numbers. A guide that changes one offset by 1 fails its case.
  bool operator==(const Step&) const = default;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Step.
// Without it a failed comparison would print the steps as raw bytes.
void PrintTo(const Step& s, std::ostream* out) {
  *out << "{kind " << s.kind << " \"" << s.path << "\" root " << s.root << " " << s.width << "x" << s.height
       << " (" << s.x << "," << s.y << ") pointer " << s.pointer << " button " << s.button << "}";
}
// The hole is 100x100 in every camera step. Only the free-plot case moves it, with y 0 instead of
// 20, and only the campaign cases use pointer 0.
Step Camera(int target, float y = 20, int pointer = 3) {
  return {3, "", target, 100, 100, 0, y, pointer, -1};
}
Step Button(std::string path, int root, float width, float height, int pointer = 3, int button = -1,
            float x = 0, float y = 0) {
  return {1, std::move(path), root, width, height, x, y, pointer, button};
}
Step Button(std::string path, M window, float width, float height, int pointer = 3, int button = -1,
            float x = 0, float y = 0) {
  // The cast selects the overload that takes an int. Passing the window on as it is would choose
  // this same overload again and recurse without end.
  return Button(std::move(path), static_cast<int>(window), width, height, pointer, button, x, y);
}

// An empty position as the server reports it: no building, level 0.
response::UserBuilding Plot(int position) {
  // Pushed over an occupied position, this record takes the building away: Plot(2) removes the
  // barracks and Plot(5) the college in the last cases of the table.
  auto record = Record(position, 0);
  record.set_level(0);
  return record;
}

QuestClientData Quest(MissionType type, int para1, int para2 = 0) {
  // Copies the row out of the pointer that QuestRow returns, so the result outlives it. The quest
  // id is 1 throughout, and just the kind and its two parameters vary.
  return *QuestRow(1, 1, 1, 0, 1, static_cast<int>(type), para1, para2);
}

class MissionGuideTest : public testing::Test, public QuestFixture {
 protected:
  // A headquarters at level 4, a barracks at level 1, a free plot for barracks and lumber yards
  // (3) and a college at level 2 (5), all shown by the home city's scene; the overlay is active
  // and the main tutorial has ended.
  void SetUp() override {
    SetCityTables();
    std::vector<std::shared_ptr<BuildingData>> levels;
    // Each kind gets 25 rows, first to first + 24, because the guides aim at levels that aren't
    // built yet: the upgrade of the barracks to level 5 needs the row kBarracks1 + 4.
    for (const int first : {kHeadquarters1, kBarracks1, kLumberYard1, kCollege1})
      for (int index = 0; index < 25; ++index) levels.push_back(Level(first + index));
    testsupport::SetTableRows(TableDefine::building, levels);
    // The second field lists the first ids of the kinds that may stand on the position, separated
    // by a bar. Position 4 accepts the same kinds as 3 but gets neither a record nor a node, so
    // the guide for a second lumber yard is meant for position 3.
    testsupport::SetTableRows(
        TableDefine::city_default,
        std::vector{Position(1, "100000", 1, "plot_castle"), Position(2, "100400|100600", 1, "plot_field"),
                    Position(3, "100400|100600", 1, "plot_field"),
                    Position(4, "100400|100600", 2, "plot_field"), Position(5, "101100", 1, "plot_field")});
    auto reply = SampleReply();
    // The sample's own buildings, queues and quests would add targets that the cases don't expect,
    // so the reply keeps only the four records added below.
    reply.clear_buildings();
    reply.clear_queues();
    reply.clear_userquestlist();
    for (const auto& record :
         {Record(1, kHeadquarters1 + 3), Record(2, kBarracks1), Plot(3), Record(5, kCollege1 + 1)})
      *reply.add_buildings() = record;
    // The reply has to be in place before LogIn asks for it. The building records that
    // SearchBuilding looks up further down come from this reply.
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    ASSERT_TRUE(LogIn());
    for (const int position : {1, 2, 3, 5}) {
      // One scene node for each reported position, named by its number and tied to the record of
      // that position. The free plot 3 has one too, since a guide can point at it.
      auto node = engine::GameObject::Create(std::to_string(position))->AddComponent<CSLGObject>();
      node->SetBuilding(CBuildingManage::SearchBuilding(position));
      nodes.push_back(node);
    }
    ui->LoadTutorialManage();
    ASSERT_TRUE(ui->_tutorialManage);
    ui->_tutorialManage->gameObject().SetActive(true);
    Frame();
    overlay = TutorialManage::Instance();
    ASSERT_TRUE(overlay);
    // A guide asked for while this state is ING is registered but not started, so the tests that
    // expect a start depend on this line.
    TutorialManage::m_tutorialState() = TutorialState::TutorialState_Done;
  }

  // Forgets the guides registered so far.
  void Forget() {
    // Without this a case that registers nothing would still find the steps of the case before it,
    // because all guides share one id. The values -1 and Done are the ones the table expects when
    // no guide was started.
    overlay->m_refTutorialDic.clear();
    overlay->m_currentRefGuide = -1;
    overlay->m_refTutorialState = RefTutorialState::RefTutorialState_Done;
  }
  // The steps registered under the guide id, with the fields a guide sets.
  std::optional<std::vector<Step>> Registered() const {
    // An absent entry gives nullopt and not an empty vector, so "nothing registered" can't be
    // confused with a guide that has no steps.
    const auto found = overlay->m_refTutorialDic.find(MissionGuideManage::guideID);
    if (found == overlay->m_refTutorialDic.end()) return std::nullopt;
    std::vector<Step> steps;
    // The three fields that are the same for every step are checked here and left out of Step,
    // which keeps the expected lists short. The checks run on each call of Registered().
    for (const Tutorial& t : found->second) {
      EXPECT_EQ(t.id, 0);
      EXPECT_EQ(t.tutorialID, MissionGuideManage::guideID);
      EXPECT_EQ(t.leadFrameContent, "");
      steps.push_back({t.m_type, t.m_armName, t.m_uiIndex, t.m_width, t.m_height, t.offsetx, t.offsety,
                       t.m_pointAngle, t.buttonIndex});
    }
    return steps;
  }
  bool ScienceInfoShown() const {
    // A window that was never created and one that is hidden both count as not shown.
    auto window = registry->GetUINode<ViewScienceInfo>(M::UIMANAGE_ViewScienceInfo);
    return window && window->gameObject().activeSelf();
  }

  std::vector<engine::Ref<CSLGObject>> nodes;
  engine::Ref<TutorialManage> overlay;
};

// Every guide: the building records pushed first, the call, and the steps registered and started
// (none: nothing registered, with the HUD text or the log line instead).
TEST_F(MissionGuideTest, EveryGuideRegistersItsStepsUnderOneIdAndStartsThem) {
  const Step upgrade = Button("UpBtn", M::UIMANAGE_MUTEX_UpdateBuilding, 160, 80);
  const Step train = Button("UnLock/Btn_TrainNormal", M::UIMANAGE_ViewTrainSoldier, 160, 80);
  const Step research = Button("ResearchBtn", M::UIMANAGE_ViewScienceInfo, 160, 80);
  const Step scienceUp = Button("UpBtn", M::UIMANAGE_UpdateScience, 160, 80);
  // The argument is the child index of the tab: 4 for soldier 1040, 0 for soldier 1050.
  const auto soldierTab = [](int button) {
    return Button("SoldierOverview/Panels/Tab_BaseInfo", M::SoliderCamp, 180, 220, 1, button);
  };
  const auto trapCell = [](int button) {
    return Button("Middle/ViewSoliderType/ScrollView/Grid/ViewSoliderTrainTrap(Clone)",
                  M::UIMANAGE_ViewCityWallTrapFactory, 180, 220, 3, button);
  };
  const Step trapFactory = Button("Middle/Grid/CityWallTrapFactory", M::UIMANAGE_ViewCityWall, 180, 220);
  const Step marchGo = Button("Btn_Go", 9, 300, 300, 3, -1, -30, -160);
  // The two extra steps of a locked area. The area number becomes the first part of the path, so
  // area 2 gives "2/Btn" and area 0 gives "0/Btn".
  const auto areaSteps = [](int area) {
    return std::vector{Button(std::to_string(area) + "/Btn", -6, 200, 200, 3, -1, 0, -50),
                       Button("Child/Btn_Sure", -7, 200, 100, 0)};
  };
  const struct {
    const char* name;
    // Pushed records stay for the cases after them, so the order of the rows matters. The college
    // is still being upgraded when the college window case runs, and the barracks goes only after
    // the cases that train in it.
    std::vector<response::UserBuilding> pushes;
    std::function<void()> call;
    // nullopt also decides the other expectations of the loop: no current guide, and a state that
    // stays Done.
    std::optional<std::vector<Step>> steps;
    std::string hud = "";
    // nullopt skips the check of the window altogether; false demands that it is not shown.
    std::optional<bool> scienceInfo = std::nullopt;
  } cases[] = {
      {"barracks to level 5: upgrade where it stands",
       {},
       [] { MissionGuideManage::StartGuide(Quest(MissionType::BuildLevel, kBarracks1, 5)); },
       std::vector{Camera(kBarracks1 + 4), Button("BuildTile(Clone)/BtnNormal/Btn_LevelUp", -1, 80, 80),
                   upgrade}},
      {"a second lumber yard: built on the free plot",
       {},
       [] { MissionGuideManage::StartGuide(Quest(MissionType::BuildCount, kLumberYard1, 2)); },
       std::vector{
           Camera(kLumberYard1 + 1, 0),
           Button("MailScroll/Grid/100601", M::UIMANAGE_MUTEX_BuildingUpgradeView, 100, 100, 0, -1, -280),
           upgrade}},
      {"a farm: nowhere to build it",
       {},
       [] { MissionGuideManage::GoToBuild(kFarm1); },
       std::nullopt,
       "quest_guide_001"},
      {"soldier 1040 from the barracks: the fourth tab child",
       {},
       [] { MissionGuideManage::StartGuide(Quest(MissionType::TrainSolider, 1040, 100)); },
       std::vector{Camera(kBarracks1), soldierTab(4), train}},
      {"soldier 1050: the tab panel itself",
       {},
       [] { MissionGuideManage::GoToTrainSoldier(1050, 100); },
       std::vector{Camera(kBarracks1), soldierTab(0), train}},
      {"trap 2030: child 3 of the trap grid",
       {},
       [] { MissionGuideManage::StartGuide(Quest(MissionType::TrainTrap, 2030, 10)); },
       std::vector{Camera(100100), trapFactory, trapCell(3), train}},
      {"trap 2040: the trap grid itself",
       {},
       [] { MissionGuideManage::GoToTrainTrap(2040, 10); },
       std::vector{Camera(100100), trapFactory, trapCell(0), train}},
      {"wall defenders",
       {},
       [] { MissionGuideManage::StartGuide(Quest(MissionType::HeroDefend, 0, 2)); },
       std::vector{Camera(100101),
                   Button("Middle/Grid/CityWallGuardingHero", M::UIMANAGE_ViewCityWall, 180, 220),
                   Button("Middle/SelectHeroGrid/ViewDefendWallHeroItem", M::UIMANAGE_ViewCityWallDefendHero,
                          160, 80),
                   Button("ViewSelectHero/ScrollView/HeroGrid/ViewHeroArr(Clone)",
                          M::UIMANAGE_ViewHeroArraySelect, 160, 80)}},
      {"hero battle",
       {},
       [] { MissionGuideManage::StartGuide(Quest(MissionType::Adventure, 10101)); },
       std::vector{Camera(190100), Button("Btn_Go", M::StagePreview, 160, 80)}},
      {"campaign of the locked area 2: four steps",
       {},
       [] { MissionGuideManage::StartGuide(Quest(MissionType::Campaign, 101)); },
       [&] {
         // The camera target of an area is its number negated: -2 for area 2, -1 for area 1. The
         // locked area puts its two steps between the camera and the march button, which makes
         // four; the open area 1 has just the outer two.
         std::vector steps{Camera(-2, 20, 0)};
         for (const auto& step : areaSteps(2)) steps.push_back(step);
         steps.push_back(marchGo);
         return steps;
       }()},
      {"campaign of the open area 1: two steps",
       {},
       [] { MissionGuideManage::Campaign(-1); },
       std::vector{Camera(-1, 20, 0), marchGo}},
      {"campaign of no area: area 0, locked",
       {},
       [] { MissionGuideManage::Campaign(424242); },
       [&] {
         // 424242 belongs to no area and falls back to area 0, whose negated number is still 0. It
         // is treated as locked, so the four steps are the same as for area 2 apart from the
         // number.
         std::vector steps{Camera(0, 20, 0)};
         for (const auto& step : areaSteps(0)) steps.push_back(step);
         steps.push_back(marchGo);
         return steps;
       }()},
      {"research while the college is being built",
       {Record(5, kCollege1 + 1, 1)},
       [] { MissionGuideManage::StartGuide(Quest(MissionType::ScienceSearch, kFarming1 - 1, 1)); },
       std::nullopt,
       "science_note_001",
       false},
      {"research while the college is being removed",
       {Record(5, kCollege1 + 1, 3)},
       [] { MissionGuideManage::SearchUnLock(kFarming1); },
       std::nullopt,
       "science_note_001",
       false},
      {"research while the college is being upgraded",
       {Record(5, kCollege1 + 1, 2)},
       [] { MissionGuideManage::StartGuide(Quest(MissionType::ScienceSearch, kFarming1 - 1, 1)); },
       std::vector{research, scienceUp},
       "",
       true},
      {"research through the college window",
       {},
       [] { MissionGuideManage::SearchScience(kFarming1 - 1, 1); },
       std::vector{
           Camera(101101),
           Button("Middle/ScrollView/Grid/ViewScienceItem(Clone)", M::UIMANAGE_ViewCollege, 180, 220, 3, 1),
           Button("Middle/ScrollView/Grid/1/4", M::UIMANAGE_ViewScienceCategoryPanel, 160, 80, 1), research,
           scienceUp}},
      {"research through the college window without its row",
       {},
       [] { MissionGuideManage::SearchScience(424242, 1); },
       std::nullopt},
      {"a soldier without a barracks: pointed at the first college",
       {Plot(2)},
       [] { MissionGuideManage::GoToTrainSoldier(1040, 100); },
       std::vector{Camera(kCollege1), soldierTab(4), train}},
      {"the college gone",
       {Plot(5)},
       [] { MissionGuideManage::SearchUnLock(kFarming1); },
       std::nullopt,
       "science_note_001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The records go through the server connection as a push, so the guide sees the city as the
    // client has stored it. A push that fails ends the test, since later rows build on it.
    for (const auto& record : c.pushes) ASSERT_TRUE(Pushed(record));
    Forget();
    // The HUD texts pile up over the whole table, so only those added after this point belong to
    // the case.
    const auto hudBefore = HudTexts().size();
    c.call();
    EXPECT_EQ(Registered(), c.steps);
    EXPECT_EQ(overlay->m_currentRefGuide, c.steps ? MissionGuideManage::guideID : -1);
    // Forget left the state at Done, so None proves that this call started the guide and didn't
    // merely register it.
    EXPECT_EQ(overlay->m_refTutorialState,
              c.steps ? RefTutorialState::RefTutorialState_None : RefTutorialState::RefTutorialState_Done);
    const auto texts = HudTexts();
    // The whole tail is compared, so a second text or an unexpected one fails the case as well. An
    // empty hud means that no text at all may appear.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(hudBefore), texts.end()),
              c.hud.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.hud});
    if (c.scienceInfo) {
      // The window's state is read one frame after the call.
      Frame();
      EXPECT_EQ(ScienceInfoShown(), *c.scienceInfo);
    }
  }
}

TEST_F(MissionGuideTest, AKindWithoutAGuideIsLoggedAndStartsNothing) {
  // The capture has to exist before the call whose message it should hold.
  engine::LogCapture log;
  MissionGuideManage::StartGuide(Quest(MissionType::HeroCount, 3, 1));
  EXPECT_FALSE(Registered());
  EXPECT_EQ(overlay->m_refTutorialState, RefTutorialState::RefTutorialState_Done);
  // The message ends with the number of the quest kind, 51 for HeroCount.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "无添加的任务类型 : 51"));
}

TEST_F(MissionGuideTest, AGuideAskedForDuringTheMainTutorialIsRegisteredButNotStarted) {
  TutorialManage::m_tutorialState() = TutorialState::TutorialState_ING;
  MissionGuideManage::StartGuide(Quest(MissionType::HeroDefend, 0, 1));
  // Stops the test here if nothing was registered, because the next line dereferences the
  // optional.
  ASSERT_TRUE(Registered());
  EXPECT_EQ(Registered()->size(), 4u);
  // Done and -1 are unchanged by the call: the steps are stored, but the overlay doesn't switch to
  // them. The main tutorial's own state below must stay ING too.
  EXPECT_EQ(overlay->m_refTutorialState, RefTutorialState::RefTutorialState_Done);
  EXPECT_EQ(overlay->m_currentRefGuide, -1);
  EXPECT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_ING);
}

TEST_F(MissionGuideTest, EveryBuildingKindHasItsWindowAndAnotherIsLogged) {
  const std::pair<CObjectType, M> kinds[] = {
      {CObjectType_Citadel, M::UIMANAGE_ViewSupremeHeadquarters},
      {CObjectType_CityWall, M::UIMANAGE_ViewCityWall},
      {CObjectType_Cellar, M::UIMANAGE_MUTEX_BuildingCellarView},
      {CObjectType_ObservationTower, M::ViewWatchTower},
      {CObjectType_Barracks, M::SoliderCamp},
      {CObjectType_Hospital, M::Hospital},
      {CObjectType_LumberYard, M::UIMANAGE_MUTEX_ViewCastleResBuild},
      {CObjectType_Quarry, M::UIMANAGE_MUTEX_ViewCastleResBuild},
      {CObjectType_Vein, M::UIMANAGE_MUTEX_ViewCastleResBuild},
      {CObjectType_Farm, M::UIMANAGE_MUTEX_ViewCastleResBuild},
      {CObjectType_Manor, M::UIMANAGE_MUTEX_ViewCastleResBuild},
      {CObjectType_College, M::UIMANAGE_ViewCollege},
      {CObjectType_ForgingPlant, M::UIMANAGE_ShowViewForging},
      {CObjectType_Market, M::UIMANAGE_ViewMarket},
      {CObjectType_Embassy, M::UIMANAGE_ViewEmbassy},
      {CObjectType_WarHall, M::UIMANAGE_ShowViewWarHall},
      {CObjectType_Prison, M::UIMANAGE_ViewPrison},
      {CObjectType_Altar, M::UIMANAGE_BuildingInfoView},
  };
  for (const auto& [kind, window] : kinds)
    EXPECT_EQ(MissionGuideManage::GetBuildPanel(BuildingId::Of(kind, 3)), static_cast<int>(window)) << kind;
  engine::LogCapture log;
  // A kind without a window yields 0 and an error that names the full building id, here 190100.
  EXPECT_EQ(MissionGuideManage::GetBuildPanel(BuildingId::Of(CObjectType_Battle, 1)), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetBuildPanel : 190100"));
}

TEST_F(MissionGuideTest, TheTipsGoButtonStartsTheGuideOfItsQuest) {
  // The barracks stands at level 1, so a quest for level 2 is still open and its guide aims at
  // kBarracks1 + 1.
  SetQuestRows({QuestRow(7, 1, 1, 0, 1, static_cast<int>(MissionType::BuildLevel), kBarracks1, 2)});
  SceneServices::Run(SceneService::ShowMissionTips);
  Frame();
  auto tips = ViewMissionTips::Instance();
  ASSERT_TRUE(tips && tips->m_gotoBtn);
  // Makes sure that the tips show quest 7 before the click; otherwise the steps checked below
  // could belong to another quest.
  ASSERT_EQ(tips->m_questClientData->id, 7);
  widgets::TouchDriver::Click(*tips->m_gotoBtn);
  ASSERT_TRUE(Registered());
  EXPECT_EQ(Registered()->front(), Camera(kBarracks1 + 1));
  EXPECT_EQ(overlay->m_currentRefGuide, MissionGuideManage::guideID);
}

}  // namespace
