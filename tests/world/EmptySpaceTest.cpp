// The empty ground window on the kingdom scene over the real loopback fake server: the terrain's
// name, no teleport and no camp on a lake, the teleport refused while a march is out, and an
// encampment sent through the send window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableDefine.h"
#include "march/CMarchManage.h"
#include "march/ViewMarchTroops.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/TouchDriver.h"
#include "player/BufferType.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/MarchAnswers.h"
#include "tests/support/TableRows.h"
#include "tests/support/WorldAnswers.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"
#include "world/TileCal45.h"
#include "world/TileData.h"
#include "world/ViewEmptySpace.h"
#include "world/WorldMap.h"

namespace {

using namespace logintest;

constexpr int kMarchCmd = 143;

// Each test picks a point with Ground, opens the window on it through ViewEmptySpace's static
// call, steps a frame and reads the result back through Window, Shown and DialogText.
class EmptySpaceTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    // Has to be in place before LogIn below, which needs this answer to succeed.
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // city (120, 342), soldiers 101: 250
    world = std::make_unique<support::WorldAnswers>(server, support::WorldRules{});
    ASSERT_TRUE(LogIn());
    const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
    support::MarchRules rules;
    // Captures the second read above by value, so the march answers see a clock that stands still
    // for the whole test.
    rules.now = [now] { return now; };
    marches = std::make_unique<support::MarchAnswers>(server, rules);
    auto soldier = std::make_shared<SoldierClientData>();
    soldier->id = 101;
    soldier->speed = 40;
    testsupport::SetTableRows(TableDefine::soldier_client, std::vector{soldier});
    using testsupport::EffectBuff;
    // Ties buff 81 to the march size and 82 to the march slots; the amounts given below, 1000 and
    // 5, leave room for the 250 soldiers at home.
    testsupport::SetEffectBuffs({EffectBuff(81, static_cast<int>(BufferType::MARCH_SIZE), 1),
                                 EffectBuff(82, static_cast<int>(BufferType::MARCH_SLOTS), 1)});
    testsupport::GiveBuff(81, 1000);
    testsupport::GiveBuff(82, 5);
    BundleManager::Instance()->LoadObject(AssetPool::Instance().Scene.FullPath("Kindom"), false);
    engine::SceneManager::LoadScene("Kindom", engine::LoadSceneMode::Additive);
    // Ground dereferences TileCal45's instance unchecked, so no test may start before the scene
    // has brought it up.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(TileCal45::Instance()) && WorldMap::Instance(); }));
  }
  // The first free point near the city whose ground is of that type and carries no decoration.
  world::PointInfo Ground(ETileType type) const {
    auto cal = TileCal45::Instance();
    // Searches row by row around the city at (120, 342), so the lowest y wins, then the lowest x.
    for (int y = 300; y < 400; ++y)
      for (int x = 80; x < 200; ++x) {
        // Only coordinates with an even sum are considered: (80, 300) is looked at, (81, 300) is
        // skipped before its point is asked for.
        if ((x + y) % 2 != 0 || world->PointAt(x, y).pointtype() != 0) continue;
        if (ParseTileType(cal->GetSource(XY(x, y)).Type) == type &&
            cal->GetAreaSurSource(XY(x, y)).Type.empty())
          return world->PointAt(x, y);
      }
    // ASSERT_ macros can't be used in a function that returns a value; this marks the test failed,
    // and it runs on with a default point.
    ADD_FAILURE() << "no ground of type " << static_cast<int>(type);
    return {};
  }
  static engine::Ref<ViewEmptySpace> Window() {
    auto window =
        UINodeManager::Instance()->GetUINode<ViewEmptySpace>(UIMANAGE_MUTEX::UIMANAGE_ViewEmptySpace);
    // A node that exists but is switched off counts as no window, so a true result means it is
    // open.
    return window && window->gameObject().activeSelf() ? window : engine::Ref<ViewEmptySpace>();
  }
  static bool Shown(const engine::Ref<widgets::UIButton>& button) {
    // activeInHierarchy is also false when a parent of the button is hidden.
    return button && button->gameObject().activeInHierarchy();
  }
  static std::string DialogText() {
    auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    // With no dialog open the text is empty, so a search for a message in it fails.
    return dialog && dialog->gameObject().activeSelf() ? widgets::TouchDriver::Describe(dialog->gameObject())
                                                       : "";
  }

  // Both answer objects are built on the fixture's server and, as members of the derived class,
  // are destroyed before it.
  std::unique_ptr<support::WorldAnswers> world;
  std::unique_ptr<support::MarchAnswers> marches;
};

TEST_F(EmptySpaceTest, ALakeOffersNeitherTeleportNorEncampAndOtherGroundBoth) {
  ViewEmptySpace::ShowViewEmptySpace(Ground(ETileType::Lake));
  Frame();
  ASSERT_TRUE(Window());
  EXPECT_EQ(Window()->m_nameLabel->text(), LanguageString::GetLang("DDTres_010"));
  EXPECT_FALSE(Shown(Window()->m_transferBtn));
  EXPECT_FALSE(Shown(Window()->m_occupyBtn));

  // The window is still open from the lake, so this also checks that the two buttons come back.
  ViewEmptySpace::ShowViewEmptySpace(Ground(ETileType::Grass));
  Frame();
  EXPECT_EQ(Window()->m_nameLabel->text(), LanguageString::GetLang("DDTres_012"));
  EXPECT_TRUE(Shown(Window()->m_transferBtn));
  EXPECT_TRUE(Shown(Window()->m_occupyBtn));
}

TEST_F(EmptySpaceTest, TeleportWhileAMarchIsOutOnlyTellsSoAndEncampSendsAnEncampment) {
  const world::PointInfo ground = Ground(ETileType::Grass);
  ViewEmptySpace::ShowViewEmptySpace(ground);
  Frame();
  ASSERT_TRUE(Window());
  Window()->OccupyOnClick();
  Frame();
  auto send = ViewMarchTroops::Instance();
  ASSERT_TRUE(send && send->gameObject().activeSelf());
  ASSERT_TRUE(Sent(kMarchCmd, [&] { send->GoOnClick(); }));
  const auto req = Decode<world::WorldMarchReq>(Packets(kMarchCmd).back());
  EXPECT_EQ(req.marchtype(), world::WorldMarchReq::ENCAMP);
  EXPECT_EQ(req.x(), ground.x());
  EXPECT_EQ(req.y(), ground.y());
  // The request alone doesn't put the march in the client's list; the teleport below is refused
  // only once it is there.
  ASSERT_TRUE(StepUntil([] { return !CMarchManage::GetMarchInfo(EmMarchState::MARCHING).empty(); }));

  ViewEmptySpace::ShowViewEmptySpace(ground);
  Frame();
  Window()->TransferOnClick();
  Frame();
  // Describe covers the whole dialog, hence a search for the message, not an equality.
  EXPECT_NE(DialogText().find(LanguageString::GetLang("TS_tip_021")), std::string::npos);
  EXPECT_TRUE(Window()) << "the window stays";
}

}  // namespace
