// The marches on the kingdom map over the real loopback fake server: each moving march gets an
// arrow along its path and a figure that walks it from where the march has got to; a newer
// record of a march replaces its objects; an attack fights at its end and fades on its own
// figure; loads that come after a newer record or after the scene are dropped; marches without
// time left leave the table when the map is left; a tap on a figure opens its tips.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <glm/geometric.hpp>
#include <utility>

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"
#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "march/MarchHero.h"
#include "march/PathArrow.h"
#include "march/ViewMarchReturnTips.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/engine/WallClock.h"
#include "player/CUserProfile.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/WorldAnswers.h"
#include "ui/UINodeManager.h"
#include "world/TileCal45.h"
#include "world/WorldMap.h"
#include "world/WorldMapHooks.h"

namespace {

using namespace logintest;

constexpr int64_t kOwnUid = 880001;
constexpr float kFrame = 0.1f;

class MarchMapTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // city (120, 342)
    world = std::make_unique<support::WorldAnswers>(server, support::WorldRules{});
    ASSERT_TRUE(LogIn());
    // March times are whole seconds of the server's clock: pinned on a whole second, the
    // records' times and what the map draws from them agree exactly.
    engine::WallClock::PinSeconds(engine::WallClock::NowSeconds());
    now = GlobalData::GetServerTimeSecond();
    BundleManager::Instance()->LoadObject(AssetPool::Instance().Scene.FullPath("Kindom"), false);
    engine::SceneManager::LoadScene("Kindom", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(MapManager::Instance()); }));
  }
  void TearDown() override { engine::WallClock::Unpin(); }

  // A march of the player leaving (start) seconds from now and arriving (arrive) from now.
  world::MarchInfo March(int64_t id, EmMarchType kind, int start, int arrive, int tx = 130,
                         int ty = 342) const {
    world::MarchInfo m;
    m.set_marchid(id);
    m.set_uid(kOwnUid);
    m.set_marchtype(static_cast<int>(kind));
    m.set_state(static_cast<int>(EmMarchState::MARCHING));
    m.mutable_startpoint()->set_x(120);
    m.mutable_startpoint()->set_y(342);
    m.mutable_target()->set_x(tx);
    m.mutable_target()->set_y(ty);
    m.set_marchstarttime(static_cast<int>(now + start));
    m.set_marcharrive(static_cast<int>(now + arrive));
    return m;
  }
  static engine::Ref<MarchHero> Figure(int64_t id) {
    const auto& drawn = MapManager::DicPathGuids();
    const auto found = drawn.find(id);
    if (found == drawn.end() || !found->second.ObjHero) return {};
    return found->second.ObjHero->GetComponent<MarchHero>();
  }
  static std::size_t Figures() { return engine::Object::FindObjectsOfType<MarchHero>().size(); }
  static std::size_t Arrows() { return engine::Object::FindObjectsOfType<PathArrow>().size(); }
  static glm::vec3 Ground(int x, int y) {
    const glm::vec2 at = TileCal45::GetTilePosition(x, y);
    return glm::vec3(at.x, 0.0f, at.y);
  }
  // Runs frames of kFrame seconds for about that many seconds.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-3f; t += kFrame) Frame(kFrame);
  }
  static bool Plays(const MarchHero& figure, const char* clip) {
    auto animation = figure.gameObject().GetComponent<engine::Animation>();
    return animation && animation->IsPlaying(clip);
  }

  std::unique_ptr<support::WorldAnswers> world;
  int64_t now = 0;
};

