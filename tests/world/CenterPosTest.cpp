// The centre-coordinate HUD of the kingdom map: the clamp of typed points, the arrow and distance
// home, and, on the kingdom scene over the real loopback fake server, the label's pace, the
// jumps and the refusal of another kingdom.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"
#include "core/GlobalData.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/WorldAnswers.h"
#include "ui/UINodeManager.h"
#include "world/TileCal45.h"
#include "world/ViewScreenCenterPos.h"
#include "world/WorldMap.h"

namespace {

using namespace logintest;

// The last column depends on the row: even rows end at 510, odd rows at 509. A Y that is too large
// drops to the last row of the same parity, 1022 to 1020 and 1023 to 1019. Both rules meet in
// (511,1023): Y becomes 1019, an odd row, so X becomes 509.
TEST(CenterPosRules, TypedPointsBeyondTheLastRowOrColumnMoveBackOntoIt) {
  struct Case {
    int x, y, toX, toY;
  };
  for (const Case c : {Case{511, 100, 510, 100}, Case{511, 101, 509, 101}, Case{510, 101, 509, 101},
                       Case{510, 100, 510, 100}, Case{300, 1023, 300, 1019}, Case{300, 1022, 300, 1020},
                       Case{300, 1020, 300, 1020}, Case{511, 1023, 509, 1019}}) {
    const XY point = ViewScreenCenterPos::ClampPoint(c.x, c.y);
    EXPECT_EQ(point.X, c.toX) << c.x << "," << c.y;
    EXPECT_EQ(point.Y, c.toY) << c.x << "," << c.y;
  }
}

// The box around the city includes its edges: up to 7 points in X and 6 in Y the arrow is hidden,
// at 8 or 7 it shows. One axis outside is enough, as (-8,6) demonstrates.
TEST(CenterPosRules, TheArrowHidesWithinSevenByFivePointsOfTheCityAndTellsTheDistance) {
  const XY own(120, 342);
  struct Case {
    int dx, dy;
    bool hidden;
  };
  for (const Case c : {Case{7, 6, true}, Case{-7, -6, true}, Case{8, 0, false}, Case{0, 7, false},
                       Case{0, -7, false}, Case{-8, 6, false}})
    EXPECT_EQ(ViewScreenCenterPos::ArrowHidden(XY(own.X + c.dx, own.Y + c.dy), own), c.hidden)
        << c.dx << "," << c.dy;
  // The distance is the straight line, one kilometre per point: offsets 3 and 4 give 5. It has one
  // decimal, and thousands are separated by a comma.
  EXPECT_EQ(ViewScreenCenterPos::DistanceText(XY(own.X + 3, own.Y + 4), own), "5.0KM");
  EXPECT_EQ(ViewScreenCenterPos::DistanceText(XY(own.X + 1000, own.Y), own), "1,000.0KM");
  EXPECT_EQ(ViewScreenCenterPos::CoordinateText(XY(12, 34)), "X:12  Y:34");
}

// Angles are measured in the X and Z plane: a city towards minus X gives 0, towards plus Z 90,
// towards plus X 180 and towards minus Z -90.
TEST(CenterPosRules, TheArrowTurnsFromMinusXTowardsTheCity) {
  const glm::vec3 middle(100.0f, 0.0f, 100.0f);
  EXPECT_FLOAT_EQ(ViewScreenCenterPos::ArrowAngle(middle, {90.0f, 0.0f, 100.0f}), 0.0f);
  EXPECT_FLOAT_EQ(ViewScreenCenterPos::ArrowAngle(middle, {110.0f, 0.0f, 100.0f}), 180.0f);
  EXPECT_FLOAT_EQ(ViewScreenCenterPos::ArrowAngle(middle, {100.0f, 0.0f, 110.0f}), 90.0f);
  EXPECT_FLOAT_EQ(ViewScreenCenterPos::ArrowAngle(middle, {100.0f, 0.0f, 90.0f}), -90.0f);
  // Two equal points have no direction between them; the angle is then 0.
  EXPECT_FLOAT_EQ(ViewScreenCenterPos::ArrowAngle(middle, middle), 0.0f);
}

// Runs on the loaded kingdom scene with the HUD open. The static functions are covered by the
// tests above; here they are seen through the camera, the labels and the arrow.
class CenterPosTest : public testing::Test, public LoginFixture {
 protected:
  // The order matters: the server's answers are in place before the login, and the HUD is shown
  // only once the map objects exist.
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // city (120, 342), kingdom 7
    world = std::make_unique<support::WorldAnswers>(server, support::WorldRules{});
    ASSERT_TRUE(LogIn());
    BundleManager::Instance()->LoadObject(AssetPool::Instance().Scene.FullPath("Kindom"), false);
    engine::SceneManager::LoadScene("Kindom", engine::LoadSceneMode::Additive);
    // The scene is loaded over several frames, so the test steps until both map objects are there.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(TileCal45::Instance()) && WorldMap::Instance(); }));
    ViewScreenCenterPos::ShowViewSceneCenterPos();
    Frame();
    ASSERT_TRUE(Hud());
  }
  static engine::Ref<ViewScreenCenterPos> Hud() {
    return UINodeManager::Instance()->GetUINode<ViewScreenCenterPos>(
        UIMANAGE_MUTEX::UIMANAGE_ViewScreenCenterPos);
  }
  // A null node counts as inactive, so checks for hidden parts also pass when the part does not
  // exist.
  static bool Active(const engine::Ref<engine::Transform>& node) {
    return node && node->gameObject().activeSelf();
  }
  // Enters a point as a player would: opens the panel, fills kingdom, X and Y in that order and
  // presses go.
  void Type(int k, int x, int y) {
    Hud()->SearchOnClick();
    for (int i = 0; i < 3; ++i) {
      // SelectChange writes to the field chosen by selectIndex, so the index is set before each
      // value.
      Hud()->selectIndex = i;
      Hud()->SelectChange(std::array<int, 3>{k, x, y}[static_cast<std::size_t>(i)]);
    }
    Hud()->TransferOnClick();
    // A few frames let the camera arrive and the panel close before the caller looks.
    for (int i = 0; i < 5; ++i) Frame();
  }
  std::unique_ptr<support::WorldAnswers> world;
};

