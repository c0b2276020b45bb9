// The role HUD and its energy tip over the UI root's template: the recovery count between two
// syncs, the scene switch that waits for the main panel, the compact bar's groups, and the tip's
// countdown.
#include <gtest/gtest.h>

#include <string>

#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "net/proto/response.pb.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "player/ViewEneryTips.h"
#include "player/ViewRoleBaseInfo.h"
#include "tests/data/TableFixture.h"
#include "tests/ui/UIFixture.h"
#include "ui/TsTools.h"
#include "ui/UIHooks.h"

namespace {

// Builds energy records synced a chosen number of seconds ago, so that recovery can be checked
// without waiting for it. Handing a record to GlobalData writes its raw count to the labels at
// once, and the HUD's periodic refresh later replaces that with the recovered count, which is why
// tests run a little over a second of frames before reading it. Records are aged by moving the
// server's clock offset, separately from frame time. The tip's numbers are checked through the
// static CountDownText, and its label through ShowEnergy.
response::EnergyInfo Energy(int action, int max, int restore, int point, int64_t secondsAgo) {
  response::EnergyInfo energy;
  energy.set_actionenergy(action);
  energy.set_energymax(max);
  energy.set_energyrestore(restore);
  energy.set_energyrestorepoint(point);
  energy.set_energysynctime(static_cast<int>(GlobalData::GetServerTimeSecond() - secondsAgo));
  return energy;
}

class RoleHudTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  // Tables and language are in place before the UI root starts, and the English setting is what
  // the expected tip texts rely on.
  RoleHudTest() {
    tabletest::LoadSampleTables();
    LanguageString::languageType() = LANGUAGE_TYPE::EN;
    StartUIRoot();
    Frame();  // the HUD starts
  }
  std::string Label(const engine::Component& view, const char* path) const {
    auto label = TsTools::FindChildCom<widgets::UILabel>(&view.transform(), path);
    return label ? label->text() : "<none>";
  }
  // Reads the object's own flag, not its parents': a group under a hidden HUD can still count as
  // shown. The path has to exist.
  static bool Shown(const engine::Component& view, const char* path) {
    return view.transform().Find(path)->gameObject().activeSelf();
  }
  // Runs frames of 0.1 s for that long.
  void Run(double seconds) {
    // Stops only once the time is reached, so Run(1.1) covers more than a second and the
    // once-a-second refresh falls within it.
    for (double t = 0; t < seconds; t += 0.1) Frame(0.1);
  }
  // Moves the server's clock on, as time passing does.
  void Later(int seconds) { GlobalData::ServerDeltaTime() += seconds; }

  // The root holds the view under a more general type, so the cast relies on the template having
  // put a ViewRoleBaseInfo there.
  ViewRoleBaseInfo& Hud() const { return static_cast<ViewRoleBaseInfo&>(*ui->_viewRoleBaseInfo); }
};

TEST_F(RoleHudTest, TheEnergyRecoversInStepsBetweenTwoSyncs) {
  GlobalData::UpdateEnergy(Energy(10, 100, 300, 1, 3000));
  EXPECT_EQ(Label(Hud(), "Enegry/Lab_Enegry"), "10/100");  // the change writes the raw value
  ViewRoleBaseInfo::ChangePowerState(EmSceneState::Castle);
  Frame();
  // 3,000 s hold ten whole intervals of 300 s at one point each: 10 + 10 = 20.
  EXPECT_EQ(Label(Hud(), "Enegry/Lab_Enegry"), "20/100");
  // At 3,299 s there are still ten whole intervals. The two seconds added below make 3,301 s,
  // which is eleven, hence 21.
  Later(299);
  Run(1.1);
  EXPECT_EQ(Label(Hud(), "Enegry/Lab_Enegry"), "20/100");  // not a whole interval yet
  Later(2);
  Run(1.1);
  EXPECT_EQ(Label(Hud(), "Enegry/Lab_Enegry"), "21/100");

  GlobalData::UpdateEnergy(Energy(50, 100, 300, 2, 600));  // the next sync
  EXPECT_EQ(Label(Hud(), "Enegry/Lab_Enegry"), "50/100");
  Run(1.1);
  // 600 s are two intervals of two points each, counted from the new record: 50 + 4. The recovery
  // shown before the sync must not be added again.
  EXPECT_EQ(Label(Hud(), "Enegry/Lab_Enegry"), "54/100");
}

TEST_F(RoleHudTest, TheCountStopsAtTheMaximum) {
  struct Case {
    response::EnergyInfo energy;
    const char* shown;
  };
  // The second case would recover 1,666 x 5 = 8,330 points and is cut to 100. The third has an
  // interval of 0, which must not be divided by, so the raw 7 stays.
  const Case cases[] = {
      {Energy(120, 100, 300, 1, 0), "100/100"},     // above the maximum: the maximum
      {Energy(90, 100, 60, 5, 100000), "100/100"},  // recovered past it
      {Energy(7, 100, 0, 5, 100000), "7/100"},      // no interval: nothing recovers
      {Energy(0, 0, 300, 1, 100000), "0/0"},
  };
  ViewRoleBaseInfo::ChangePowerState(EmSceneState::Castle);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Clears the count left by the case before, so that each case starts from its own record.
    GlobalData::RoleData()->EnergyCurEnergy = 0;
    GlobalData::UpdateEnergy(c.energy);
    Run(1.1);
    EXPECT_EQ(Label(Hud(), "Enegry/Lab_Enegry"), c.shown);
  }
}