TEST_F(MarchMapTest, AMarchHalfWayIsDrawnAtTheMiddleOfItsArrowAndAPushedAgainMarchOnce) {
  MapManager::UpdateMapMarchInfo(March(701, EmMarchType::Encampment, -5, 5));
  Frame(kFrame);
  auto first = Figure(701);
  ASSERT_TRUE(first);
  const glm::vec3 middle = (Ground(120, 342) + Ground(130, 342)) * 0.5f;
  const float length = glm::distance(Ground(120, 342), Ground(130, 342));
  EXPECT_LT(glm::distance(first->transform().position(), middle), 0.03f * length) << "one frame on";
  EXPECT_EQ(first->transform().localScale(), glm::vec3(0.2f));
  EXPECT_TRUE(Plays(*first, "run"));
  EXPECT_EQ(MapManager::marchingHero().Get(), &first->gameObject());

  // A newer record of the same march: its objects walk from the new times (the same figure
  // fits the record, so they are laid again in place; see DrawnAgain below), none is left over.
  MapManager::UpdateMapMarchInfo(March(701, EmMarchType::Encampment, 0, 8));
  Frame(kFrame);
  Frame(kFrame);
  EXPECT_EQ(Figures(), 1u);
  EXPECT_EQ(Arrows(), 1u);
  ASSERT_TRUE(Figure(701));
  EXPECT_LT(glm::distance(Figure(701)->transform().position(), Ground(120, 342)), 0.3f);
  // Another figure for the record: the old objects go, new ones walk.
  MapManager::UpdateMapMarchInfo(March(701, EmMarchType::Scout, 0, 8));
  Frame(kFrame);
  Frame(kFrame);
  EXPECT_EQ(Figures(), 1u);
  EXPECT_EQ(Arrows(), 1u);
  ASSERT_TRUE(Figure(701));
  EXPECT_NE(Figure(701).Get(), first.Get());
  EXPECT_EQ(Figure(701)->gameObject().name(), "Hero_Scout(Clone)");
}

TEST_F(MarchMapTest, AnAttackOnAnUnownedCityArrivesThreeSecondsEarlyFightsAndFadesInItsLastSecond) {
  MapManager::UpdateMapMarchInfo(March(702, EmMarchType::Attack_Npc_City, 0, 10));
  Frame(kFrame);  // the objects are made
  auto figure = Figure(702);
  ASSERT_TRUE(figure);
  const glm::vec3 city = Ground(130, 342);
  Run(6.8f);
  EXPECT_GT(glm::distance(figure->transform().position(), city), 0.01f);
  EXPECT_FALSE(Plays(*figure, "attack_01"));
  Run(0.4f);  // 7.2 s
  EXPECT_LT(glm::distance(figure->transform().position(), city), 0.01f);
  EXPECT_TRUE(Plays(*figure, "attack_01"));
  EXPECT_EQ(figure->Alpha(), 1.0f);
  Run(2.3f);  // 9.5 s: half faded
  ASSERT_TRUE(figure);
  EXPECT_NEAR(figure->Alpha(), 0.5f, 0.15f);
  Run(0.7f);
  Frame(kFrame);
  EXPECT_FALSE(figure);
  EXPECT_EQ(Arrows(), 0u);
  EXPECT_FALSE(MapManager::DicPathGuids().contains(702));
}

TEST_F(MarchMapTest, AnAttackWithTwoSecondsLeftOnlyWalks) {
  MapManager::UpdateMapMarchInfo(March(703, EmMarchType::Attack_Npc_City, -8, 2));
  Frame(kFrame);
  auto figure = Figure(703);
  ASSERT_TRUE(figure);
  EXPECT_FALSE(figure->Fights());
  Run(1.8f);
  EXPECT_TRUE(figure);
  EXPECT_FALSE(Plays(*figure, "attack_01"));
  Run(0.4f);
  Frame(kFrame);
  EXPECT_FALSE(figure);
}

