// The first-login opening, its scenes built by the tests: the first scene's dialogue and second
// stage, the helicopter's stages with the shooting stage at 3 and the crash, the end's first-
// login mark, the aim dragged only in the shooting stage, and the shooting stage's charge,
// repeated shots, kills by band and the runners' bands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/ViewCityBattleResult.h"
#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "core/TouchComponents.h"
#include "net/proto/fight.pb.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SettingsStore.h"
#include "platform/widgets/UISprite.h"
#include "player/UserInfo.h"
#include "quest/FPSController.h"
#include "quest/FilmAnimationManager.h"
#include "quest/FilmController.h"
#include "quest/PathDir.h"
#include "tests/ui/UIFixture.h"

namespace {

using engine::Ref;

engine::Ref<engine::GameObject> Child(engine::GameObject& parent, const std::string& name,
                                      bool active = true) {
  auto child = engine::GameObject::Create(name);
  // false keeps the child's local values instead of its world position. The active flag is set
  // after the parent, so an inactive child is still created under its final parent.
  child->transform().SetParent(&parent.transform(), false);
  child->SetActive(active);
  return child;
}

class OpeningFilmTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  OpeningFilmTest() {
    StartUIRoot();
    // A fixed seed makes the random choices of the film the same on each run.
    engine::Random::InitState(11);
  }
  // Touches set by one test would otherwise still be down in the next.
  ~OpeningFilmTest() override { engine::Input::Reset(); }

  // Clips "1" .. "n" of the given lengths on a new player.
  Ref<engine::Animation> Player(const std::string& name, const std::vector<float>& lengths) {
    auto object = engine::GameObject::Create(name);
    auto player = object->AddComponent<engine::Animation>();
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      // The clip names are the stage numbers, counted from 1, so stage 2 plays clip "2". The
      // fixture holds the clips for the whole test, and the player is given a Ref to them.
      clips.push_back(
          engine::MakeObject<engine::AnimationClip>(std::to_string(i + 1), lengths[i], "Once", ""));
      player->AddClip(Ref<engine::AnimationClip>(clips.back()), std::to_string(i + 1));
    }
    return player;
  }
  // The helicopter scene: clips of these lengths, with or without a shooting stage.
  void BuildFilm(const std::vector<float>& lengths, bool shooting) {
    rig = Player("CameraRig", lengths);
    Child(rig->gameObject(), "Bone001");
    helicopter = Player("Helicopter", lengths);
    // Starts disabled, so the test can see that the second stage switches the sound on.
    helicopter->gameObject().AddComponent<engine::AudioSource>()->SetEnabled(false);
    propeller = Child(helicopter->gameObject(), "Propeller");
    for (const char* zombie : {"StoryZombie01", "StoryZombie02", "StoryZombie03"}) Player(zombie, lengths);
    auto filmObject = engine::GameObject::Create("Film");
    // The object stays inactive until everything is built, so the controller added below doesn't
    // wake before the rig, the camera, the wreck parts and the stage exist. Activating it at the
    // end is what sets the film going.
    filmObject->SetActive(false);
    boom = Child(*filmObject, "CopterBoom", false);
    wreck = Child(*filmObject, "CopterPosui", false);
    auto cameraObject = engine::GameObject::Create("FilmCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    if (shooting) BuildStage();
    film = filmObject->AddComponent<FilmController>();
    filmObject->SetActive(true);
  }
  void BuildStage() {
    auto stage = engine::GameObject::Create("FPSStage");
    for (const char* control : {"Arrow", "FightButton", "FightButtonCom"}) Child(*stage, control, false);
    Child(*stage, "MissileButton", false)->AddComponent<widgets::UISprite>();
    // Added last, when the controls it works with are already children of the stage.
    fps = stage->AddComponent<FPSController>();
  }
  // Frames of `step` seconds for `seconds` in all.
  void Run(double seconds, double step = 0.05) {
    // Sums of 0.05 aren't exact in binary and could end just below the goal, which would cost one
    // frame too many. The small margin keeps Run(1.0) at 20 frames.
    for (double passed = 0; passed < seconds - 1e-9; passed += step) Frame(step);
  }

  std::vector<engine::ObjectPtr<engine::AnimationClip>> clips;
  Ref<engine::Animation> rig, helicopter;
  Ref<engine::GameObject> propeller, boom, wreck;
  Ref<engine::Camera> camera;
  Ref<FilmController> film;
  Ref<FPSController> fps;
};

