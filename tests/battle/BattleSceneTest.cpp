// The hero battle scene: sector set-up, hidden groups, auras, the outcome and its countdown, the
// drag on to the next sector and the errors of a broken layout, on a small stage of the test's
// own rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleRandom.h"
#include "battle/BattleSceneServices.h"
#include "battle/CBattleScene.h"
#include "battle/CSkillBuffer.h"
#include "battle/RegisterRPG.h"
#include "core/Global.h"
#include "data/TableTool.h"
#include "platform/engine/Camera.h"
#include "platform/engine/EngineException.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "tests/battle/FightFixture.h"

namespace battletest {
namespace {

constexpr int kAuraSkill = 12;  // the sample hero's first skill
constexpr int kAuraBuff = 300;

// A hideId of 0 makes a monster that stands in the sector from the start; any other value puts it
// in a hidden group that waits for TriggerMonsters. show is the trigger text, such as "50|1".
CopyMonster Row(int hideId, glm::vec3 at, const std::string& show = "") {
  CopyMonster row;
  row.Id = kMonster;
  row.HideID = hideId;
  row.SpawnPosX = at.x;
  row.SpawnPosY = at.y;
  row.SpawnPosZ = at.z;
  row.ShowID = show;
  return row;
}

std::shared_ptr<SectorInfo> Sector(int id, std::vector<CopyMonster> monsters) {
  auto sector = std::make_shared<SectorInfo>();
  sector->Id = id;
  // Sectors lie 40 units apart along x, so the heroes' places are 0, 40 and 80, and the default
  // monsters stand 10 or 12 units further on.
  sector->HeroPosX = static_cast<float>(id * 40);
  sector->lstMonsters = std::move(monsters);
  return sector;
}

// Sets up three heroes and three sectors: the first has one visible monster and a hidden group of
// two, the others one visible monster each. Tests change the map or the team before the scene's
// first frame, because the set-up reads them then.
class BattleSceneTest : public FightTest {
 protected:
  BattleSceneTest() {
    // Points the battle hooks at the real RegisterRPG functions, so that deaths and triggers act
    // on the scene under test.
    GlobalRPG::rpgBattleFinish() = &RegisterRPG::RPGBattleFinish;
    BattleSceneServices::Current().PopBattleResult = nullptr;  // the outcome is recorded, not shown
    GlobalRPG::rpgTriggerMonsters() = &RegisterRPG::TriggerMonsters;
    auto camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>()->isMainCamera = true;
    cameraObject = camera;
    map = std::make_shared<CopyMap>();
    map->Sectors = {Sector(0, {Row(0, {10, 0, 0}), Row(1, {12, 0, 0}), Row(1, {12, 0, 2})}),
                    Sector(1, {Row(0, {50, 0, 0})}), Sector(2, {Row(0, {90, 0, 0})})};
    Global::CopyMapData().MapData = map;
    // Must follow the assignment of MapData, so that it works from the new layout.
    Global::UpdateMapData();
    auto quality = std::make_shared<QualityData>();  // the sample hero's quality 1: no growth
    testsupport::SetTableRows(TableDefine::rpg_quality_para, std::vector{quality});
    Team(3);
  }

  void Team(int heroes) {
    auto& team = Global::TeamCopyData();
    // Clearing first lets a test call Team again to replace the constructor's three heroes instead
    // of adding to them.
    team.LstUserHero.clear();
    for (int i = 0; i < heroes; ++i) {
      common::UserHero hero;
      hero.set_heroid(kHero);
      hero.set_level(10);
      hero.set_rank(1);
      hero.set_quality(1);
      team.LstUserHero.push_back(hero);
    }
  }

