/*
 * Runs one stage of the hero battle as a chain of sectors. Start enters JudgeBattleResult, which,
 * with no camp beaten, calls InitBattleScene to build the team and the first monsters; later calls
 * arrive through the BattleTargets hook that Awake installs. A won sector either starts the result
 * countdown or opens the drag in Update, which leads through GotoNextSector and the curtain to
 * NextSectorBattle. The sector number lives in Global::CopyMapData and has to be advanced before
 * anything is placed or spawned, because CurrentSector reads it.
 */
#include "battle/CBattleScene.h"

#include "battle/BattleRandom.h"
#include "battle/BattleSceneServices.h"
#include "battle/BattleTargets.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/CEffectGObjectManage.h"
#include "battle/CSkillBuffer.h"
#include "battle/CSkillObject.h"
#include "battle/HeroFigures.h"
#include "citybattle/CorpsBullet.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "data/SkillTables.h"
#include "platform/android/Analytics.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineException.h"
#include "platform/engine/Input.h"
#include "platform/engine/Invoke.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "ui/UIManager.h"

namespace {

const glm::vec3 kCameraOffset{-10.8f, 12.0f, -15.0f};
const glm::vec3 kCameraAngles{28.0f, 60.0f, 8.7f};

void LogBattleEvent(const char* action, const char* label, int64_t value = 0) {
  android::Analytics::Current().LogEvent({"RPGBattle", action, label, value});
}

}  // namespace

engine::Ref<CBattleScene>& CBattleScene::Instance() {
  return ClientState<engine::Ref<CBattleScene>>();
}

const std::shared_ptr<CopyMap>& CBattleScene::MapData() {
  if (!_mapData) _mapData = Global::CopyMapData().MapData;
  return _mapData;
}

void CBattleScene::Awake() {
  // A scene that wakes while another is registered leaves that one in place; OnDestroy compares
  // itself with this slot before it clears the battle.
  if (!Instance()) Instance() = engine::Ref<CBattleScene>(this);
  m_cameraOffset = kCameraOffset;
  m_quaternion = engine::EulerRotation(kCameraAngles);
  _mapData = Global::CopyMapData().MapData;
  FindSceneParts();
  BattleTargets& targets = BattleTargets::Current();
  // The hooks are stored outside the scene, so they hold a Ref and test it on each call instead of
  // keeping a bare this.
  const engine::Ref<CBattleScene> self(this);
  targets.JudgeBattleResult = [self] {
    if (CBattleScene* scene = self.Get()) scene->JudgeBattleResult();
  };
  targets.TriggerMonsters = [self](int showID, int campID) {
    if (CBattleScene* scene = self.Get()) scene->TriggerMonsters(showID, campID);
  };
}

void CBattleScene::FindSceneParts() {
  if (!TsSpawnHero && !spawnHeroPath.empty()) TsSpawnHero = transform().Find(spawnHeroPath);
  if (m_tempZhenxing1.empty()) {
    // The index in this list is the hero's place in the team, so the order of formationPaths
    // matters, and a path that finds nothing still takes its slot.
    for (const std::string& path : formationPaths) m_tempZhenxing1.push_back(transform().Find(path));
  }
}

void CBattleScene::Start() {
  FindSceneParts();  // the scene's children are all made by now
  m_winGameTime = 0;
  // While m_winCampID is below 0 this call sets up the first sector instead of judging a result.
  JudgeBattleResult();
}

void CBattleScene::OnDestroy() {
  if (const auto& hide = BattleSceneServices::Current().HideSkillBar) hide();
  // The managers are shared, so a scene that is not the registered one must not clear them.
  if (Instance().Get() == this) {
    RestartBattle(false);
    Instance() = {};
  }
  BattleTargets& targets = BattleTargets::Current();
  targets.JudgeBattleResult = nullptr;
  targets.TriggerMonsters = nullptr;
}

