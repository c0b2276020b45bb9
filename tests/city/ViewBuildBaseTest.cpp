/*
 * Checks the building windows against a small level table: what they show for a building, and how
 * control passes from them to the level, upgrade and dismantle windows and back. A test places a
 * building, shows its window through a static call, runs a frame and then reads the window's nodes
 * or clicks its buttons. The windows hand the building on through static data such as
 * m_buildTempData, m_buidlTempData and m_cSLGOjbect, so what one window leaves there is what the
 * next one works with. A Frame runs between a click and the checks of what it opened.
 */
#include <gtest/gtest.h>

#include "BuildingWindowFixture.h"
#include "city/BuildLevelInfoBase.h"
#include "city/BuildingDismantle.h"
#include "city/BuildingWindows.h"
#include "city/UpdateBuilding.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/ProgressBars.h"

namespace {

using namespace buildwindows;
using M = UIMANAGE_MUTEX;
using widgets::TouchDriver;

constexpr int kAltar = CObjectType_Altar;  // its window is the plain building window
constexpr int kCellar = CObjectType_Cellar;

class ViewBuildBaseTest : public testing::Test, public BuildingWindowFixture {
 protected:
  void SetUp() override {
    std::vector<std::shared_ptr<BuildingData>> levels;
    for (int level = 1; level <= 25; ++level) levels.push_back(Level(kAltar, level));
    // The altar has levels 1 to 25, the cellar 1 to 5. Level 1 of the cellar gets 0 as its last
    // argument, which is the destroy_time 0 case below, where the remove button stays hidden.
    for (int level = 1; level <= 5; ++level) levels.push_back(Level(kCellar, level, "", level == 1 ? 0 : 30));
    Start(levels, {Description(kAltar), Description(kCellar)});
  }
  // Puts the altar at position 7, the value the upgrade test expects back in m_posID.
  engine::Ref<ViewBuildInfo> OpenAltar(int level, int state = 0) {
    ViewBuildInfo::ShowViewBuildInfo(Place(7, BuildingId::Of(kAltar, level), state, Later(300)));
    Frame();
    return Window<ViewBuildInfo>(M::UIMANAGE_BuildingInfoView);
  }
};

TEST_F(ViewBuildBaseTest, TheHeaderShowsNameIconAndLevelOutOf25) {
  // 25 is the top level, so the slider is full and the button for the top level takes the place of
  // the upgrade button.
  auto window = OpenAltar(25);
  ASSERT_TRUE(window);
  const auto& view = window->transform();
  EXPECT_EQ(TextAt(view, "Top/Lab_Type"), "name_17");
  EXPECT_EQ(window->m_buildIcon->spriteName(), "icon_17");
  EXPECT_EQ(TextAt(view, "Info/LevelSolider/Lab_OwnCount"), "25/25");
  EXPECT_FLOAT_EQ(window->m_levelSlider->value(), 1.0f);
  EXPECT_FALSE(ActiveAt(view, "Info/UpBtn"));
  EXPECT_TRUE(ActiveAt(view, "Info/MaxLevelBtn"));

  window->CloseView();
  // The checks below read through the view reference taken before the close, so they hold only if
  // the same window was refilled. Level 5 of 25 gives a slider value of 0.2.
  ViewBuildInfo::ShowViewBuildInfo(Place(8, BuildingId::Of(kAltar, 5)));  // the same window, refilled
  Frame();
  EXPECT_EQ(TextAt(view, "Info/LevelSolider/Lab_OwnCount"), "5/25");
  EXPECT_FLOAT_EQ(window->m_levelSlider->value(), 0.2f);
  EXPECT_TRUE(ActiveAt(view, "Info/UpBtn"));
  EXPECT_FALSE(ActiveAt(view, "Info/MaxLevelBtn"));
}

TEST_F(ViewBuildBaseTest, ButtonsAndBarFollowTheStateAndTheUpgradeQueue) {
  struct Case {
    const char* what;
    int type, level, state;
    int queueLeft;  // seconds left of the building queue; 0: no queue
    bool up, remove, bar;
  };
  // State 0 is idle, 1 being built, 2 upgrading and 3 being removed. Both buttons are hidden in
  // the states other than idle. The bar needs a queue: state 1 without one shows neither buttons
  // nor bar.
  const Case cases[] = {
      {"idle, removable", kCellar, 3, 0, 0, true, true, false},
      {"idle, destroy_time 0", kCellar, 1, 0, 0, true, false, false},
      {"upgrading, queue running", kCellar, 3, 2, 200, false, false, true},
      {"being built, no queue", kCellar, 3, 1, 0, false, false, false},
      {"being removed, queue running", kCellar, 3, 3, 50, false, false, true},
  };
  int qid = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the queue of the case before. Otherwise the fourth case, which must have none, would
    // still find the third one's.
    QueueListManage::Clear();
    // qid grows just for cases with a queue, so it is 1 in the third case and 2 in the fifth. The
    // queue names the next level, 4 for a level 3 cellar, even in the removal case.
    if (c.queueLeft > 0) Queue(++qid, BuildingId::Of(c.type, c.level + 1), Later(c.queueLeft));
    ViewCellarBuild::ShowViewCellarBuild(
        Place(20 + qid, BuildingId::Of(c.type, c.level), c.state, Later(c.queueLeft)));
    Frame();
    auto window = Window<ViewCellarBuild>(M::UIMANAGE_MUTEX_BuildingCellarView);
    ASSERT_TRUE(window);
    const auto& view = window->transform();
    EXPECT_EQ(ActiveAt(view, "Info/UpBtn"), c.up);
    EXPECT_EQ(ActiveAt(view, "Info/RemoveBtn"), c.remove);
    EXPECT_EQ(ActiveAt(view, "Info/ProgressCommon"), c.bar);
    if (c.bar) {
      EXPECT_EQ(window->m_progressCommon->DataUserQueue()->qid(), qid);
    }
    window->CloseView();
    Frame();
  }
}