TEST_F(CenterPosTest, GoToClampsThePointAndClosesTheInputPanel) {
  struct Case {
    int x, y, toX, toY;
  };
  // The order of the cases counts: the last one, (200,400), is the point the fields are expected
  // to propose at the end.
  for (const Case c : {Case{511, 100, 510, 100}, Case{511, 101, 509, 101}, Case{301, 1023, 301, 1019},
                       Case{510, 400, 510, 400}, Case{200, 400, 200, 400}}) {
    Type(7, c.x, c.y);
    const XY centre = TileCal45::GetCenterXY();
    EXPECT_EQ(centre.X, c.toX) << c.x << "," << c.y;
    EXPECT_EQ(centre.Y, c.toY) << c.x << "," << c.y;
    EXPECT_FALSE(Active(Hud()->m_inputPanel));
  }
  EXPECT_TRUE(ViewScreenCenterPos::isSearch());
  Hud()->SearchOnClick();
  // Field 1 is X, since Type fills the fields in the order kingdom, X, Y.
  EXPECT_EQ(Hud()->m_fields[1]->text(), "200") << "the fields propose the last go-to";
}

// Presses the real button of the panel through its click event, so the wiring of the button is
// tested as well as the handler.
TEST_F(CenterPosTest, TheInputPanelsCloseButtonClosesThePanelAndLeavesTheHud) {
  Hud()->SearchOnClick();
  ASSERT_TRUE(Active(Hud()->m_inputPanel));
  auto close = Hud()->m_inputPanel->Find("Btn_Close")->gameObject().GetComponent<widgets::UIButton>();
  ASSERT_TRUE(close);
  close->onClick.Invoke();
  Frame();
  EXPECT_FALSE(Active(Hud()->m_inputPanel));
  EXPECT_TRUE(Hud()->gameObject().activeSelf()) << "the HUD stays";
}