TEST_F(MarchMapTest, TwoAttacksEachEndOnTheirOwnFigure) {
  MapManager::UpdateMapMarchInfo(March(704, EmMarchType::Attack_Monster, 0, 6));
  MapManager::UpdateMapMarchInfo(March(705, EmMarchType::Attack_Monster, 0, 20, 120, 352));
  Frame(kFrame);
  auto first = Figure(704);
  auto second = Figure(705);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(MapManager::marchingHero().Get(), &second->gameObject()) << "the figure made last";
  Run(6.5f);
  Frame(kFrame);
  EXPECT_FALSE(first) << "the first attack's end took its own figure";
  ASSERT_TRUE(second) << "and left the other one";
  EXPECT_EQ(second->Alpha(), 1.0f);
  EXPECT_FALSE(Plays(*second, "attack_01"));
  EXPECT_TRUE(MapManager::DicPathGuids().contains(705));
  Run(11.0f);  // 17.5 s: the second one fights at its own end
  ASSERT_TRUE(second);
  EXPECT_TRUE(Plays(*second, "attack_01"));
}

TEST_F(MarchMapTest, ALoadAfterANewerRecordOrAfterTheSceneIsDropped) {
  // Two records before the objects are made: only the newer one is drawn.
  MapManager::UpdateMapMarchInfo(March(706, EmMarchType::Encampment, 0, 10));
  MapManager::UpdateMapMarchInfo(March(706, EmMarchType::Scout, 0, 12));
  Frame(kFrame);
  EXPECT_EQ(Figures(), 1u);
  EXPECT_EQ(Arrows(), 1u);
  ASSERT_TRUE(Figure(706));
  EXPECT_EQ(Figure(706)->gameObject().name(), "Hero_Scout(Clone)");

  // A record drawn as the scene goes: nothing is made once it has gone.
  engine::Engine::PostToMainThread(
      [this] { MapManager::UpdateMapMarchInfo(March(707, EmMarchType::Encampment, 0, 10)); });
  engine::Object::Destroy(engine::Ref<engine::GameObject>(&MapManager::Instance()->gameObject()));
  Frame(kFrame);  // the record comes, then the scene's map goes
  Frame(kFrame);
  EXPECT_FALSE(MapManager::Instance());
  EXPECT_FALSE(Figure(707));
}

TEST_F(MarchMapTest, MarchesWithoutTimeLeaveTheTableWhenTheMapIsLeftAndTheOthersAreDrawnAgain) {
  MapManager::UpdateMapMarchInfo(March(708, EmMarchType::Encampment, -10, -1));  // no time left
  MapManager::UpdateMapMarchInfo(March(709, EmMarchType::Encampment, 0, 30));
  world::MarchInfo gathering = March(710, EmMarchType::Gather_Resource, -30, -10);
  gathering.set_state(static_cast<int>(EmMarchState::GATHERING));
  MapManager::UpdateMapMarchInfo(gathering);
  Frame(kFrame);
  EXPECT_FALSE(Figure(708));
  EXPECT_TRUE(Figure(709));
  EXPECT_FALSE(Figure(710)) << "only marches on their way are drawn";
  SceneServices::Run(SceneService::CloseKindomWindows);
  auto& table = MapManager::DicMapMarch();
  EXPECT_FALSE(table.contains(708));
  ASSERT_TRUE(table.contains(709));
  EXPECT_FALSE(table.at(709).IsShowInMap);
  EXPECT_TRUE(table.contains(710));
  EXPECT_TRUE(MapManager::lstNeedRemove().empty());
}

TEST_F(MarchMapTest, WithTheMapShownAPushDrawsOnlyItsOwnMarch) {
  MapManager::UpdateMapMarchInfo(March(711, EmMarchType::Encampment, 0, 30));
  Frame(kFrame);
  auto kept = Figure(711);
  ASSERT_TRUE(kept);
  MapManager::UpdateMapMarchInfo(March(712, EmMarchType::Encampment, 0, 30, 110, 342));
  Frame(kFrame);
  EXPECT_EQ(Figure(711), kept) << "the other march keeps its figure";
  EXPECT_TRUE(Figure(712));
  EXPECT_EQ(Figures(), 2u);
}