// m_winCampID holds the camp that was wiped out, a negative value meaning none, and WinTheBattle
// separates victory from defeat. Go by the branches when reading IsHasNextSector: true leads to
// the result countdown, false to setting up or waiting for a further sector.
void CBattleScene::JudgeBattleResult() {
  const int wiped = CAIFcatoryManage::m_winCampID();
  // Picks the other of the two camps: 0 gives 1 and 1 gives 0. Adding 2 before the second
  // remainder keeps the index from going negative, since -1 % 2 is -1 in C++; with wiped at -1 the
  // answer is 0.
  const int survivors = ((wiped + 1) % 2 + 2) % 2;
  if (wiped < 0) {
    if (!Global::IsHasNextSector()) {
      InitBattleScene();
      CAIFcatoryManage::m_stopState() = false;
      CAIFcatoryManage::m_stopTime() = 1;
      CAIFcatoryManage::m_waitSceneChange() = 1;
      return;
    }
    CAIFcatoryManage::m_stopState() = false;
    m_winGameTime = kResultDelay;
    CAIFcatoryManage::SetCampPlayerState(survivors, CAIState_GameWin);
    return;
  }
  if (CAIFcatoryManage::WinTheBattle()) {
    if (Global::IsHasNextSector()) {
      m_winGameTime = kResultDelay;
      CAIFcatoryManage::m_stopState() = false;
      CAIFcatoryManage::SetCampPlayerState(survivors, CAIState_GameWin);
      LogBattleEvent("Finish", "Win");
    } else {
      engine::Debug::Log("等待下一关");
      // No countdown starts on this path: while the flag is set, Update passes over the timer and
      // watches for the drag.
      m_canMoveToNextSector = true;
      Global::CopyMapData().StateCopy = CopyState::WaitMove;
      CAIFcatoryManage::ClearHeroSkillSelectedState();
    }
    return;
  }
  LogBattleEvent("Finish", "Fail");
  m_winGameTime = kResultDelay;
  CAIFcatoryManage::SetCampPlayerState(survivors, CAIState_GameWin);
}

SectorInfo& CBattleScene::CurrentSector() {
  const int id = Global::CopyMapData().SectorId;
  const auto& map = MapData();
  if (!map) throw engine::NullReferenceException("the stage has no layout");
  // With three sectors, ids 0 to 2 pass while -1 and 3 throw.
  if (id < 0 || id >= static_cast<int>(map->Sectors.size())) {
    throw engine::IndexOutOfRangeException("sector " + std::to_string(id) + " is beyond the stage layout");
  }
  const auto& sector = map->Sectors[static_cast<std::size_t>(id)];
  if (!sector)
    throw engine::NullReferenceException("sector " + std::to_string(id) + " of the stage layout is empty");
  return *sector;
}

// The pointers are meant for immediate use. A point that is gone stays in the list as null, so the
// indexes still match the heroes' places.
std::vector<engine::Transform*> CBattleScene::FormationPoints() const {
  std::vector<engine::Transform*> points;
  points.reserve(m_tempZhenxing1.size());
  for (const auto& point : m_tempZhenxing1) points.push_back(point.Get());
  return points;
}

void CBattleScene::PlaceSpawnAndCamera() {
  SectorInfo& sector = CurrentSector();
  // Moved before the camera is set, so a formation point parented below it already has its new
  // position when point 0 is read.
  if (TsSpawnHero) TsSpawnHero->SetPosition(sector.HeroSpawnPos());
  if (m_tempZhenxing1.empty() || !m_tempZhenxing1[0]) {
    throw engine::IndexOutOfRangeException("the battle scene has no formation point 0");
  }
  if (auto camera = engine::Camera::main()) {
    // The camera keeps a fixed offset from point 0: a point at (10, 0, 20) puts it at (-0.8, 12,
    // 5).
    camera->transform().SetPosition(m_cameraOffset + m_tempZhenxing1[0]->position());
    camera->transform().SetRotation(m_quaternion);
  }
}