TEST_F(ViewBuildBaseTest, AnyBuildingChangeClosesTheOpenWindow) {
  ASSERT_TRUE(OpenAltar(4));
  EXPECT_TRUE(Shown(M::UIMANAGE_BuildingInfoView));
  // The open altar stands at position 7, so a window that compared positions would stay open here.
  CBuildingManage::BuildChangeCallBack().Invoke(999);  // another position
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_BuildingInfoView));
}

TEST_F(ViewBuildBaseTest, TheLevelWindowComesBackToTheSameBuilding) {
  CSLGObject* first = Place(3, BuildingId::Of(kCellar, 4));
  ViewCellarBuild::ShowViewCellarBuild(first);
  Frame();
  auto window = Window<ViewCellarBuild>(M::UIMANAGE_MUTEX_BuildingCellarView);
  ASSERT_TRUE(window);
  ASSERT_TRUE(TouchDriver::Click(window->transform(), "Info/BuildInfoBtn"));
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_BuildingCellarView));
  ASSERT_TRUE(Shown(M::UIMANAGE_MUTEX_BuildingLevelCellarInfo));
  EXPECT_EQ(BuildLevelInfoBase::m_buildTempData()->m_buildID, BuildingId::Of(kCellar, 4));

  // Shows another building while the cellar's level window is open. Going back must therefore not
  // depend on the building shown last, but bring up the cellar at position 3.
  ViewBuildInfo::ShowViewBuildInfo(Place(4, BuildingId::Of(kAltar, 2)));  // meanwhile another building window
  Frame();
  auto levels = Window<BuildLevelInfoBase>(M::UIMANAGE_MUTEX_BuildingLevelCellarInfo);
  ASSERT_TRUE(TouchDriver::Click(levels->transform(), "Btn_Close"));
  Frame();
  ASSERT_TRUE(Shown(M::UIMANAGE_MUTEX_BuildingCellarView));
  EXPECT_EQ(window->SelfBuilding(), first->Building());
  // The label counts out of 25 for the cellar too, though its table rows end at level 5.
  EXPECT_EQ(TextAt(window->transform(), "Info/LevelSolider/Lab_OwnCount"), "4/25");
}

TEST_F(ViewBuildBaseTest, TheUpgradeWindowGetsTheNextLevelAndReturnsOrHidesThisWindow) {
  auto window = OpenAltar(6);
  ASSERT_TRUE(TouchDriver::Click(window->transform(), "Info/UpBtn"));
  Frame();
  EXPECT_EQ(UpdateBuilding::m_buidlTempData()->m_posID, 7);
  // The window shows level 6 and passes on level 7, the one to be built. The 7 in m_posID is the
  // altar's position and is unrelated to the level.
  EXPECT_EQ(UpdateBuilding::m_buidlTempData()->m_buildID, BuildingId::Of(kAltar, 7));
  EXPECT_EQ(UpdateBuilding::m_buidlTempData()->m_cObjectType, CObjectType_Altar);
  ASSERT_TRUE(Shown(M::UIMANAGE_MUTEX_UpdateBuilding));

  // Closed without a request: the building window is back.
  window->CloseView();
  ASSERT_TRUE(
      TouchDriver::Click(Window<UpdateBuilding>(M::UIMANAGE_MUTEX_UpdateBuilding)->transform(), "Btn_Close"));
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_BuildingInfoView));

  // The request sent: the building window goes.
  ASSERT_TRUE(TouchDriver::Click(window->transform(), "Info/UpBtn"));
  Frame();
  // The test calls ClosePanel itself instead of confirming an upgrade. Unlike a click on
  // Btn_Close, this way out leaves both windows closed.
  UpdateBuilding::ClosePanel();
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_BuildingInfoView));
  EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_UpdateBuilding));
}

TEST_F(ViewBuildBaseTest, TheRemoveButtonHandsOverToTheDismantleWindow) {
  CSLGObject* cellar = Place(3, BuildingId::Of(kCellar, 4));
  ViewCellarBuild::ShowViewCellarBuild(cellar);
  Frame();
  ASSERT_TRUE(TouchDriver::Click(Window<ViewCellarBuild>(M::UIMANAGE_MUTEX_BuildingCellarView)->transform(),
                                 "Info/RemoveBtn"));
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_MUTEX_BuildingCellarView));
  EXPECT_TRUE(Shown(M::UIIMAAGE_MUTEX_BuildingDismantle));
  // Compared by pointer: the dismantle window must hold the very object the cellar window was
  // opened with.
  EXPECT_EQ(BuildingDismantle::m_cSLGOjbect().Get(), cellar);
}

TEST_F(ViewBuildBaseTest, AShowWithoutAnObjectKeepsTheLastBuilding) {
  auto window = OpenAltar(9);
  // Read while the window is open, to be compared by pointer after the show with null, which must
  // open nothing and leave this static as it was.
  CBuilding* shown = ViewBuildBase::m_cBuilding();
  window->CloseView();
  Frame();
  ViewBuildInfo::ShowViewBuildInfo(nullptr);
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_BuildingInfoView));
  EXPECT_EQ(ViewBuildBase::m_cBuilding(), shown);
}

}  // namespace