TEST_F(RoleHudTest, TheKingdomMapSwitchesToMovePowerOnceTheMainPanelIsShown) {
  GlobalData::UpdateMovePower(Energy(3, 50, 60, 1, 120));
  // Hidden before the scene service runs, so the switch is requested while it still has to wait.
  ui->ShowMainPanel(false);
  SceneServices::Run(SceneService::SetPowerStateKindom);  // the kingdom scene is entered
  Frame();
  Frame();
  // Two frames have passed with the panel hidden, and the energy group must still be the visible
  // one.
  EXPECT_TRUE(Shown(Hud(), "Enegry"));
  EXPECT_FALSE(Shown(Hud(), "Power"));
  ui->ShowMainPanel(true);
  Frame();
  Frame();
  EXPECT_FALSE(Shown(Hud(), "Enegry"));
  EXPECT_TRUE(Shown(Hud(), "Power"));
  // 120 s at one point per 60 s add 2 to the 3 in the record. Move power is written without its
  // maximum.
  EXPECT_EQ(Label(Hud(), "Power/Lab_Power"), "5");
}

TEST_F(RoleHudTest, TheCompactBarReplacesTheHudAndShowsItsGroupsAsAsked) {
  auto& small = static_cast<ViewRoleBaseInfoSmall&>(*ui->_viewRoleBaseInfoSmall);
  EmSceneState scene = EmSceneState::Castle;
  // The hook captures the local by reference, so assigning it in the loop changes the scene the
  // bar sees.
  UIHooks::Current().CurrentSceneState = [&] { return scene; };
  // showEnergy is what the caller asks for; the three flags after it are the groups expected to be
  // visible.
  struct Case {
    EmSceneState scene;
    bool showEnergy;
    bool energy, power, diamond;
  };
  // With energy asked for, the scene chooses between energy and move power, and diamonds show
  // beside either. Without it all three groups are hidden, diamonds included.
  const Case cases[] = {
      {EmSceneState::Castle, true, true, false, true},
      {EmSceneState::Kindom, true, false, true, true},
      {EmSceneState::Castle, false, false, false, false},
  };
  for (const Case& c : cases) {
    scene = c.scene;
    ui->ShowRoleSmallBaseInfo(true, c.showEnergy, false);  // an exclusive window opens
    Frame();
    EXPECT_TRUE(small.gameObject().activeSelf());
    EXPECT_FALSE(Hud().gameObject().activeSelf());
    EXPECT_EQ(Shown(small, "Enegry"), c.energy);
    EXPECT_EQ(Shown(small, "Power"), c.power);
    EXPECT_EQ(Shown(small, "Diamond"), c.diamond);
    ui->ShowRoleSmallBaseInfo(false, false, false);  // and closes
    // Checked without a frame in between: closing swaps the bar and the HUD back at once.
    EXPECT_FALSE(small.gameObject().activeSelf());
    EXPECT_TRUE(Hud().gameObject().activeSelf());
  }
}

TEST_F(RoleHudTest, TheCompactBarWritesDiamondsOnlyOnceThePlayerIsLoaded) {
  auto& small = static_cast<ViewRoleBaseInfoSmall&>(*ui->_viewRoleBaseInfoSmall);
  ui->ShowRoleSmallBaseInfo(true, true, false);
  Frame();
  common::UserResource resource;
  resource.set_gold(321);
  GlobalData::ResourceChange(resource);
  // The change arrives before Loaded is set, so the label is left untouched.
  EXPECT_EQ(Label(small, "Diamond/Lab_Diamond"), "");
  GlobalData::RoleData()->Loaded = true;
  // The very same record is sent again, so the text has to appear even though the amount did not
  // change.
  GlobalData::ResourceChange(resource);
  EXPECT_EQ(Label(small, "Diamond/Lab_Diamond"), "321");
  // No move power record was ever given, and the label shows 0 rather than staying empty.
  EXPECT_EQ(Label(small, "Power/Lab_Power"), "0");
  GlobalData::UpdateEnergy(Energy(4, 9, 60, 1, 0));
  EXPECT_EQ(Label(small, "Enegry/Lab_Enegry"), "4/9");
}