TEST_F(OpeningFilmTest, AFirstSceneWithoutShotsShowsTheSecondStageAfterTheDialogue) {
  // There is no "Shots" child, so the scene has nothing to show before its dialogue.
  auto story = engine::GameObject::Create("Story");
  auto two = Child(*story, "GoStageTwo", false);
  auto cam = Child(*story, "CamDefault");
  auto manager = story->AddComponent<FilmAnimationManager>();
  manager->_timerStageTwo = 2.0f;
  Frame();  // Start: dialogue 100001 has no row, so its callback runs at once
  Frame();
  EXPECT_TRUE(two->activeSelf());
  EXPECT_FALSE(cam->activeSelf());
}

TEST_F(OpeningFilmTest, AfterTheSecondStagesTimerTheShippedCityBattlePlaysWithThePlayerAsAttacker) {
  GlobalData::m_userInfo() = std::make_shared<UserInfo>();
  GlobalData::m_userInfo()->SetUserID(4242);
  // The last battle is held in static state, so a battle left by another test would make the first
  // check below fail. It is cleared again at the end for the same reason.
  ViewCityBattleResult::LastBattle().reset();
  auto story = engine::GameObject::Create("Story");
  Child(*story, "GoStageTwo", false);
  Child(*story, "CamDefault");
  story->AddComponent<FilmAnimationManager>()->_timerStageTwo = 2.0f;
  Frame();
  // The timer is 2 seconds: after 1.9 no battle may exist yet, and 0.2 more carry the time past
  // it.
  Run(1.9);
  EXPECT_FALSE(ViewCityBattleResult::LastBattle().has_value());
  Run(0.2);
  const auto& battle = ViewCityBattleResult::LastBattle();
  ASSERT_TRUE(battle.has_value());  // "city_battle.bytes" of the bundles
  // The recorded battle comes from a file, so the attacker has id 4242 only if the player's own id
  // was put into it.
  EXPECT_EQ(battle->attacker().uid(), 4242);
  EXPECT_EQ(battle->attacker().armyunit_size(), 2);
  EXPECT_EQ(battle->result(), fight::VICTORY);
  EXPECT_FALSE(CBaseAiCorpsManage::S().m_corpStartAttack);  // the city battle scene starts it
  ViewCityBattleResult::LastBattle().reset();
  GlobalData::m_userInfo().reset();
}

TEST_F(OpeningFilmTest, TheShotsAreShownOneAfterAnother) {
  auto story = engine::GameObject::Create("Story");
  auto shots = Child(*story, "Shots");
  std::vector<Ref<engine::GameObject>> models;
  for (int i = 0; i < 2; ++i) {
    auto shot = Child(*shots, "Shot" + std::to_string(i));
    models.push_back(Child(*shot, "Model", false));
    Child(*shot, "Camera", false);
  }
  auto manager = story->AddComponent<FilmAnimationManager>();
  ASSERT_TRUE(manager->LstStageOne.empty());  // the times come from the scene before Awake
  // Each shot lasts 1 second. The list is filled before the first frame, so the run of 1.1 seconds
  // ends inside the second shot.
  manager->LstStageOne = {{models[0], 1.0f, {}}, {models[1], 1.0f, {}}};
  Frame();
  EXPECT_TRUE(models[0]->activeSelf());
  Run(1.1);
  EXPECT_FALSE(models[0]->activeSelf());
  EXPECT_TRUE(models[1]->activeSelf());
}