TEST_F(MarchMapTest, FiguresAreChosenByKindAndSide) {
  struct Case {
    EmMarchType kind;
    int64_t uid;
    const char* figure;
  };
  const Case cases[] = {
      {EmMarchType::Scout, kOwnUid, "Hero_Scout"},
      {EmMarchType::Battle, kOwnUid, "Hero_PVP"},
      {EmMarchType::Battle, 4, "Hero_PVP_RED"},
      {EmMarchType::Attack_Npc_City, 4, "Hero_PVP_RED"},
      {EmMarchType::Gather_Resource, kOwnUid, "Hero_Truck"},
      {EmMarchType::Z_Coming, kOwnUid, "Hero_Z"},
      {EmMarchType::Alliance_Trade, kOwnUid, "Hero_Nan_Zhanshi"},
  };
  for (const Case& c : cases) {
    world::MarchInfo m = March(1, c.kind, 0, 1);
    m.set_uid(c.uid);
    EXPECT_EQ(MapManager::FigureName(m), c.figure) << static_cast<int>(c.kind);
  }
}

TEST_F(MarchMapTest, ATapOnAFigureOpensItsMarchTips) {
  world::MarchInfo m = March(713, EmMarchType::Encampment, 0, 30);
  m.set_name("Ada");
  MapManager::UpdateMapMarchInfo(m);
  Frame(kFrame);
  ASSERT_TRUE(Figure(713));
  WorldMapHooks::Current().ShowViewMarchReturnTips(Figure(713)->gameObject());
  Frame(kFrame);
  auto tips =
      UINodeManager::Instance()->GetUINode<ViewMarchReturnTips>(UIMANAGE_MUTEX::UIMANAGE_ViewMarchReturnTips);
  ASSERT_TRUE(tips);
  EXPECT_TRUE(tips->gameObject().activeSelf());
  EXPECT_EQ(ViewMarchReturnTips::m_marchInfo().marchid(), 713);
  EXPECT_EQ(tips->_nameLabel->text(), "Ada");
}

// The figure's walker holds the whole record it was drawn for, and the table keeps its own.
TEST_F(MarchMapTest, AFigureHoldsTheRecordItWasDrawnForAndTheTableKeepsItsCopy) {
  world::MarchInfo first = March(714, EmMarchType::Gather_Resource, -2, 8, 125, 340);
  first.set_tag("XYZ");
  MapManager::UpdateMapMarchInfo(first);
  Frame(kFrame);
  ASSERT_TRUE(Figure(714));
  EXPECT_EQ(Figure(714)->m_marchInfo.SerializeAsString(), first.SerializeAsString());
  EXPECT_EQ(MapManager::DicMapMarch().at(714).record.SerializeAsString(), first.SerializeAsString());

  // A newer record drawn anew: the new figure holds the new one, the table too.
  world::MarchInfo second = March(714, EmMarchType::Gather_Resource, -4, 6, 125, 340);
  MapManager::UpdateMapMarchInfo(second);
  Frame(kFrame);
  ASSERT_TRUE(Figure(714));
  EXPECT_EQ(Figure(714)->m_marchInfo.SerializeAsString(), second.SerializeAsString());
  EXPECT_EQ(MapManager::DicMapMarch().at(714).record.SerializeAsString(), second.SerializeAsString());
}

