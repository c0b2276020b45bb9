/*
 * Taps city objects through the scene's click service and checks what answers: the list of
 * buildings, a service callback, a HUD text or the ring of buttons that BuildTile shows over a
 * building. A test places a building record with its object, taps it, reads the ring through
 * BuildTile::Instance(), then clicks a button by its path and looks at which window is shown. The
 * ring is shared static state, so what a tap does depends on the ring left by the tap before. It
 * is expected right after the tap, while windows and the closing of a ring are checked after a
 * Frame().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildingWindowFixture.h"
#include "city/BuildTile.h"
#include "city/BuildingWindows.h"
#include "city/UpdateBuilding.h"
#include "core/SceneServices.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "player/ViewSpeedUp.h"
#include "ui/ProgressServices.h"

namespace {

using namespace buildwindows;
using M = UIMANAGE_MUTEX;
using widgets::TouchDriver;

class BuildingShowTest : public testing::Test, public BuildingWindowFixture {
 protected:
  void SetUp() override {
    std::vector<std::shared_ptr<BuildingData>> levels;
    std::vector<std::shared_ptr<BuildingDesData>> kinds;
    // Six kinds at four levels give 24 level rows and six description rows. Levels 5 and 24 have
    // the row of their next level here; 6 and 25 do not.
    for (int type : {1, 2, 4, 5, 11, 12}) {
      for (int level : {5, 6, 24, 25}) levels.push_back(Level(type, level));
      kinds.push_back(Description(type));
    }
    Start(levels, kinds);
    // Only position 40 gets a row here, tied to area 1 through belong_area. The tests place their
    // other buildings at 41 and above, which these tables do not list.
    auto position = std::make_shared<CityDefaultData>();
    position->id = 40;
    position->belong_area = 1;
    auto area = std::make_shared<CityAreaData>();
    area->id = 1;
    area->campaign_id = -1;
    testsupport::SetTableRows(TableDefine::city_default, std::vector{position});
    testsupport::SetTableRows(TableDefine::city_area, std::vector{area});
  }
  // A touchable object of a kind that is no building position.
  CSLGObject* Thing(CObjectType kind) {
    auto node = engine::GameObject::Create("thing");
    auto slg = node->AddComponent<CSLGObject>();
    slg->SetObjectType(kind);
    // The caller gets a raw pointer, so the fixture's list keeps a reference to the object after
    // this function returns.
    nodes.push_back(node);
    return slg.Get();
  }
  // Goes in by the scene service and not by BuildingShow, so each tap also exercises the hookup
  // between them. It runs no frame itself.
  static void Tap(CSLGObject* object) { SceneServices::Current().OnClickedBuilding(object->gameObject()); }
  // Fetched anew on each call, so after a second tap the helpers read the ring that is current
  // then, not one held from before.
  static engine::Ref<BuildTile> Ring() { return BuildTile::Instance(); }
  static std::string RingText(std::string_view path) { return TextAt(Ring()->transform(), path); }
  static std::string Sprite(const engine::Ref<engine::GameObject>& object) {
    return object->GetComponent<widgets::UISprite>()->spriteName();
  }
};

TEST_F(BuildingShowTest, ATapOpensTheListTheShelterATextOrTheRingByKind) {
  int shelters = 0;
  // Stands in for the shelter view: the count shows that the tap reached the service exactly once.
  ProgressServices::Current().ShowViewHiddenArmyHole = [&] { ++shelters; };

  Tap(Place(40, 0));  // an empty position
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_MUTEX_BuildingUpgradeView));
  EXPECT_FALSE(Ring());

  Tap(Thing(CObjectType_SoldiersCave));
  EXPECT_EQ(shelters, 1);
  Tap(Thing(CObjectType_Battle));
  // Compares the whole list, so the two taps before this one must have left no message of their
  // own.
  EXPECT_EQ(HudTexts(),
            (std::vector<std::string>{"[ff0000]" + LanguageString::GetLang("ui_tip_003") + "[-]"}));
  // These two kinds do nothing: no ring opens and the message count stays at the one from the tap
  // above.
  Tap(Thing(CObjectType_Begin));
  Tap(Thing(CObjectType_Max));
  EXPECT_FALSE(Ring());
  EXPECT_EQ(HudTexts().size(), 1u);

  Tap(Place(41, BuildingId::Of(CObjectType_Cellar, 5)));
  ASSERT_TRUE(Ring());
  EXPECT_EQ(RingText("LabelName"), "name_2");
  EXPECT_EQ(Ring()->m_BuildId, BuildingId::Of(CObjectType_Cellar, 5));
}

TEST_F(BuildingShowTest, TheRingOpensOverTheBuildingOnTheScreen) {
  auto eye = engine::GameObject::Create("Main Camera");
  eye->AddComponent<engine::Camera>()->isMainCamera = true;  // at the origin, looking along +Z
  auto uiEye = engine::GameObject::Create("UICamera");
  // The UI camera stands away from the origin, so a ring left at the building's own coordinates or
  // at zero would fail the checks below.
  uiEye->transform().SetPosition(glm::vec3(100.0f, 50.0f, 0.0f));
  ui->_uiCamera = uiEye->AddComponent<widgets::UICamera>();
  nodes.push_back(eye);
  nodes.push_back(uiEye);

  CSLGObject* ahead = Place(45, BuildingId::Of(CObjectType_Cellar, 5));
  ahead->transform().SetPosition(glm::vec3(0.0f, 0.0f, 20.0f));  // the middle of the screen
  Tap(ahead);
  ASSERT_TRUE(Ring());
  const glm::vec3 middle = Ring()->transform().position();
  EXPECT_NEAR(middle.x, 100.0f, 1e-3f);
  EXPECT_NEAR(middle.y, 50.0f, 1e-3f);
  EXPECT_EQ(middle.z, 0.0f);

  // Another building of the same kind and level, off to the right and above. Had the first ring
  // been kept, it would still sit at about (100, 50) and both comparisons would fail.
  CSLGObject* right = Place(46, BuildingId::Of(CObjectType_Cellar, 5));
  right->transform().SetPosition(glm::vec3(5.0f, 3.0f, 20.0f));
  Tap(right);
  ASSERT_TRUE(Ring());
  EXPECT_GT(Ring()->transform().position().x, 100.0f);
  EXPECT_GT(Ring()->transform().position().y, 50.0f);
}

TEST_F(BuildingShowTest, TheDetailButtonShowsTheKindsOwnSpriteAndText) {
  struct Case {
    CObjectType kind;
    const char* sprite;
    const char* text;
  };
  const Case cases[] = {
      {CObjectType_Barracks, "btn_xunlian", "building_button_3"},
      {CObjectType_Hospital, "btn_zhiliao", "building_button_4"},
      {CObjectType_College, "btn_keji", "building_button_5"},
      {CObjectType_CityWall, "btn_chengfang", "JZdata101100_2"},
      {CObjectType_Cellar, "btn_xiangqing", "building_button_1"},
  };
  // Raised before each use, giving positions 51 to 55. A new position makes each tap open a new
  // ring, where tapping the same building again would keep the old one.
  int position = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Tap(Place(++position, BuildingId::Of(c.kind, 5)));
    ASSERT_TRUE(Ring());
    EXPECT_EQ(Sprite(Ring()->m_BtnInfo), c.sprite);
    EXPECT_EQ(RingText("BtnNormal/BtnInfo/Label"), LanguageString::GetLang(c.text));
    EXPECT_TRUE(Ring()->m_BtnNormal->activeSelf());
    EXPECT_FALSE(Ring()->m_BtnEquip->activeSelf());
  }
}

TEST_F(BuildingShowTest, TheLevelUpButtonFollowsTheLevelAndTheState) {
  struct Case {
    const char* what;
    // As the rows below use it, state 0 is idle, 1 being built, 2 upgrading and 3 being removed.
    int level, state;
    const char* text;
    const char* sprite;
    bool enabled;
  };
  // Text and sprite change with the state, while enabled follows the level: at level 25 in state 3
  // the button takes the speed-up look but stays disabled.
  const Case cases[] = {
      {"idle", 5, 0, "building_button_2", "btn_shengji", true},
      {"top level", 25, 0, "ui_building_maxlevel", "btn_shengji", false},
      {"upgrading", 5, 2, "button_speed", "btn_jiasu", true},
      {"being built", 5, 1, "button_speed", "btn_jiasu", true},
      {"top level being removed", 25, 3, "button_speed", "btn_jiasu", false},
  };
  int position = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tap(Place(++position, BuildingId::Of(CObjectType_Cellar, c.level), c.state));
    ASSERT_TRUE(Ring());
    EXPECT_EQ(RingText("BtnNormal/BtnLevelUp/Label"), LanguageString::GetLang(c.text));
    EXPECT_EQ(Sprite(Ring()->m_BtnLevelUp), c.sprite);
    EXPECT_EQ(Ring()->m_BtnLevelUp->GetComponent<widgets::UIButton>()->isEnabled(), c.enabled);
  }
}

TEST_F(BuildingShowTest, ATapIsResolvedToTheBuildingAtThePositionTapped) {
  CSLGObject* first = Place(70, BuildingId::Of(CObjectType_Cellar, 5));
  CSLGObject* second = Place(71, BuildingId::Of(CObjectType_Cellar, 5));  // the same kind and level
  Tap(first);
  auto ring = Ring();
  ASSERT_TRUE(ring);
  // The same building again: the ring stays as it was, even after the record changed.
  Place(70, BuildingId::Of(CObjectType_Cellar, 6));
  Tap(first);
  // The same reference shows that no new ring was made, and the id still at level 5 shows that the
  // old one was not refilled from the changed record.
  EXPECT_EQ(Ring(), ring);
  EXPECT_EQ(ring->m_BuildId, BuildingId::Of(CObjectType_Cellar, 5));
  // The other building of that kind and level gets a ring of its own.
  Tap(second);
  Frame();
  // The held reference reads as empty once its ring is destroyed, which is why a frame runs first.
  EXPECT_FALSE(ring);
  ASSERT_TRUE(Ring());
  // Both buildings have the same id, so only the object tells whose ring this is.
  EXPECT_EQ(Ring()->Object(), second);
}

TEST_F(BuildingShowTest, AWorkingBuildingSpeedsUpItsOwnQueue) {
  // Two cellars at level 5 both upgrade to level 6: each queue ends with its own building.
  Queue(1, BuildingId::Of(CObjectType_Cellar, 6), Later(300));
  Queue(2, BuildingId::Of(CObjectType_Cellar, 6), Later(900));
  // The end time is what ties a building to its queue. Both queues carry the same target id, so a
  // match by id could not tell them apart, and one of the two rounds below would get the wrong
  // qid.
  CSLGObject* early = Place(80, BuildingId::Of(CObjectType_Cellar, 5), 2, Later(300));
  CSLGObject* late = Place(81, BuildingId::Of(CObjectType_Cellar, 5), 2, Later(900));
  for (auto [object, qid] : {std::pair{early, 1}, std::pair{late, 2}}) {
    SCOPED_TRACE(qid);
    Tap(object);
    ASSERT_TRUE(TouchDriver::Click(Ring()->transform(), "BtnNormal/BtnLevelUp"));
    Frame();
    ASSERT_TRUE(Shown(M::SpeedUp));
    EXPECT_EQ(ViewSpeedUp::Instance()->DataQue.qid(), qid);
    EXPECT_FALSE(Ring());  // the window's show closed it
    // Hidden before the next round, so that the window found there was opened by that round's own
    // click.
    registry->HideUINode(M::SpeedUp, 0.0f);
    Frame();
  }

  // Shown at work without a queue: the detail action instead.
  Tap(Place(82, BuildingId::Of(CObjectType_Cellar, 24), 1));
  ASSERT_TRUE(TouchDriver::Click(Ring()->transform(), "BtnNormal/BtnLevelUp"));
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_MUTEX_BuildingCellarView));
  EXPECT_FALSE(Ring());
}

TEST_F(BuildingShowTest, AnIdleBuildingOpensTheUpgradeToItsNextLevel) {
  Tap(Place(90, BuildingId::Of(CObjectType_Cellar, 6)));
  ASSERT_TRUE(TouchDriver::Click(Ring()->transform(), "BtnNormal/BtnLevelUp"));
  Frame();
  ASSERT_TRUE(Shown(M::UIMANAGE_MUTEX_UpdateBuilding));
  EXPECT_EQ(UpdateBuilding::m_buidlTempData()->m_posID, 90);
  // Level 6 in the record gives 7 as the target: the window is handed the id to build, not the one
  // standing.
  EXPECT_EQ(UpdateBuilding::m_buidlTempData()->m_buildID, BuildingId::Of(CObjectType_Cellar, 7));
  EXPECT_EQ(UpdateBuilding::m_buidlTempData()->m_cObjectType, CObjectType_Cellar);
  EXPECT_FALSE(Ring());
  // Closed here because the second half checks that this window is not shown.
  UpdateBuilding::ClosePanel();
  Frame();

  // A level 25 whose record reports a lower level: nothing opens and the ring stays.
  CSLGObject* top = Place(91, BuildingId::Of(CObjectType_Cellar, 25));
  // Only the record's level changes; m_buildID still says level 25. It is set before the tap, so
  // the ring opens with the two already in disagreement.
  CBuildingManage::SearchBuilding(91)->m_userBuilding.set_level(1);
  Tap(top);
  ASSERT_TRUE(TouchDriver::Click(Ring()->transform(), "BtnNormal/BtnLevelUp"));
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_UpdateBuilding));
  EXPECT_TRUE(Ring());
}

TEST_F(BuildingShowTest, TheDetailButtonOpensTheBuildingsWindowAndClosesTheRing) {
  Tap(Place(95, BuildingId::Of(CObjectType_Cellar, 5)));
  ASSERT_TRUE(TouchDriver::Click(Ring()->transform(), "BtnNormal/BtnInfo"));
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_MUTEX_BuildingCellarView));
  EXPECT_FALSE(Ring());

  // A kind whose window is not built here closes the ring all the same.
  Tap(Place(96, BuildingId::Of(CObjectType_College, 5)));
  ASSERT_TRUE(TouchDriver::Click(Ring()->transform(), "BtnNormal/BtnInfo"));
  Frame();
  EXPECT_FALSE(Ring());
}

TEST_F(BuildingShowTest, TheForgingPlantHasOnlyItsOwnGroupWhoseButtonsAreNotReady) {
  for (const char* button : {"BtnEquip/BtnEquipAll", "BtnEquip/BtnArmor", "BtnEquip/BtnEquipLibrary"}) {
    SCOPED_TRACE(button);
    // Each click closes the ring, so every button needs a tap of its own. Position 97 can be used
    // again because no ring is left from the round before.
    Tap(Place(97, BuildingId::Of(CObjectType_ForgingPlant, 5)));
    ASSERT_TRUE(Ring());
    EXPECT_FALSE(Ring()->m_BtnNormal->activeSelf());
    EXPECT_TRUE(Ring()->m_BtnEquip->activeSelf());
    // The detail and level-up buttons belong to the ordinary group and go with it.
    EXPECT_FALSE(Ring()->m_BtnInfo->activeInHierarchy());
    EXPECT_FALSE(Ring()->m_BtnLevelUp->activeInHierarchy());
    ASSERT_TRUE(TouchDriver::Click(Ring()->transform(), button));
    Frame();
    EXPECT_FALSE(Ring());
    // Messages pile up over the three rounds, so only the latest is compared.
    EXPECT_EQ(HudTexts().back(), "[ff0000]" + LanguageString::GetLang("LS_003") + "[-]");
  }
}

TEST_F(BuildingShowTest, AnObjectWithoutAKindReachesTheMarkersNearIt) {
  std::vector<std::string> reached;
  // Returning false passes the tap on: the cloud is declined here and goes to ShowCampaign, while
  // the zombie is taken and must not reach it.
  BuildingShow::Current().ClickComingZ = [&](engine::GameObject& object) {
    if (object.name() != "zombie") return false;
    reached.push_back("zombie");
    return true;
  };
  BuildingShow::Current().ShowCampaign = [&](engine::Transform& parent) {
    reached.push_back("area below " + parent.gameObject().name());
    return true;
  };
  auto area = engine::GameObject::Create("area_301");
  auto zombie = engine::GameObject::Create("zombie");
  auto cloud = engine::GameObject::Create("cloud");
  // ShowCampaign receives the parent of the tapped object, so the cloud needs the area above it
  // for "area_301" to be reported.
  cloud->transform().SetParent(&area->transform(), false);
  // These objects have no CSLGObject component, so they go to the service directly instead of
  // through Tap.
  SceneServices::Current().OnClickedBuilding(*zombie);
  SceneServices::Current().OnClickedBuilding(*cloud);
  EXPECT_EQ(reached, (std::vector<std::string>{"zombie", "area below area_301"}));
  EXPECT_FALSE(Ring());
}

}  // namespace