TEST_F(OpeningFilmTest, AHelicopterOfTwoClipsCrashesWithoutAShootingStage) {
  // The shooting stage exists here, yet the film has just two clips. Stage 3 is therefore past the
  // end and leads straight to the crash.
  BuildFilm({1.0f, 1.0f}, true);
  Frame();
  EXPECT_EQ(film->CurrentStage(), 1);
  EXPECT_EQ(helicopter->playingClip(), "1");
  // The camera is hung below the rig's bone, so the rig's clips move it.
  EXPECT_EQ(camera->transform().parent(), rig->transform().Find("Bone001").Get());
  // The length of a clip plus one frame of 0.05, which is enough to pass its end.
  Run(1.05);
  EXPECT_EQ(film->CurrentStage(), 2);
  EXPECT_TRUE(helicopter->gameObject().GetComponent<engine::AudioSource>()->enabled());
  Run(1.05);
  EXPECT_EQ(film->CurrentStage(), 3);  // past the last clip: the crash
  EXPECT_TRUE(boom->activeSelf());
  EXPECT_TRUE(wreck->activeSelf());
  EXPECT_FALSE(helicopter->gameObject().activeSelf());
  EXPECT_TRUE(propeller->activeSelf());  // no shooting stage was entered
  EXPECT_EQ(engine::SettingsStore::GetInt("_enter_first"), 0);
  // The first-login mark isn't written at the crash itself but within the 1.85 seconds after it.
  Run(1.85);
  EXPECT_EQ(engine::SettingsStore::GetInt("_enter_first"), 1);
}

TEST_F(OpeningFilmTest, WithThreeClipsTheCrashFollowsTheShootingStageAndOnlyItsStageDragsTheAim) {
  BuildFilm({0.5f, 0.5f, 0.5f}, true);
  auto aim = engine::GameObject::Create("Aim");
  aim->AddComponent<TouchController>();
  // This touch stays set for the whole test with a movement of (10, -20) in each frame. Whether
  // the aim moves therefore depends on the film's stage alone.
  engine::Input::SetTouches({engine::Touch{0, {100, 100}, {10, -20}, engine::TouchPhase::Moved}});
  Frame();
  EXPECT_EQ(aim->transform().position(), glm::vec3(0.0f));  // stage 1
  Run(1.0);
  // The two clips of 0.5 seconds are over after 1 second, and the third stage is the shooting
  // stage since a third clip exists.
  ASSERT_EQ(film->CurrentStage(), FilmController::kShootingStage);
  EXPECT_FALSE(propeller->activeSelf());
  EXPECT_TRUE(fps->Arrow->activeSelf());
  const glm::vec3 before = aim->transform().position();
  Frame();
  EXPECT_NE(aim->transform().position(), before);  // dragged in the shooting stage
  Run(11.0);
  EXPECT_EQ(film->CurrentStage(), FilmController::kShootingStage);  // 10 s and 1.1 s more
  Run(0.2);
  // The stage lasted through the 11 seconds above and ends within these 0.2.
  EXPECT_EQ(film->CurrentStage(), 4);  // no fourth clip: the crash
  EXPECT_TRUE(boom->activeSelf());
  EXPECT_FALSE(fps->Arrow->activeSelf());
  const glm::vec3 after = aim->transform().position();
  Frame();
  // The touch still reports movement, but the shooting stage is over and the aim has to stand
  // still.
  EXPECT_EQ(aim->transform().position(), after);
}

TEST_F(OpeningFilmTest, AMissileTapBeforeTheChargeIsFullDoesNothing) {
  BuildStage();
  fps->Init(camera, {});
  Run(1.0);
  // The tap comes after 1 second of charging and must leave both the state and the shot count at
  // 0. The charge is full by 3.1 seconds, when FightButtonCom appears.
  fps->MissileClick(*fps->MissileButton);
  EXPECT_EQ(fps->_state, 0);
  EXPECT_EQ(fps->m_shots, 0);
  Run(2.1);
  EXPECT_TRUE(fps->FightButtonCom->activeSelf());
  fps->MissileClick(*fps->MissileButton);
  EXPECT_EQ(fps->_state, 1);  // armed: nothing was hit, so the next hit fires the missiles
  EXPECT_EQ(fps->m_shots, 1);
}