  // The scene with its spawn anchor and formation points; Start runs at the next frame.
  CBattleScene& Open(int points = 5) {
    root = engine::GameObject::Create("BattleScene");
    auto spawn = engine::GameObject::Create("TsSpawnHero");
    spawn->transform().SetParent(&root->transform());
    auto& scene = *root->AddComponent<CBattleScene>();
    // The anchor and the points are linked here, before any frame runs, because the set-up places
    // the heroes on them.
    scene.TsSpawnHero = engine::Ref<engine::Transform>(&spawn->transform());
    // The points stand 2 units apart along z. Each hero needs one of its own, so a count below the
    // team's size makes the set-up fail.
    for (int i = 0; i < points; ++i) {
      auto point = engine::GameObject::Create("Point" + std::to_string(i));
      point->transform().SetParent(&spawn->transform());
      point->transform().SetLocalPosition({0, 0, static_cast<float>(i) * 2});
      scene.m_tempZhenxing1.emplace_back(&point->transform());
    }
    return scene;
  }

  // Dead units can still be in the factory's list, so they are filtered out by state. Heroes are
  // camp 0 and monsters camp 1; the result is a copy in creation order.
  static std::vector<CAIBasePlayer*> Camp(int camp) {
    std::vector<CAIBasePlayer*> units;
    for (CAIBasePlayer* unit : CAIFcatoryManage::m_allAIPlayers()) {
      if (unit->m_AIBaseCamp == camp && unit->m_aiState != CAIState_Die) units.push_back(unit);
    }
    return units;
  }

  static void KillCamp(int camp) {
    // Walks the copy made by Camp, so a death that changes the factory's list cannot upset the
    // loop. The damage of 1e9 is far above the HP of any row used here.
    for (CAIBasePlayer* unit : Camp(camp)) unit->GetHurtImmediate(1e9f, SKILL_HURT_TYPE_TRUE);
  }

  // The buffer list can hold empty slots, so its size alone would count too many.
  static int Buffs(const CAIBasePlayer& unit) {
    return static_cast<int>(std::count_if(unit.m_skillBufferList.begin(), unit.m_skillBufferList.end(),
                                          [](const CSkillBuffer* buffer) { return buffer != nullptr; }));
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) eng.Advance(kFrame);
  }

  engine::Ref<engine::GameObject> cameraObject, root;
  std::shared_ptr<CopyMap> map;
};

TEST_F(BattleSceneTest, TheFirstSectorPlacesTheTeamAndTheVisibleMonsters) {
  CBattleScene& scene = Open();
  Frames(1);
  EXPECT_EQ(Global::CopyMapData().SectorId, 0);
  EXPECT_EQ(Global::CopyMapData().StateCopy, CopyState::Fighting);
  const auto& heroes = Global::TeamCopyData().LstHeros;
  ASSERT_EQ(heroes.size(), 3u);
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    // Heroes take places 0, 1 and 2 in team order, while monsters are numbered from
    // kFirstMonsterPlace.
    EXPECT_EQ(heroes[i]->m_aiPosId, static_cast<int>(i));
    EXPECT_GT(heroes[i]->m_maxHp, 0);
    EXPECT_EQ(heroes[i]->CurrentHp(), heroes[i]->m_maxHp);
  }
  EXPECT_EQ(Camp(1).size(), 1u);
  EXPECT_EQ(Camp(1)[0]->m_aiPosId, CBattleScene::kFirstMonsterPlace);
  // The two hidden rows are counted, not created.
  EXPECT_EQ(CAIFcatoryManage::m_campPlayerCount()[1], 3);
  const auto camera = engine::Camera::main();
  // The camera starts at a fixed offset from the first formation point, taken in world space
  // because the points are children of the spawn anchor.
  const glm::vec3 expected = scene.m_cameraOffset + scene.m_tempZhenxing1[0]->position();
  EXPECT_NEAR(glm::distance(camera->transform().position(), expected), 0.0f, 1e-4f);
}

TEST_F(BattleSceneTest, AHiddenGroupComesInOncePerSectorAndGroupZeroNever) {
  CBattleScene& scene = Open();
  Frames(1);
  // Group 0 is already on the field, so asking for it must not create the visible monster a second
  // time.
  scene.TriggerMonsters(0, 1);
  EXPECT_EQ(Camp(1).size(), 1u);
  scene.TriggerMonsters(1, 1);
  // The repeated call adds nothing: one visible and two hidden monsters make 3, not 5.
  scene.TriggerMonsters(1, 1);
  ASSERT_EQ(Camp(1).size(), 3u);
  // Numbering starts afresh for each group, so the first hidden monster gets the same place number
  // as the visible one.
  EXPECT_EQ(Camp(1)[1]->m_aiPosId, CBattleScene::kFirstMonsterPlace);
  EXPECT_EQ(Camp(1)[2]->m_aiPosId, CBattleScene::kFirstMonsterPlace + 1);
  EXPECT_EQ(CAIFcatoryManage::m_campPlayerCount()[1], 3);  // not counted again
  EXPECT_EQ(scene.CreatedMonsterHideID.at(101), 1);
}

