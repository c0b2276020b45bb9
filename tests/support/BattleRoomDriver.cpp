/*
 * Drives a BattleRoom without a game scene. Both constructors end in Start(), which prepares
 * skills and team buffs. After that each Step() advances the random frame, ends the previous
 * step's hits, updates the room, gives each unit one turn through Act() and finally settles
 * deaths. A turn moves the unit, fires one skill or does nothing, and a fired skill becomes a
 * bullet handed to the unit's team.
 */
#include "tests/support/BattleRoomDriver.h"

#include <glm/geometric.hpp>

#include "battle/BattleRandom.h"
#include "battle/SkillEnums.h"
#include "data/CharacterTables.h"
#include "data/SkillTables.h"
#include "platform/engine/VectorMath.h"

namespace testsupport {

namespace {
using S = BattleUnit::State;
using E = BattleUnit::Event;

// Ignores height and skips the square root, so compare it with a squared range: offsets of 3 in x
// and 4 in z give 25.
float GroundDistance2(glm::vec3 a, glm::vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}
}  // namespace

BattleRoomDriver::BattleRoomDriver(const std::vector<common::UserHero>& heroes, SectorInfo& sector) {
  std::vector<std::pair<common::UserHero, glm::vec3>> placedHeroes;
  for (std::size_t i = 0; i < heroes.size(); ++i)
    placedHeroes.emplace_back(heroes[i],
                              sector.HeroSpawnPos() + glm::vec3(0, 0, kHeroSpacing * static_cast<float>(i)));
  std::vector<std::pair<CopyMonster, glm::vec3>> placedMonsters;
  for (const CopyMonster& m : sector.Monster()) {
    // Monsters with a HideID are left out, so an index into the placed ones can differ from the
    // index in the sector's list.
    if (m.HideID == 0) placedMonsters.emplace_back(m, glm::vec3(m.SpawnPosX, m.SpawnPosY, m.SpawnPosZ));
  }
  m_room = BattleRoom::createBattleRoom(placedHeroes, placedMonsters);
  Start();
}

BattleRoomDriver::BattleRoomDriver(std::unique_ptr<BattleRoom> room) : m_room(std::move(room)) {
  Start();
}

void BattleRoomDriver::Start() {
  // All units of both teams get their skills before either team's buffs are set up.
  for (BattleTeam* team : {m_room->teamA.get(), m_room->teamB.get()}) {
    for (const auto& unit : team->getUnits()) unit->initSkills();
  }
  m_room->teamA->initTeamBuff();
  m_room->teamB->initTeamBuff();
}

std::unique_ptr<Bullet> BattleRoomDriver::MakeBullet(BattleUnit& src, BattleUnit* target,
                                                     BattleSkill& skill) {
  switch (skill.data().BulletPath) {
    case Trace_Line: return std::make_unique<BulletLine>(&src, target, &skill);
    case Trace_Parabola: return std::make_unique<BulletParabola>(&src, target, &skill);
    case Trace_Time: return std::make_unique<BulletTime>(&src, target, &skill);
    case Trace_TimeFollow: return std::make_unique<BulletTimeFollow>(&src, target, &skill);
    default: return std::make_unique<BulletNone>(&src, target, &skill);
  }
}

void BattleRoomDriver::Step(float dt) {
  BattleRandom::NextFrame();
  for (BattleTeam* team : {m_room->teamA.get(), m_room->teamB.get()}) {
    for (const auto& unit : team->getUnits()) {
      // Done before the update, so a unit hit during this step's update stays in BeAttack through
      // its turn, loses that turn and recovers at the next step.
      if (unit->currentState() == S::BeAttack) unit->onEvent(E::Idle);
    }
  }
  m_room->update(dt);
  for (BattleTeam* team : {m_room->teamA.get(), m_room->teamB.get()}) {
    // Goes by index and asks for the units again each time, which stays valid should the list grow
    // during a turn.
    for (std::size_t i = 0; i < team->getUnits().size(); ++i) Act(*team->getUnits()[i], dt);
  }
  for (BattleTeam* team : {m_room->teamA.get(), m_room->teamB.get()}) {
    for (const auto& unit : team->getUnits()) {
      // Comes last, so a unit that has run out of hit points but is not yet dead still takes its
      // turn above.
      if (!unit->isDead() && unit->getHp() <= 0) unit->onEvent(E::Die);
    }
  }
}

void BattleRoomDriver::Act(BattleUnit& unit, float dt) {
  if (unit.isDead()) return;
  // Skills advance every step for a living unit, even when its state or a missing target keeps it
  // from acting.
  unit.updateSkills(dt);
  BattleUnit* target = unit.getTarget();
  const bool targetAlive = target && !target->isDead();
  if (unit.currentState() == S::Running && targetAlive) {
    const float speed = unit.getMoveSpeed();
    const glm::vec3 to = target->getPosition() - unit.getPosition();
    // The direction is flattened before it is normalized, so height does not change the pace:
    // speed 4 with a step of 0.5 moves 2 units.
    unit.setPosition(unit.getPosition() + engine::Normalized(glm::vec3(to.x, 0, to.z)) * speed * dt);
    return;
  }
  if (unit.currentState() == S::Attacking && !targetAlive) {
    unit.onEvent(E::Idle);
    return;
  }
  if (unit.currentState() != S::Idle && unit.currentState() != S::Attacking) return;
  if (!targetAlive) return;
  const float r = unit.getAttackRange();
  // Both sides are squared. A target exactly at the range is still within reach.
  if (GroundDistance2(unit.getPosition(), target->getPosition()) > r * r) return;
  // Counts down from the last slot to 0, so the highest ready skill wins; empty slots and skills
  // short of energy are passed over.
  for (int pos = BattleUnit::kSkillCount; pos-- > 0;) {
    BattleSkill* skill = unit.getSkillByIdx(pos);
    if (!skill || skill->engery < skill->getEngeryMax()) continue;
    // If the unit refuses the attack, the turn ends with the energy kept and lower slots untried.
    // Energy is spent only once the event is accepted.
    if (!unit.onEvent(E::Attack, {target, skill})) return;
    skill->engery = 0;
    unit.getTeam()->addBullet(MakeBullet(unit, target, *skill));
    return;
  }
}

}  // namespace testsupport