TEST_F(OpeningFilmTest, HoldingTheFireButtonRepeatsAfterTheTimerRestarted) {
  BuildStage();
  fps->Init(camera, {});
  fps->FightPress(*fps->FightButton, true);
  // Three frames of 0.04 give 0.12 seconds, less than the 0.15 between shots, so pressing alone
  // doesn't fire. The button is never released in this test.
  Run(0.12, 0.04);
  EXPECT_EQ(fps->m_shots, 0);
  Run(0.04, 0.04);
  EXPECT_EQ(fps->m_shots, 1);  // at 0.16 s the timer ran out and restarted
  Run(0.12, 0.04);
  EXPECT_EQ(fps->m_shots, 1);  // 0.28 s: less than 0.15 s after the restart
  Run(0.04, 0.04);
  // 0.32 seconds in all, 0.16 after the restart, so the timer has run out a second time.
  EXPECT_EQ(fps->m_shots, 2);
}

TEST_F(OpeningFilmTest, TheShippedFilmScenePlaysThroughItsShootingStageToTheLoginStart) {
  // The bundle has to be loaded before LoadScene can find the scene by its name.
  BundleManager::Instance()->LoadObject(AssetPool::Instance().Scene.FullPath("Film"), false);
  engine::SceneManager::LoadScene("Film", engine::LoadSceneMode::Additive);
  // The comma expression runs one frame only if the controller isn't there yet, then looks again.
  ASSERT_TRUE(FilmController::instance() || (Frame(), static_cast<bool>(FilmController::instance())));
  auto controller = FilmController::instance();
  // The lengths of the shipped clips aren't known to the test, so it waits for the stage itself.
  // The limit of 400 frames, 20 seconds, keeps a film that hangs from blocking the run.
  for (int i = 0; i < 400 && controller->CurrentStage() < FilmController::kShootingStage; ++i) Frame(0.05);
  ASSERT_EQ(controller->CurrentStage(), FilmController::kShootingStage);
  auto stage = controller->fpsController;
  ASSERT_TRUE(stage);
  EXPECT_TRUE(stage->Arrow->activeSelf());
  stage->FightClick(*stage->FightButton);  // the centre ray meets the ground: two bullets
  Frame();
  int bullets = 0;
  for (const auto& bullet : engine::Object::FindObjectsOfType<FPSBullet>()) bullets += bullet ? 1 : 0;
  EXPECT_EQ(bullets, 2);
  for (int i = 0; i < 400 && controller->CurrentStage() == FilmController::kShootingStage; ++i) Frame(0.05);
  EXPECT_EQ(controller->CurrentStage(), 4);
  for (int i = 0; i < 200 && engine::SettingsStore::GetInt("_enter_first") == 0; ++i) Frame(0.05);
  EXPECT_EQ(engine::SettingsStore::GetInt("_enter_first"), 1);
}

class RunnersTest : public OpeningFilmTest {
 protected:
  Ref<PathDir> Runner(int id, const glm::vec3& at) {
    auto object = engine::GameObject::Create(std::to_string(id));
    object->transform().SetPosition(at);
    auto runner = object->AddComponent<PathDir>();
    // A disabled runner doesn't move or enter a band by itself, so the tests decide which band
    // holds it.
    runner->SetEnabled(false);
    return runner;
  }
};