// Whatever a newer record does to a drawn march, its objects afterwards are those a drawing of
// the record from nothing gives: a second march with the same record (another id), drawn new in
// the same frame, has the same poses, walk, animation and arrow texture, then and frames later.
// The objects are kept only for a record of the same figure whose walk is not at its end.
TEST_F(MarchMapTest, AMarchDrawnAgainIsAsADrawingFromNothing) {
  struct Case {
    const char* name;
    world::MarchInfo before, after;
    bool kept;            // the same objects laid again
    float walked = 0.3f;  // seconds walked before the newer record
  };
  auto other = [](world::MarchInfo m) {
    m.set_uid(4);  // another player's, on no alliance
    return m;
  };
  const Case cases[] = {
      {"moved", March(720, EmMarchType::Battle, -5, 25), March(720, EmMarchType::Battle, -3, 40), true},
      {"moved back on its way", March(720, EmMarchType::Battle, -5, 25),
       March(720, EmMarchType::Battle, -20, 10), true},
      {"another target", March(720, EmMarchType::Battle, -5, 25),
       March(720, EmMarchType::Battle, -5, 25, 110, 350), true},
      {"another kind, the same figure (now fights)", March(720, EmMarchType::Battle, -5, 25),
       March(720, EmMarchType::Attack_Npc_City, -5, 25), true},
      {"another kind and figure", March(720, EmMarchType::Battle, -5, 25),
       March(720, EmMarchType::Scout, -5, 25), false},
      {"another owner's side", March(720, EmMarchType::Battle, -5, 25),
       other(March(720, EmMarchType::Battle, -5, 25)), false},
      {"within a frame of its end", March(720, EmMarchType::Encampment, -9, 1),
       March(720, EmMarchType::Encampment, -1, 9), false, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapManager::UpdateMapMarchInfo(c.before);
    Frame(kFrame);
    Run(c.walked);
    const auto first = Figure(720);
    ASSERT_TRUE(first);
    const auto firstArrow = MapManager::DicPathGuids().at(720).ObjArrow;
    world::MarchInfo fresh = c.after;
    fresh.set_marchid(721);
    MapManager::UpdateMapMarchInfo(c.after);
    MapManager::UpdateMapMarchInfo(fresh);
    EXPECT_FALSE(MapManager::DicPathGuids().contains(720)) << "not drawn until the next frame";
    for (int frame = 0; frame < 4; ++frame) {
      SCOPED_TRACE(frame);
      Frame(kFrame);
      const auto again = Figure(720);
      const auto made = Figure(721);
      ASSERT_TRUE(again && made);
      EXPECT_EQ(again.Get() == first.Get(), c.kept);
      EXPECT_EQ(MapManager::DicPathGuids().at(720).ObjArrow.Get() == firstArrow.Get(), c.kept);
      EXPECT_EQ(again->m_marchInfo.SerializeAsString(), c.after.SerializeAsString());
      EXPECT_EQ(again->Fights(), made->Fights());
      EXPECT_EQ(again->Alpha(), made->Alpha());
      EXPECT_EQ(again->m_figure, made->m_figure);
      const engine::Transform& a = again->transform();
      const engine::Transform& b = made->transform();
      EXPECT_EQ(a.position(), b.position());
      EXPECT_EQ(a.localRotation(), b.localRotation());
      EXPECT_EQ(a.localScale(), b.localScale());
      auto clipA = again->gameObject().GetComponent<engine::Animation>();
      auto clipB = made->gameObject().GetComponent<engine::Animation>();
      ASSERT_TRUE(clipA && clipB);
      EXPECT_EQ(clipA->playingClip(), clipB->playingClip());
      EXPECT_EQ(clipA->playTime(), clipB->playTime());
      ASSERT_TRUE(again->m_arrow && made->m_arrow);
      EXPECT_EQ(again->m_arrow.Get(), MapManager::DicPathGuids().at(720).ObjArrow.Get());
      const engine::Transform& arrowA = again->m_arrow->transform();
      const engine::Transform& arrowB = made->m_arrow->transform();
      EXPECT_EQ(arrowA.position(), arrowB.position());
      EXPECT_EQ(arrowA.localRotation(), arrowB.localRotation());
      EXPECT_EQ(arrowA.localScale(), arrowB.localScale());
      auto pathA = again->m_arrow->GetComponent<PathArrow>();
      auto pathB = made->m_arrow->GetComponent<PathArrow>();
      EXPECT_EQ(pathA->_tiling, pathB->_tiling);
      EXPECT_EQ(pathA->_offset, pathB->_offset);
      auto materialA = again->m_arrow->GetComponent<engine::MeshRenderer>()->material();
      auto materialB = made->m_arrow->GetComponent<engine::MeshRenderer>()->material();
      EXPECT_EQ(materialA->GetTextureOffset("_MainTex"), materialB->GetTextureOffset("_MainTex"));
      EXPECT_EQ(materialA->GetTextureScale("_MainTex"), materialB->GetTextureScale("_MainTex"));
      EXPECT_EQ(MapManager::marchingHero().Get(), &made->gameObject()) << "the figure drawn last";
      EXPECT_EQ(Figures(), 2u);
      EXPECT_EQ(Arrows(), 2u);
    }
    // Both taken away for the next row.
    for (int64_t id : {720, 721}) {
      const auto objects = MapManager::DicPathGuids().at(id);
      engine::Object::Destroy(objects.ObjHero);
      engine::Object::Destroy(objects.ObjArrow);
      MapManager::DicPathGuids().erase(id);
    }
    Frame(kFrame);
    ASSERT_EQ(Figures(), 0u);
  }
}

// A march laid again in place takes the turn of a new copy in the frame: after every behaviour
// that runs already, so one made before its drawing reads the figure where its walk starts.
// Its objects also come last among the scene's objects, as new copies would.
namespace {
class FigureWatch : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> watched;
  glm::vec3 seen{0.0f};

 protected:
  void Update() override {
    if (watched) seen = watched->transform().position();
  }
};

// Runs its action in the next frame's update phase, as a push is handled.
class InFrame : public engine::Behaviour {
 public:
  std::function<void()> act;

 protected:
  void Update() override {
    if (auto run = std::exchange(act, nullptr)) run();
  }
};
}  // namespace