TEST_F(CenterPosTest, AnotherKingdomShowsTheTipAndLeavesTheCamera) {
  // A first jump inside the own kingdom 7 puts the camera on a known point, against which the
  // refused jump is compared.
  Type(7, 200, 400);
  const XY before = TileCal45::GetCenterXY();
  Type(8, 300, 500);
  EXPECT_EQ(TileCal45::GetCenterXY().X, before.X);
  EXPECT_EQ(TileCal45::GetCenterXY().Y, before.Y);
  // A refused jump keeps the panel open, while an accepted one closes it.
  EXPECT_TRUE(Active(Hud()->m_inputPanel));
  EXPECT_TRUE(Active(Hud()->m_outRangeTips));
}

// The parts of the HUD run at different paces: the coordinate label waits for a counted second,
// the arrow's visibility follows at every step.
TEST_F(CenterPosTest, TheLabelChangesAtMostOncePerCountedSecondAndTheArrowFollowsTheCity) {
  auto hud = Hud();
  const XY own(120, 342);
  // Zeroed timers make the next step update the coordinates and the distance at once instead of
  // waiting for a count to run out.
  hud->coorTime = 0.0f;
  hud->distanceTime = 0.0f;
  // Ten points east of the city in X: far enough for the arrow to show, and a distance of exactly
  // 10.
  hud->Step(XY(130, 342), XY(130, 342));
  EXPECT_EQ(hud->m_coordinateLabel->text(), "X:130  Y:342");
  EXPECT_TRUE(Active(hud->m_towerArrow));
  EXPECT_EQ(hud->m_distanceLabel->text(), "10.0KM");
  // 49 steps of 0.02 s: the second is not counted out yet.
  for (int i = 0; i < 49; ++i) hud->Step(XY(own.X + 7, own.Y + 6), XY(own.X + 7, own.Y + 6));
  EXPECT_EQ(hud->m_coordinateLabel->text(), "X:130  Y:342");
  EXPECT_FALSE(Active(hud->m_towerArrow)) << "within 7 and 6 points the arrow hides";
  // The second runs out at the 50th or, with the steps' rounding, the 51st step.
  for (int i = 0; i < 2; ++i) hud->Step(XY(own.X + 7, own.Y + 6), XY(own.X + 7, own.Y + 6));
  // The new text is the city's (120,342) plus the offset of 7 and 6.
  EXPECT_EQ(hud->m_coordinateLabel->text(), "X:127  Y:348");
  // While another kingdom is viewed the arrow and the distance stay as they were.
  GlobalData::WantToServer() = 8;
  // At 30 points from the city the arrow would normally come back; it stays hidden because the
  // viewed kingdom is not the player's.
  for (int i = 0; i < 10; ++i) hud->Step(XY(own.X + 30, own.Y), XY(own.X + 30, own.Y));
  EXPECT_FALSE(Active(hud->m_towerArrow));
  // The viewed kingdom is global state, so it is put back for whatever runs next.
  GlobalData::WantToServer() = -1;
}