TEST_F(RunnersTest, ABulletWithAnEmptyFirstBandKillsTheWholeSecondBand) {
  // The bands are static and may still hold runners of an earlier test.
  PathStart::ClearBands();
  std::vector<Ref<PathDir>> runners;
  for (int id = 1; id <= 4; ++id) runners.push_back(Runner(id, glm::vec3(0, 16, 0)));
  for (int id : {2, 3, 4}) PathStart::Group(1)[id] = runners[static_cast<std::size_t>(id - 1)];
  // The first argument is 0 for a bullet and 1 for a missile, the second is the number of kills.
  // Band 0 is empty here, so all three runners of band 1 go although one kill was asked for.
  FPSBullet::Kill(0, 1, glm::vec3(0.0f), {});
  EXPECT_TRUE(PathStart::Group(1).empty());
  PathStart::Group(0)[1] = runners[0];
  PathStart::Group(1)[2] = runners[1];
  PathStart::Group(1)[3] = runners[2];
  // The groups count from 1 in this remark: group1 is Group(0) and group2 is Group(1).
  FPSBullet::Kill(0, 2, glm::vec3(0.0f), {});  // one of two in group1: group2 goes too
  EXPECT_TRUE(PathStart::Group(0).empty());
  EXPECT_TRUE(PathStart::Group(1).empty());
  PathStart::Group(0)[1] = runners[0];
  PathStart::Group(0)[2] = runners[1];
  PathStart::Group(1)[3] = runners[2];
  // Band 0 holds two runners and can cover the one kill, so one of them is left and band 1 isn't
  // touched.
  FPSBullet::Kill(0, 1, glm::vec3(0.0f), {});
  EXPECT_EQ(PathStart::Group(0).size(), 1u);
  EXPECT_EQ(PathStart::Group(1).size(), 1u);
  PathStart::Group(4)[4] = runners[3];
  FPSBullet::Kill(1, 1, glm::vec3(0.0f), {});  // a missile: every band
  for (int band = 0; band < PathStart::kBands; ++band) EXPECT_TRUE(PathStart::Group(band).empty());
}

TEST_F(RunnersTest, TheBandFollowsTheHeightOfTheFinalClimb) {
  struct Case {
    float y;
    int band;
  };
  // The lower bound of a band belongs to it: 10 to below 15 is band 0, then 5 units each up to
  // band 3, which ends below 30. Heights from 30 to below 35 have no band, like those below 10,
  // and from 35 upwards it is band 4.
  for (const Case& c : {Case{9.9f, -1}, Case{10, 0}, Case{14.9f, 0}, Case{15, 1}, Case{20, 2}, Case{25, 3},
                        Case{29.9f, 3}, Case{30, -1}, Case{34.9f, -1}, Case{35, 4}, Case{80, 4}}) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(PathDir::BandOfHeight(c.y), c.band);
  }
}

TEST_F(RunnersTest, ARunnerWhoseTargetIsWhereItStandsGetsNoDirection) {
  PathStart::ClearBands();
  auto runner = Runner(7, glm::vec3(5, 32, 5));
  runner->step = 0;
  runner->SetEnabled(true);  // no way points: every target is the origin
  runner->orig = glm::vec3(0.0f);
  runner->origtarget = glm::vec3(0.0f);
  runner->Reset();
  // Start and target are the same point, so their difference has length 0. Normalizing it would
  // divide by zero and give NaN, which equals nothing, so this check would catch it.
  EXPECT_EQ(runner->dirNormalized, glm::vec3(0.0f));
  // Reset puts the runner back to orig, away from the (5, 32, 5) where it was created.
  EXPECT_EQ(runner->transform().position(), glm::vec3(0.0f));
  runner->step = 2;
  runner->transform().SetPosition(glm::vec3(50, 32, 50));  // between 30 and 35: no band
  // The target now lies elsewhere, so the runner does have a way to go, at a constant height of
  // 32. The empty bands are then due to the height and not to a missing direction.
  runner->target = glm::vec3(100, 32, 100);
  Frame();
  for (int band = 0; band < PathStart::kBands; ++band) EXPECT_TRUE(PathStart::Group(band).empty());
}

}  // namespace