void CBattleScene::InitBattleScene() {
  CopyData& copy = Global::CopyMapData();
  // Has to precede PlaceSpawnAndCamera and SpawnSectorMonsters, which both look the sector up by
  // this id. A record standing at -1 becomes 0, the first valid index.
  ++copy.SectorId;
  // A stage starts: its rolls draw from a seed of the engine's generator.
  BattleRandom::StartStage(static_cast<std::uint32_t>(engine::Random::Range(0, 0x7fffffff)));
  BattleSceneServices& services = BattleSceneServices::Current();
  if (auto ui = UIManager::Instance(); ui && !(services.HasSkillBar && services.HasSkillBar())) {
    ui->ShowBattleScene();
  }
  if (services.ResetMonsterBlood) services.ResetMonsterBlood();

  CopyTeamData& team = Global::TeamCopyData();
  team.LstHeros.clear();
  PlaceSpawnAndCamera();
  // Checked before a unit is taken from the factory, so five heroes on four points throw with none
  // of them created. Spare points are allowed.
  if (m_tempZhenxing1.size() < team.LstUserHero.size()) {
    throw engine::IndexOutOfRangeException("the battle scene has " + std::to_string(m_tempZhenxing1.size()) +
                                           " formation points for " +
                                           std::to_string(team.LstUserHero.size()) + " heroes");
  }
  // The keys are pointers to pooled units, so entries of an earlier battle must go before the same
  // units are handed out again.
  dicBufferOwner.clear();

  const engine::Ref<CBattleScene> self(this);
  for (std::size_t i = 0; i < team.LstUserHero.size(); ++i) {
    const common::UserHero& hero = team.LstUserHero[i];
    CAIBasePlayer* unit = CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero);
    const engine::Transform* point = m_tempZhenxing1[i].Get();
    if (!point) throw engine::NullReferenceException("formation point " + std::to_string(i) + " is gone");
    unit->InitAIPlayer(static_cast<int>(i), hero.heroid(), hero.level(), hero.rank(), hero.quality(),
                       CAIType_Hero, point->position(), 0, true, "",
                       CAIFcatoryManage::m_autoHeroSkillState());
    // These figures are written after InitAIPlayer and so replace whatever it put in the same
    // fields.
    const HeroFigures figures = HeroFigures::Of(hero);
    unit->m_maxHp = figures.hp;
    unit->SetCurrentHp(figures.hp);
    unit->PhysicAttack = figures.physicAttack;
    unit->m_initPhysicDefend = figures.physicDefend;
    unit->m_initPhysicCrit = figures.physicCrit;
    unit->MagicAttack = figures.magicAttack;
    unit->m_initMagicDefend = figures.magicDefend;
    unit->m_initMagicCrit = figures.magicCrit;
    unit->m_initSuckHP = figures.vampire;
    unit->m_minzhong = figures.hitRating;
    unit->m_shanbi = figures.dodge;
    // The attribute type is shifted down by one to reach the enum: type 1 becomes value 0.
    unit->m_playerAttrib = static_cast<AttribType>(figures.attributeType - 1);
    unit->RegistOnStateChange([self](CAIBasePlayer& dead, int event) {
      if (CBattleScene* scene = self.Get()) scene->OnUnitStateChange(dead, event);
    });
    if (figures.aura) dicBufferOwner.emplace(unit, figures.aura);
    team.LstHeros.push_back(unit);
  }
  // Needs a second pass, because an aura reaches the whole team and LstHeros is complete only
  // after the loop above. Four heroes, two of them with auras, make eight AddBuff calls, the
  // owners' own included.
  for (const auto& [owner, skill] : dicBufferOwner) {
    for (CAIBasePlayer* unit : team.LstHeros) unit->AddBuff(skill->BuffID1, owner);
  }
  SpawnSectorMonsters();
  copy.StateCopy = CopyState::Fighting;
}

// Event 0 takes the unit's aura away from the heroes still alive; other events are ignored. Owners
// are matched by m_aiPlayerID, and the buff is removed with the same id and owner pair that
// InitBattleScene added it with.
void CBattleScene::OnUnitStateChange(CAIBasePlayer& unit, int event) {
  if (event != 0) return;
  for (const auto& [owner, skill] : dicBufferOwner) {
    if (owner->m_aiPlayerID != unit.m_aiPlayerID) continue;
    for (CAIBasePlayer* hero : Global::TeamCopyData().LstHeros) {
      if (hero && hero->CurrentHp() > 0) hero->DeBuff(skill->BuffID1, owner);
    }
  }
}

void CBattleScene::SpawnMonster(const CopyMonster& row, int place, int camp, bool registerCamp) {
  // Monsters are pooled hero units too: the kind given to InitAIPlayer makes the monster.
  CAIBasePlayer* unit = CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero);
  unit->InitAIPlayer(place, row.Id, 1, 1, 1, CAIType_Monster, {row.SpawnPosX, row.SpawnPosY, row.SpawnPosZ},
                     camp, registerCamp, row.ShowID, true);
}

// Hidden rows are registered for camp 1 at once though their units come later, which is why
// TriggerMonsters spawns with registerCamp false: they would otherwise be registered twice. Places
// go to visible rows alone, so HideID values 0, 2, 0 give places 5 and 6 and one registration.
void CBattleScene::SpawnSectorMonsters() {
  int place = kFirstMonsterPlace;
  for (const CopyMonster& row : CurrentSector().Monster()) {
    if (row.HideID != 0) {
      CAIFcatoryManage::RegisterFriends(1);
      continue;
    }
    SpawnMonster(row, place++, 1, true);
  }
}