TEST_F(MarchMapTest, AMarchLaidAgainStepsAfterWhatRanBeforeItsDrawing) {
  MapManager::UpdateMapMarchInfo(March(722, EmMarchType::Battle, -5, 25));
  MapManager::UpdateMapMarchInfo(March(723, EmMarchType::Battle, -5, 25, 110, 350));
  Frame(kFrame);
  const auto first = Figure(722);
  ASSERT_TRUE(first && Figure(723));
  auto watch = engine::GameObject::Create("watch")->AddComponent<FigureWatch>();
  watch->watched = engine::Ref<engine::GameObject>(&first->gameObject());
  Frame(kFrame);
  EXPECT_EQ(watch->seen, first->transform().position()) << "the figure walked before the watch";
  MapManager::UpdateMapMarchInfo(March(722, EmMarchType::Battle, -2, 30));
  Frame(kFrame);
  ASSERT_EQ(Figure(722).Get(), first.Get());
  const glm::vec3 start = first->transform().position();
  Frame(kFrame);
  EXPECT_EQ(watch->seen, start) << "the watch reads the figure before its walk of the frame";
  EXPECT_NE(first->transform().position(), start);
  const auto figures = engine::Object::FindObjectsOfType<MarchHero>();
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures.back().Get(), first.Get()) << "last among the scene's objects";
}