TEST_F(BattleSceneTest, AnAllHiddenSectorStartsCountedAndEmpty) {
  map->Sectors[0] = Sector(0, {Row(2, {10, 0, 0}), Row(2, {11, 0, 0})});
  CBattleScene& scene = Open();
  Frames(1);
  EXPECT_TRUE(Camp(1).empty());
  EXPECT_EQ(CAIFcatoryManage::m_campPlayerCount()[1], 2);
  // Counting the hidden rows from the start keeps the battle undecided; with a count of 0, an
  // empty field could pass for a wiped-out camp.
  EXPECT_EQ(CAIFcatoryManage::m_winCampID(), -1);
  scene.TriggerMonsters(2, 1);
  EXPECT_EQ(Camp(1).size(), 2u);
}

TEST_F(BattleSceneTest, FewerFormationPointsThanHeroesFailTheSetUp) {
  CBattleScene& scene = Open(2);
  // InitBattleScene is called directly, so the exception reaches the test. Three heroes need
  // points 0 to 2, and only 0 and 1 exist; no hero may be left in the team list after the failure.
  EXPECT_THROW(scene.InitBattleScene(), engine::IndexOutOfRangeException);
  EXPECT_TRUE(Global::TeamCopyData().LstHeros.empty());
}

TEST_F(BattleSceneTest, AnEmptySectorSlotOrASectorBeyondTheLayoutFailTheSetUp) {
  map->Sectors[0] = nullptr;
  CBattleScene& scene = Open();
  EXPECT_THROW(scene.InitBattleScene(), engine::NullReferenceException);
  // Three sectors have the indexes 0 to 2. An index of 4 is out of range at once, while from 2 it
  // is the step to 3 that fails.
  Global::CopyMapData().SectorId = 4;
  EXPECT_THROW(scene.TriggerMonsters(1, 1), engine::IndexOutOfRangeException);
  Global::CopyMapData().SectorId = 2;
  EXPECT_THROW(scene.NextSectorBattle(), engine::IndexOutOfRangeException);
}