void CBattleScene::Update() {
  CSkillBufferManage::OnUpdate();
  CAIFcatoryManage::OnFrame();
  CSkilldObjectManage::OnUpdate();
  CEffectGObjectManage::OnUpdate();
  CorpsBulletManage::OnFrameMove();
  BattleSceneServices& services = BattleSceneServices::Current();

  if (!m_canMoveToNextSector) {
    // Runs down from kResultDelay and reports once: at 0.5 s a frame the fourth frame reaches 0,
    // and from then on this test fails. The outcome is asked for at that moment, not when the
    // countdown began.
    if (m_winGameTime > 0) {
      m_winGameTime -= engine::Time::deltaTime();
      if (m_winGameTime <= 0) {
        const bool win = CAIFcatoryManage::WinTheBattle();
        if (services.PopBattleResult) {
          services.PopBattleResult(win);
        } else {
          // With no result window hooked up, the outcome is queued in the services instead of
          // being lost.
          services.results.push_back(win);
        }
      }
    }
    return;
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    m_orignPosition = engine::Input::mousePosition();
  } else if (engine::Input::GetMouseButton(0) &&
             glm::distance(engine::Input::mousePosition(), m_orignPosition) > 1.0f) {
    GotoNextSector();
  }
}

void CBattleScene::GotoNextSector() {
  // Cleared first, so further drag frames do not start the move again.
  m_canMoveToNextSector = false;
  Global::CopyMapData().StateCopy = CopyState::MoveToNext;
  CAIFcatoryManage::m_stopState() = false;
  CAIFcatoryManage::m_stopTime() = 1;
  CAIFcatoryManage::m_waitSceneChange() = 1;
  const engine::Ref<CBattleScene> self(this);
  // Whoever receives this must call it later, not at once: the RemoveAllCampPlayers(1) below would
  // otherwise take away the monsters NextSectorBattle has just spawned.
  auto covered = [self] {
    if (CBattleScene* scene = self.Get()) scene->NextSectorBattle();
  };
  if (const auto& curtain = BattleSceneServices::Current().ShowSectorCurtain) {
    curtain(covered);
  } else {
    engine::InvokeAfter(BattleSceneServices::kCurtainCover, covered);
  }
  CAIFcatoryManage::SetCampPlayerState(0, CAIState_Run_Fast);
  CAIFcatoryManage::RemoveAllCampPlayers(1);
  LogBattleEvent("NextLevel", "Btn", 1);
}

void CBattleScene::UpdateSectorDataToNext() {
  ++Global::CopyMapData().SectorId;
  if (const auto& restart = BattleSceneServices::Current().RestartStageTimer) {
    restart(Global::getIntConstantConfigParam("pve_time"));
  }
}

// The heroes are kept and moved to the formation points, not created anew as in InitBattleScene.
// The sector id advances first, then the points are placed, and only then are the heroes reset
// onto them. Camp 1 is cleared a second time, which catches units that joined it while the curtain
// was closing.
void CBattleScene::NextSectorBattle() {
  UpdateSectorDataToNext();
  PlaceSpawnAndCamera();
  CAIFcatoryManage::RemoveAllCampPlayers(1);
  CAIFcatoryManage::ResetAllCampPlayers(0, FormationPoints());
  CSkilldObjectManage::ClearAllSkillObject();
  CSkillBufferManage::ClearAllBufferInfo();
  CEffectGObjectManage::ClearEffectManage();
  // Group numbers are used again from sector to sector, so a stale entry would stop a group of the
  // new sector from appearing.
  CreatedMonsterHideID.clear();
  SpawnSectorMonsters();
  CreatedMonsterHideID[1] = 1;
  Global::CopyMapData().StateCopy = CopyState::Fighting;
}

void CBattleScene::TriggerMonsters(int showID, int campID) {
  // Group 0 holds the sector's visible monsters, which are already on the field.
  if (showID == 0) return;
  // Camp 1 calling group 2 gives key 201. Camp ids must stay below 100 for the keys to remain
  // distinct.
  const int key = campID + showID * 100;
  if (CreatedMonsterHideID.contains(key)) return;
  // Places restart at 5 for each call, so a hidden monster can share its place number with one
  // already on the field.
  int place = kFirstMonsterPlace;
  for (const CopyMonster& row : CurrentSector().Monster()) {
    if (row.HideID == showID) SpawnMonster(row, place++, campID, false);
  }
  CreatedMonsterHideID[key] = showID;
}

// The managers are emptied before the stage progress is reset, and InitBattleScene comes last
// because it fills them again.
void CBattleScene::RestartBattle(bool p_restart) {
  CAIFcatoryManage::ClearFcatoryManage();
  CSkilldObjectManage::ClearAllSkillObject();
  CSkillBufferManage::ClearAllBufferInfo();
  CEffectGObjectManage::ClearEffectManage();
  Global::ClearMapProcess();
  if (p_restart) InitBattleScene();
}