// Held objects go when their drawing will not lay them again, at the end of the frame their
// record came in, as the push took them before.
TEST_F(MarchMapTest, HeldObjectsGoWhenNoDrawingLaysThemAgain) {
  enum class Then { NoTimeLeftAndTheMapIsLeft, AnotherFigureWithoutADrawing, TheMapGoes };
  for (Then then : {Then::NoTimeLeftAndTheMapIsLeft, Then::AnotherFigureWithoutADrawing, Then::TheMapGoes}) {
    SCOPED_TRACE(static_cast<int>(then));
    if (!MapManager::Instance()) {
      engine::SceneManager::LoadScene("Kindom", engine::LoadSceneMode::Additive);
      ASSERT_TRUE(StepUntil([] { return static_cast<bool>(MapManager::Instance()); }));
    }
    MapManager::UpdateMapMarchInfo(March(724, EmMarchType::Battle, -5, 25));
    Frame(kFrame);
    const auto first = Figure(724);
    ASSERT_TRUE(first);
    const auto arrow = first->m_arrow;
    auto push = engine::GameObject::Create("push")->AddComponent<InFrame>();
    push->act = [&] {
      MapManager::UpdateMapMarchInfo(March(724, EmMarchType::Battle, -2, 30));  // held
      ASSERT_FALSE(MapManager::DicPathGuids().contains(724));
      switch (then) {
        case Then::NoTimeLeftAndTheMapIsLeft:
          MapManager::UpdateMapMarchInfo(March(724, EmMarchType::Battle, -30, -1));
          SceneServices::Run(SceneService::CloseKindomWindows);
          break;
        case Then::AnotherFigureWithoutADrawing: {
          world::MarchInfo arrived = March(724, EmMarchType::Scout, -30, 0);
          arrived.set_state(static_cast<int>(EmMarchState::ARRIVED));
          MapManager::UpdateMapMarchInfo(arrived);
          break;
        }
        case Then::TheMapGoes:
          engine::Object::Destroy(engine::Ref<engine::GameObject>(&MapManager::Instance()->gameObject()));
          break;
      }
    };
    Frame(kFrame);
    EXPECT_FALSE(push->act) << "ran";
    EXPECT_FALSE(first) << "destroyed at the end of the frame of the record";
    EXPECT_FALSE(arrow);
    Frame(kFrame);
    if (then == Then::AnotherFigureWithoutADrawing) {
      ASSERT_TRUE(Figure(724)) << "the drawing of the first record, with the newest record's figure";
      EXPECT_EQ(Figure(724)->gameObject().name(), "Hero_Scout(Clone)");
    } else {
      EXPECT_FALSE(Figure(724));
    }
    for (auto& [id, objects] : MapManager::DicPathGuids()) {
      engine::Object::Destroy(objects.ObjHero);
      engine::Object::Destroy(objects.ObjArrow);
    }
    MapManager::DicPathGuids().clear();
    MapManager::DicMapMarch().erase(724);
    Frame(kFrame);
  }
}

TEST_F(MarchMapTest, TheZombieShowRunsOncePerDeviceWhileTheZombieAttackLasts) {
  engine::SettingsStore::DeleteKey(MapManager::ComingZ_MineShowed);
  CUserProfile::m_userProfile().set_zombieatkendtime(now - 1);
  MapManager::ShowZComing();
  Frame(kFrame);
  EXPECT_EQ(Figures(), 0u) << "the attack is over";
  CUserProfile::m_userProfile().set_zombieatkendtime(now + 100);
  MapManager::ShowZComing();
  Frame(kFrame);
  ASSERT_EQ(Figures(), 1u);
  auto zombies = Figure(0);
  ASSERT_TRUE(zombies);
  EXPECT_EQ(zombies->gameObject().name(), "Hero_Z(Clone)");
  EXPECT_TRUE(zombies->Fights());
  EXPECT_FALSE(MapManager::DicMapMarch().contains(0)) << "the show never enters the table";
  EXPECT_EQ(engine::SettingsStore::GetInt(MapManager::ComingZ_MineShowed), 1);
  Run(10.5f);
  Frame(kFrame);
  EXPECT_EQ(Figures(), 0u);
  MapManager::ShowZComing();
  Frame(kFrame);
  EXPECT_EQ(Figures(), 0u) << "once per device";
}

TEST(PathArrowTest, AnArrowAlongTheXAxisTurnsAboutTheSecondAxisToo) {
  engine::Engine eng;
  auto along = engine::GameObject::Create("a")->AddComponent<PathArrow>();
  along->Init(glm::vec3(0, 0, 0), glm::vec3(4, 0, 0));
  EXPECT_EQ(along->transform().position(), glm::vec3(2, 0, 0));
  EXPECT_FLOAT_EQ(along->_tiling, 20.0f);
  EXPECT_NEAR(along->transform().localScale().x, -4.0f, 1e-4f);
  auto across = engine::GameObject::Create("b")->AddComponent<PathArrow>();
  across->Init(glm::vec3(0, 0, 3), glm::vec3(0, 0, 0));
  EXPECT_FLOAT_EQ(across->_tiling, -15.0f);
  // The extra turn about the second axis only for the arrow without a change in z.
  EXPECT_NE(along->transform().localRotation(), across->transform().localRotation());
}

