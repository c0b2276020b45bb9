// The sample stage 10101 as the content ships it: the sample team (a warrior who carries the
// team's aura, an archer and a mage) on automatic skills against zombies and spitters, in the
// shipped battle scene, on the virtual clock at 1/30 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"
#include "battle/BattleRandom.h"
#include "battle/BattleSceneServices.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/CBattleScene.h"
#include "battle/CSkillBuffer.h"
#include "battle/CSkillObject.h"
#include "battle/RegisterRPG.h"
#include "core/Global.h"
#include "data/CampaignTables.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "tests/data/TableFixture.h"
#include "tests/ui/UIFixture.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr int kStage = 10101;
constexpr int kAuraBuff = 1110;  // the warrior's aura
constexpr int kFrameLimit = 30 * 300;

// What one play of the stage leaves.
struct StagePlay {
  std::vector<bool> results;
  int decisiveFrame = -1;  // the frame the result countdown began in
  int resultFrame = -1;    // the frame the result was reached in
  std::vector<std::vector<float>> hpAtSectorEnd;
  std::vector<int> auraCarriers;  // heroes carrying the aura in each sector's first frame
  int mostMonstersInFirstSector = 0;
  std::set<int> traces;  // the flight kinds of every skill object launched
  bool operator==(const StagePlay&) const = default;
};

class SampleStageTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    tabletest::LoadSampleTables();
    auto boot = engine::GameObject::Create("Boot");
    engine::Object::DontDestroyOnLoad(boot);
    boot->AddComponent<BundleManager>();
    RegisterRPG::RegisterBaseAiCorps();
    BattleSceneServices::Current().PopBattleResult = nullptr;  // the outcome is recorded, not shown
  }

  static void Frame() { engine::Engine::Current().Advance(kFrame); }

  static std::vector<CAIBasePlayer*> Camp(int camp) {
    std::vector<CAIBasePlayer*> units;
    for (CAIBasePlayer* unit : CAIFcatoryManage::m_allAIPlayers())
      if (unit->m_AIBaseCamp == camp && unit->m_aiState != CAIState_Die) units.push_back(unit);
    return units;
  }

  static bool Carries(const CAIBasePlayer& unit, int buff) {
    return std::any_of(
        unit.m_skillBufferList.begin(), unit.m_skillBufferList.end(),
        [buff](const CSkillBuffer* b) { return b && b->m_bufferInfo && b->m_bufferInfo->BuffId == buff; });
  }

  static std::vector<float> Hp() {
    std::vector<float> hp;
    for (CAIBasePlayer* unit : CAIFcatoryManage::m_allAIPlayers()) hp.push_back(unit->CurrentHp());
    return hp;
  }

  // The stage started as the tutorial's test battle starts one: the stage row, the team of the
  // three sample heroes on automatic skills, then the scene "Battle".
  static void StartStage() {
    if (engine::SceneManager::GetSceneByName("Battle")) {
      engine::SceneManager::UnloadSceneAsync("Battle");
      Frame();
    }
    const auto row = TableTool<PveLevelClientData>::GetTableDataRow(TableType::PveLevelClient, kStage);
    ASSERT_TRUE(row);
    Global::InitCopyMap(*row);
    Global::UpdateMapData();
    CopyTeamData& team = Global::TeamCopyData();
    team.LstHeroId = {1011, 1012, 1013};
    team.LstUserHero.clear();
    for (int id : team.LstHeroId) {
      common::UserHero hero;
      hero.set_heroid(id);
      hero.set_level(1);
      hero.set_rank(1);
      hero.set_quality(1);
      team.LstUserHero.push_back(hero);
    }
    CAIFcatoryManage::SetAutoSkill(true);
    BundleManager::Instance()->LoadObject(AssetPool::Instance().Scene.FullPath("Battle"), false);
    engine::SceneManager::LoadScene("Battle", engine::LoadSceneMode::Additive);
  }

  static StagePlay Play(int frames = kFrameLimit) {
    engine::Random::InitState(7);
    StartStage();
    StagePlay play;
    auto& results = BattleSceneServices::Current().results;
    results.clear();
    int sector = -1;
    for (int frame = 0; frame < frames && play.resultFrame < 0; ++frame) {
      Frame();
      CBattleScene* scene = CBattleScene::Instance().Get();
      if (!scene) continue;
      auto seek = CSkilldObjectManage::m_skillObjListPool().GetBusyListSeek();
      while (auto* element = seek.GetNextElement())
        if (element->baseElement.m_StartSkill) play.traces.insert(element->baseElement.m_traceMove);
      if (Global::CopyMapData().SectorId != sector) {
        sector = Global::CopyMapData().SectorId;
        const auto& heroes = Global::TeamCopyData().LstHeros;
        play.auraCarriers.push_back(static_cast<int>(std::count_if(
            heroes.begin(), heroes.end(), [](CAIBasePlayer* h) { return Carries(*h, kAuraBuff); })));
      }
      if (sector == 0)
        play.mostMonstersInFirstSector =
            std::max(play.mostMonstersInFirstSector, static_cast<int>(Camp(1).size()));
      if (scene->m_canMoveToNextSector) {
        play.hpAtSectorEnd.push_back(Hp());
        scene->GotoNextSector();
      }
      if (play.decisiveFrame < 0 && scene->m_winGameTime > 0) {
        play.decisiveFrame = frame;
        play.hpAtSectorEnd.push_back(Hp());
      }
      if (!results.empty()) play.resultFrame = frame;
    }
    // A little longer: the result is reached once.
    for (int frame = 0; frame < 90; ++frame) Frame();
    play.results = results;
    return play;
  }
};

TEST_F(SampleStageTest, TheTeamWinsTheThreeSectorsAlikeWhenPlayedTwiceWithOneSeed) {
  const StagePlay first = Play();
  ASSERT_EQ(first.results, std::vector<bool>{true}) << first.decisiveFrame;
  ASSERT_EQ(first.hpAtSectorEnd.size(), 3u);
  // The result is reached 2 s of game time after the decisive death.
  EXPECT_NEAR(first.resultFrame - first.decisiveFrame, 60, 1);
  // Every flight kind of a skill object flies in the stage.
  EXPECT_EQ(first.traces,
            (std::set<int>{Trace_None, Trace_Line, Trace_Parabola, Trace_Time, Trace_TimeFollow}));
  // The aura is on every hero in the first sector and put on no more after it.
  EXPECT_EQ(first.auraCarriers, (std::vector<int>{3, 0, 0}));
  // The hidden group (a zombie and a spitter) is called in once below half the visible zombie's
  // health.
  EXPECT_EQ(first.mostMonstersInFirstSector, 3);
  const StagePlay second = Play();
  EXPECT_EQ(first, second);
}

TEST_F(SampleStageTest, WhenEveryRollDodgesNoHitLands) {
  BattleRandom::SetSource(
      [](BattleRoll kind, int) { return kind == BattleRoll::Dodge ? BattleRandom::kDrawCount - 1 : 0; });
  Play(30 * 20);
  const auto monsters = Camp(1);
  ASSERT_FALSE(monsters.empty());
  for (CAIBasePlayer* monster : monsters) EXPECT_EQ(monster->CurrentHp(), monster->m_maxHp);
  for (CAIBasePlayer* hero : Camp(0)) EXPECT_EQ(hero->CurrentHp(), hero->m_maxHp);
}

}  // namespace