TEST_F(BattleSceneTest, TheResultOpensOnce2SecondsAfterTheDecisiveDeath) {
  CBattleScene& scene = Open();
  Frames(1);
  // Goes straight from sector 0 to 2, because only a win in the last sector opens the result; an
  // earlier one waits for the move onwards.
  scene.NextSectorBattle();
  scene.NextSectorBattle();  // the last sector, one monster
  ASSERT_EQ(Camp(1).size(), 1u);
  KillCamp(1);
  const auto& results = BattleSceneServices::Current().results;
  // 59 frames are 1.97 s and two more make 2.03 s, so the result must open on either side of the 2
  // s mark.
  Frames(59);
  EXPECT_TRUE(results.empty());
  Frames(2);
  ASSERT_EQ(results, std::vector<bool>{true});
  // Three more seconds show that the countdown does not fire again.
  Frames(90);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(BattleSceneTest, ADefeatOpensTheResultAsALoss) {
  Open();
  Frames(1);
  // A lost team ends the battle in whichever sector it falls, so the first one will do here.
  KillCamp(0);
  Frames(62);
  EXPECT_EQ(BattleSceneServices::Current().results, std::vector<bool>{false});
}

TEST_F(BattleSceneTest, AWonSectorWaitsForADragThenTheCurtainSetsUpTheNext) {
  CBattleScene& scene = Open();
  Frames(1);
  KillCamp(1);  // the hidden rows are counted: the camp is not wiped out yet
  EXPECT_FALSE(scene.m_canMoveToNextSector);
  // Brings in the two monsters still counted; once they die too, all 3 are gone and the sector is
  // won.
  scene.TriggerMonsters(1, 1);
  KillCamp(1);
  EXPECT_TRUE(scene.m_canMoveToNextSector);
  EXPECT_EQ(Global::CopyMapData().StateCopy, CopyState::WaitMove);

  engine::Input::SetMousePosition({100, 100, 0});
  engine::Input::SetMouseButton(0, true);
  // The first frame with the button held gives the drag its starting position. The next moves by
  // 0.5 pixel, which is too little, and the third goes well beyond 1 pixel.
  Frames(1);
  engine::Input::SetMousePosition({100.5f, 100, 0});
  Frames(1);
  EXPECT_TRUE(scene.m_canMoveToNextSector);  // not further than 1 pixel
  engine::Input::SetMousePosition({103, 100, 0});
  Frames(1);
  engine::Input::SetMouseButton(0, false);
  EXPECT_FALSE(scene.m_canMoveToNextSector);
  EXPECT_EQ(Global::CopyMapData().StateCopy, CopyState::MoveToNext);
  EXPECT_TRUE(Camp(1).empty());
  // 0.8 s are 24 frames, and one more makes sure that the curtain has closed and the next sector
  // is set up.
  Frames(25);  // the curtain covers the field 0.8 s after the move began
  EXPECT_EQ(Global::CopyMapData().SectorId, 1);
  EXPECT_EQ(Global::CopyMapData().StateCopy, CopyState::Fighting);
  EXPECT_EQ(Camp(1).size(), 1u);
  // The heroes are carried over to the new sector, not created again beside the old ones.
  EXPECT_EQ(Camp(0).size(), 3u);
  EXPECT_EQ(scene.CreatedMonsterHideID.at(1), 1);
}

TEST_F(BattleSceneTest, AnAuraIsOnEveryHeroInTheFirstSectorAndLeavesWithItsOwner) {
  auto aura = Skill(kAuraSkill, 0, 100);
  aura->SkillArmType = 1;
  aura->DamageRangeType = 4;
  aura->BuffID1 = kAuraBuff;
  testsupport::SetTableRows(TableDefine::skill, std::vector{Skill(11, 0, 100), aura});
  SetBuffRows({Buff(kAuraBuff, SKILL_BUFFER_AddATTACK, 999, 10)});
  // A second hero of another id, with the same aura.
  auto first = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, kHero);
  ASSERT_TRUE(first);
  // Copying the row keeps its skill ids, so the second hero owns skill 12, and with it the aura,
  // under another id.
  auto second = std::make_shared<RpgHeroClientData>(*first);
  second->id = kHero + 1;
  testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{first, second});
  Team(2);
  // Set after Team(2), which rebuilds the list, and before the first frame, which creates the
  // units.
  Global::TeamCopyData().LstUserHero[1].set_heroid(kHero + 1);
  Open();
  Frames(1);
  // A copy, so the indexes still mean the same units after the first hero dies and the sector
  // changes.
  auto heroes = Global::TeamCopyData().LstHeros;
  ASSERT_EQ(heroes.size(), 2u);
  // Each hero carries each owner's aura.
  for (CAIBasePlayer* unit : heroes) EXPECT_EQ(Buffs(*unit), 2) << unit->m_aiPosId;
  // The survivor goes from 2 buffs to 1: it loses the dead hero's aura and keeps its own.
  heroes[0]->GetHurtImmediate(1e9f, SKILL_HURT_TYPE_TRUE);
  EXPECT_EQ(Buffs(*heroes[1]), 1);
  // From the second sector on the team fights without auras.
  CBattleScene::Instance()->NextSectorBattle();
  EXPECT_EQ(Buffs(*heroes[1]), 0);
}

// ---- a whole stage on the virtual clock ----

// What one play of the stage leaves: its outcome, the frame of the decisive death and every
// unit's HP at each sector's end.
struct StagePlay {
  std::vector<bool> results;
  int decisiveFrame = -1;
  std::vector<std::vector<float>> hpAtSectorEnd;
  // Compares the HP values exactly, so any difference in a draw or in the order of hits that
  // changes an HP shows up.
  bool operator==(const StagePlay&) const = default;
};