TEST(PathArrowTest, TheTextureScrollsAtEveryFrameFromTheOffsetItsMaterialHad) {
  engine::Engine eng;
  auto object = engine::GameObject::Create("arrow");
  auto renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->material()->SetTextureOffset("_MainTex", glm::vec2(0.25f, 0.5f));
  auto arrow = object->AddComponent<PathArrow>();
  arrow->Init(glm::vec3(0, 0, 0), glm::vec3(4, 0, 0));
  float before = 0.25f;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    eng.Advance(0.1);
    const glm::vec2 offset = renderer->material()->GetTextureOffset("_MainTex");
    EXPECT_FLOAT_EQ(offset.x, before - 0.8f * engine::Time::deltaTime());
    EXPECT_FLOAT_EQ(offset.y, 0.5f);
    EXPECT_EQ(offset, arrow->_offset);
    before = offset.x;
  }
  EXPECT_LT(before, 0.25f);
  EXPECT_EQ(renderer->material()->GetTextureScale("_MainTex"), glm::vec2(20.0f, 1.0f));
}

struct ArrowPath {
  glm::vec3 from, to;
  bool hung;  // below the turned parent for this lay
};

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// An arrow laid along one path after another leaves, bit for bit, the pose and tiling of an arrow
// laid once along the last path from the same scale, at the top of the scene and below a turned
// parent.
TEST(PathArrowTest, AnArrowLaidAgainHasThePoseOfOneLaidOnceAlongTheSamePath) {
  engine::Engine eng;
  auto parent = engine::GameObject::Create("parent");
  parent->transform().SetPosition({4, 1, -2});
  parent->transform().SetEulerAngles({10, 35, 0});
  const std::vector<ArrowPath> paths = {
      {{1, 0, 2}, {7, 0, 9}, false},      // a first path
      {{1, 0, 2}, {7, 0, 9}, false},      // the same again
      {{7, 0, 9}, {1, 0, 2}, false},      // back along it
      {{1, 0, 2}, {7, 0, 9}, false},      // the first once more
      {{3, 0, 5}, {-4, 0, 5}, false},     // along x only
      {{3, 0, 5}, {-4, 0, 5}, false},     // the same again
      {{1, 0, 2}, {7, 0, 9}, true},       // the first path below the parent
      {{1, 0, 2}, {7, 0, 9}, true},       // again below it
      {{1, 0, 2}, {7, 0, 9}, false},      // back at the top
      {{0, 0, 0}, {0, 0, -0.0f}, false},  // no length, a negative zero
      {{0, 0, 0}, {0, 0, 0}, false},      // no length, positive zeros
  };
  const glm::vec3 scale(1.5f, 1, 0.5f);
  auto laid = engine::GameObject::Create("laid");
  laid->transform().SetLocalScale(scale);
  auto arrow = laid->AddComponent<PathArrow>();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE("path " + std::to_string(i));
    const ArrowPath& p = paths[i];
    laid->transform().SetParent(p.hung ? &parent->transform() : nullptr, false);
    laid->transform().SetLocalScale(scale);
    arrow->Init(p.from, p.to);
    auto once = engine::GameObject::Create("once");
    if (p.hung) once->transform().SetParent(&parent->transform(), false);
    once->transform().SetLocalScale(scale);
    auto fresh = once->AddComponent<PathArrow>();
    fresh->Init(p.from, p.to);
    EXPECT_TRUE(SameBits(laid->transform().localPosition(), once->transform().localPosition()));
    EXPECT_TRUE(SameBits(laid->transform().localRotation(), once->transform().localRotation()));
    EXPECT_TRUE(SameBits(laid->transform().localScale(), once->transform().localScale()));
    EXPECT_TRUE(SameBits(arrow->_tiling, fresh->_tiling));
  }
}

}  // namespace