// At each of its steps the distance label holds the text a fresh DistanceText gives for the
// step's centre and the own city: for the same points again, another centre, a moved own city,
// and after the label was written by something else.
TEST_F(CenterPosTest, EachDistanceStepShowsTheDistanceOfItsPoints) {
  auto hud = Hud();
  RoleInfo& role = *GlobalData::RoleData();
  // A copy taken before the rows move the city; the restore at the end needs the original values.
  const XY home(role.X, role.Y);
  struct Row {
    const char* what;
    XY middle, own;
    bool writtenElsewhere;
  };
  // The rows build on each other, since each is judged after what the previous one left in the
  // label. Moving the city to (121,343), for example, changes the distance from 10 to about 9.06
  // while the centre stays the same.
  const Row rows[] = {
      {"the first step", XY(130, 342), home, false},
      {"the same points", XY(130, 342), home, false},
      {"the same points, the label written elsewhere", XY(130, 342), home, true},
      {"another centre", XY(125, 345), home, false},
      {"the first centre again", XY(130, 342), home, false},
      {"the own city moved", XY(130, 342), XY(121, 343), false},
      {"both moved, the label written elsewhere", XY(200, 500), XY(122, 344), true},
      {"the own city back", XY(200, 500), home, false},
  };
  for (const Row& row : rows) {
    role.X = row.own.X;
    role.Y = row.own.Y;
    // A foreign text in the label shows whether the step really writes: if it relied on unchanged
    // points and skipped the write, "elsewhere" would remain.
    if (row.writtenElsewhere) hud->m_distanceLabel->SetText("elsewhere");
    // Makes every row's step a distance step; otherwise most rows would fall into the waiting time
    // and leave the label alone.
    hud->distanceTime = 0.0f;
    hud->Step(row.middle, row.middle);
    EXPECT_EQ(hud->m_distanceLabel->text(), ViewScreenCenterPos::DistanceText(row.middle, row.own))
        << row.what;
  }
  // The role is shared global data, so the city goes back to its place.
  role.X = home.X;
  role.Y = home.Y;
}

// After each step the arrow has the rotation of a fresh turn from the step's centre towards the
// own city, whether the points changed, stayed, or the arrow was turned by something else.
TEST_F(CenterPosTest, AfterEachStepTheArrowHasTheTurnOfItsPointsAsAFreshTurnGivesIt) {
  auto hud = Hud();
  ASSERT_TRUE(hud->m_arrow);
  auto& role = GlobalData::RoleData();
  ASSERT_TRUE(role);
  // Each row changes something through before, then steps once. The changes last into the
  // following rows, so the rows have to stay in this order.
  const struct {
    const char* step;
    XY arrowMiddle;
    std::function<void()> before;
  } rows[] = {
      {"a first point", XY(140, 350), [] {}},
      {"the same point", XY(140, 350), [] {}},
      {"the same point again", XY(140, 350), [] {}},
      {"another point", XY(100, 330), [] {}},
      {"the arrow turned by something else", XY(100, 330),
       [&] {
         // A rotation no step has set: the next step has to turn the arrow back although neither
         // point changed.
         hud->m_arrow->SetLocalEulerAngles({0.0f, 0.0f, 33.0f});
       }},
      {"the arrow turned and back", XY(100, 330),
       [&] {
         // Here the arrow ends up exactly as the last step left it, having been turned in between,
         // so the expected rotation is the same as before.
         const glm::quat kept = hud->m_arrow->localRotation();
         hud->m_arrow->SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
         hud->m_arrow->SetLocalRotation(kept);
       }},
      {"the own city moved", XY(100, 330), [&] { role->X += 40; }},
      {"the point the city was at before", XY(120, 342), [] {}},
  };
  for (const auto& row : rows) {
    row.before();
    hud->Step(XY(130, 342), row.arrowMiddle);
    // Map X becomes the x and map Y the z of the flat vectors from which the angle is taken.
    const glm::vec3 middle(static_cast<float>(row.arrowMiddle.X), 0.0f,
                           static_cast<float>(row.arrowMiddle.Y));
    const glm::vec3 tower(static_cast<float>(role->X), 0.0f, static_cast<float>(role->Y));
    EXPECT_EQ(hud->middlePos, middle) << row.step;
    EXPECT_EQ(hud->towerPos, tower) << row.step;
    // Compares the quaternions exactly, without a tolerance, so the step has to arrive at the very
    // values a fresh calculation gives.
    EXPECT_EQ(hud->m_arrow->localRotation(),
              engine::EulerRotation({0.0f, 0.0f, ViewScreenCenterPos::ArrowAngle(middle, tower)}))
        << row.step;
  }
  // Takes back the 40 points added in the row that moved the city, which also applied to the last
  // row.
  role->X -= 40;
}

}  // namespace