// Its constructor runs after the base's, so the rows and sectors set here take the place of those
// above.
class BattleStageTest : public BattleSceneTest {
 protected:
  BattleStageTest() {
    dodgeDraw = -1;  // the seeded draws decide
    BattleRandom::SetSource(nullptr);
    // A common attack of 150 true damage, ready again a second after it fired.
    auto strike = Strike(11, 150);
    // The starting energy equals the maximum of 100, so the first strike is ready at once.
    strike->SkillEngryInit = 100;
    strike->SkillEngryAddSpeed = 100;
    testsupport::SetTableRows(TableDefine::skill,
                              std::vector{strike, Skill(12, 5, 50), Skill(14, 10, 200), Skill(15, 0, 80, 1)});
    // The visible monster calls in the hidden one below half its health.
    map->Sectors[0] = Sector(0, {Row(0, {6, 0, 0}, "50|1"), Row(1, {8, 0, 2})});
    map->Sectors[1] = Sector(1, {Row(0, {46, 0, 0})});
    map->Sectors[2] = Sector(2, {Row(0, {86, 0, 0})});
  }

  static std::vector<float> Hp() {
    std::vector<float> hp;
    // Takes units in list order with the dead included, so two plays must also create their units
    // in the same order.
    for (CAIBasePlayer* unit : CAIFcatoryManage::m_allAIPlayers()) hp.push_back(unit->CurrentHp());
    return hp;
  }

  StagePlay Play() {
    // Seeded before the scene opens, so that draws made during the set-up repeat as well.
    engine::Random::InitState(7);
    CBattleScene& scene = Open();
    StagePlay play;
    auto& results = BattleSceneServices::Current().results;
    // The limit of 9000 frames, or 300 s, stops a fight that never ends; it then shows as an empty
    // result.
    for (int frame = 0; frame < 30 * 300 && results.empty(); ++frame) {
      Frames(1);
      if (scene.m_canMoveToNextSector) {
        play.hpAtSectorEnd.push_back(Hp());
        // Moves on directly, without the mouse drag that a player would make.
        scene.GotoNextSector();
      }
      // The countdown runs for many frames, so decisiveFrame makes sure that only its first one is
      // recorded. Two sector moves and this entry give the 3 HP lists.
      if (play.decisiveFrame < 0 && scene.m_winGameTime > 0) {
        play.decisiveFrame = frame;
        play.hpAtSectorEnd.push_back(Hp());
      }
    }
    // results refers to the shared service list, so it is copied before being cleared; left
    // filled, it would end the next play's loop at once.
    play.results = results;
    results.clear();
    // The frame lets the old scene go before the map is put back for the next play.
    engine::Object::Destroy(engine::Ref<engine::Object>(root.Get()));
    Frames(1);
    Global::CopyMapData().MapData = map;
    Global::UpdateMapData();
    return play;
  }
};

TEST_F(BattleStageTest, TheStagePlayedTwiceWithOneSeedEndsAlike) {
  const StagePlay first = Play();
  // The heroes win all three sectors.
  ASSERT_EQ(first.results, std::vector<bool>{true}) << first.decisiveFrame;
  EXPECT_EQ(first.hpAtSectorEnd.size(), 3u);
  // A decisive death within the first second would mean that hardly any fight had taken place.
  EXPECT_GT(first.decisiveFrame, 30);
  const StagePlay second = Play();
  EXPECT_EQ(first, second);
}

TEST_F(BattleStageTest, WhenEveryRollDodgesNoHitLandsOnTheMonsters) {
  // Dodge rolls get the highest possible draw and all other rolls 0, which makes every attack on a
  // unit miss.
  BattleRandom::SetSource(
      [](BattleRoll kind, int) { return kind == BattleRoll::Dodge ? BattleRandom::kDrawCount - 1 : 0; });
  Open();
  Frames(30 * 10);
  // Without this check, an empty camp would let the loop below pass without testing anything.
  ASSERT_FALSE(Camp(1).empty());
  for (CAIBasePlayer* monster : Camp(1)) EXPECT_EQ(monster->CurrentHp(), monster->m_maxHp);
}

}  // namespace
}  // namespace battletest