TEST_F(RoleHudTest, TheCompactBarFollowsEveryChangeOfTheDiamonds) {
  auto& small = static_cast<ViewRoleBaseInfoSmall&>(*ui->_viewRoleBaseInfoSmall);
  ui->ShowRoleSmallBaseInfo(true, true, false);
  Frame();
  GlobalData::RoleData()->Loaded = true;
  const auto label = TsTools::FindChildCom<widgets::UILabel>(&small.transform(), "Diamond/Lab_Diamond");
  ASSERT_TRUE(label);
  struct Case {
    int64_t gold;
    bool overwritten;  // someone else wrote the label since the change before
    const char* shown;
  };
  // Repeated amounts and overwritten labels catch a bar that skips writing because the amount
  // looks unchanged. The amounts also cross the formats: 9,999 keeps all its digits, 15,000
  // becomes "15.0K" and 2,500,000 becomes "2.5M".
  const Case cases[] = {{321, false, "321"},        {321, false, "321"},     {321, true, "321"},
                        {15'000, false, "15.0K"},   {15'000, true, "15.0K"}, {9'999, false, "9,999"},
                        {2'500'000, false, "2.5M"}, {0, false, "0"},         {321, false, "321"}};
  for (const Case& c : cases) {
    if (c.overwritten) label->SetText("elsewhere");
    common::UserResource resource;
    resource.set_gold(c.gold);
    GlobalData::ResourceChange(resource);
    EXPECT_EQ(label->text(), c.shown) << c.gold;
    // Ties the literal text to the shared formatter, so a change in either one shows up here.
    EXPECT_EQ(label->text(), StringUtils::FormatDiamon(c.gold)) << c.gold;
  }
}

// ---- [SECTION] The energy tip ----

class EnergyTipsTest : public RoleHudTest {};

// With the clock pinned to a whole second, whole seconds since the sync give whole seconds left:
// 250 s is "00:04:10", not a second more.
TEST_F(EnergyTipsTest, TheTipCountsDownToTheNextPointAndToFull) {
  engine::WallClock::PinSeconds(1'800'000'000);
  struct Case {
    int action, max, restore, point;
    int64_t secondsAgo;
    const char* next;
    const char* full;
  };
  // In the third case ten whole intervals give 30 points, so the count is 40 and 250 s of the
  // running interval remain. Three points per interval make that 250 / 3 = 83.3 s to the next
  // point, and the 59 points after it take 100 s each.
  const Case cases[] = {
      {10, 100, 300, 1, 3050, "00:04:10", "06:39:10"},  // 250 s; 250 + 79 x 300 s
      {0, 10, 3, 1, 13, "00:00:02", "00:00:17"},        // 4 points in, 2 s to the fifth
      {10, 100, 300, 3, 3050, "00:01:24", "01:39:44"},  // 83.3 s and 5,983.3 s, taken up
      {10, 100, 300, 1, 3000, "00:05:00", "06:40:00"},  // a point just came in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    const auto energy = Energy(c.action, c.max, c.restore, c.point, c.secondsAgo);
    EXPECT_EQ(ViewEneryTips::CountDownText(energy, 0, 0),
              std::string("[00ff00]Next point in: ") + c.next + "\nFull in: " + c.full + "\n[-]");
  }
}

TEST_F(EnergyTipsTest, AFullOrNonRecoveringRecordShowsTheFullText) {
  struct Case {
    response::EnergyInfo energy;
    int cur;
    int type;
    const char* full;
  };
  // A count passed as cur can make the record full by itself: 101 is above 100 although the record
  // says 5. A zero interval, step or maximum leaves nothing to count down, so the full text is
  // used as well.
  const Case cases[] = {
      {Energy(100, 100, 300, 1, 10), 0, 0, "Energy is full"},
      {Energy(5, 100, 300, 1, 10), 101, 0, "Energy is full"},  // the count is above the maximum
      {Energy(5, 100, 0, 1, 10), 0, 0, "Energy is full"},      // no interval
      {Energy(5, 100, 300, 0, 10), 0, 0, "Energy is full"},    // no step
      {Energy(5, 0, 300, 1, 10), 0, 1, "行动力"},              // no maximum; move power's key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    // The full text is a single line without the line breaks of the countdown form.
    EXPECT_EQ(ViewEneryTips::CountDownText(c.energy, c.cur, c.type),
              std::string("[00ff00]") + c.full + "[-]");
  }
}

TEST_F(EnergyTipsTest, TheHudButtonOpensTheTipAndAnUnknownKindWritesNothing) {
  // A full record keeps the tip's text free of a countdown, so it can be compared whole.
  GlobalData::UpdateEnergy(Energy(100, 100, 300, 1, 0));
  auto tips = ViewEneryTips::ShowEnergy(0);
  ASSERT_TRUE(tips);
  Frame();
  EXPECT_EQ(tips->LabContent->text(),
            "Energy is spent on campaign stages.\nIt recovers over time.\n\n[00ff00]Energy is full[-]");
  // A marker text: any later write to the label would replace it.
  tips->LabContent->SetText("kept");
  ViewEneryTips::ShowEnergy(2);
  // Long enough for a once-a-second refresh, so an unknown kind must stay silent there too, not
  // just when it is opened.
  Run(1.1);
  EXPECT_EQ(tips->LabContent->text(), "kept");
}

}  // namespace
