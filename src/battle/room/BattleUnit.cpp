/*
 * The shared behaviour of heroes and monsters: a state machine driven by events, the buffs, the
 * searches for targets and the reckoning of a hit. Each step runs the buffs first, then stepUnit,
 * which looks at state, target and distance and raises Idle or Run. Attacks, hits, control and
 * death come in through onEvent, whose transition calls the matching virtual handler. Targets are
 * plain pointers to units that the teams own, and onDie clears those the other side holds on the
 * fallen unit.
 */
#include "battle/room/BattleUnit.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "battle/BattleRandom.h"
#include "battle/room/BattleTeam.h"
#include "data/CharacterTables.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"

namespace {

// Squared and without height, so callers compare it with a squared range and need no root.
float GroundDistance2(glm::vec3 a, glm::vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

glm::vec3 Ground(glm::vec3 v) {
  return {v.x, 0.0f, v.z};
}

// A roll of 0 to 99 from the battle's seeded source for this frame.
int Roll(BattleRoll kind) {
  return BattleRandom::Draw(kind, BattleRandom::FrameNumber()) / (BattleRandom::kDrawCount / 100);
}

template <class T>
T* Arg(const std::vector<std::any>& args, std::size_t index) {
  if (index >= args.size()) return nullptr;
  // any_cast wants the exact type: a big skill stored as BattleBigSkill* would come back as null
  // here, so events must carry BattleSkill* and BattleUnit*.
  const auto* value = std::any_cast<T*>(&args[index]);
  return value ? *value : nullptr;
}

using S = BattleUnit::State;
using E = BattleUnit::Event;

}  // namespace

BattleUnit::BattleUnit(std::shared_ptr<CharacterClientData> p_characterData, const std::string& name,
                       glm::vec3 position)
    : fsm(*this), characterData(std::move(p_characterData)), m_position(position) {
  transform = engine::Ref<engine::Transform>(&engine::GameObject::Create(name)->transform());
  transform->SetPosition(position);
  // Without a row or a model the range and speed keep their defaults.
  if (characterData) {
    if (const auto model = characterData->DtModel()) {
      m_attackRange = model->rpgAttackDistance;
      m_moveSpeed = model->rpgMoveSpeed;
    }
  }
  // A virtual call made in a constructor runs BattleUnit's own version. The table still reaches
  // the handlers of derived classes, as pointers to virtual methods are resolved when called.
  initFSM();
}

BattleUnit::~BattleUnit() {
  if (transform) engine::Object::Destroy(engine::Ref<engine::Object>(&transform->gameObject()));
}

void BattleUnit::initFSM() {
  struct Row {
    S from;
    E event;
    S to;
    bool (BattleUnit::*handler)(std::vector<std::any>&);
  };
  using U = BattleUnit;
  // No row leaves Die. A hit does not end Running, Dizzy or Frozen, but it breaks off an attack.
  // Frozen has no row for Dizzy, while Dizzy can turn into Frozen, and from BeAttack a unit has to
  // pass through Idle before it runs or attacks.
  static constexpr Row kRows[] = {
      {S::Idle, E::Run, S::Running, &U::onMove},
      {S::Idle, E::Attack, S::Attacking, &U::onAttack},
      {S::Idle, E::BeAttack, S::BeAttack, &U::onBeAttacked},
      {S::Idle, E::Dizzy, S::Dizzy, &U::onDizzy},
      {S::Idle, E::Frozen, S::Frozen, &U::onFrozen},
      {S::Idle, E::Die, S::Die, &U::onDie},
      {S::Running, E::Idle, S::Idle, &U::onWait},
      {S::Running, E::Attack, S::Attacking, &U::onAttack},
      {S::Running, E::BeAttack, S::Running, &U::onBeAttacked},
      {S::Running, E::Dizzy, S::Dizzy, &U::onDizzy},
      {S::Running, E::Frozen, S::Frozen, &U::onFrozen},
      {S::Running, E::Die, S::Die, &U::onDie},
      {S::Attacking, E::Idle, S::Idle, &U::onWait},
      {S::Attacking, E::Attack, S::Attacking, &U::onAttack},
      {S::Attacking, E::BeAttack, S::BeAttack, &U::onBeAttacked},
      {S::Attacking, E::Dizzy, S::Dizzy, &U::onDizzy},
      {S::Attacking, E::Frozen, S::Frozen, &U::onFrozen},
      {S::Attacking, E::Die, S::Die, &U::onDie},
      {S::BeAttack, E::Idle, S::Idle, &U::onWait},
      {S::BeAttack, E::BeAttack, S::BeAttack, &U::onBeAttacked},
      {S::BeAttack, E::Dizzy, S::Dizzy, &U::onDizzy},
      {S::BeAttack, E::Frozen, S::Frozen, &U::onFrozen},
      {S::BeAttack, E::Die, S::Die, &U::onDie},
      {S::Dizzy, E::Idle, S::Idle, &U::onWait},
      {S::Dizzy, E::BeAttack, S::Dizzy, &U::onBeAttacked},
      {S::Dizzy, E::Dizzy, S::Dizzy, &U::onDizzy},
      {S::Dizzy, E::Frozen, S::Frozen, &U::onFrozen},
      {S::Dizzy, E::Die, S::Die, &U::onDie},
      {S::Frozen, E::Idle, S::Idle, &U::onWait},
      {S::Frozen, E::BeAttack, S::Frozen, &U::onBeAttacked},
      {S::Frozen, E::Frozen, S::Frozen, &U::onFrozen},
      {S::Frozen, E::Die, S::Die, &U::onDie},
  };
  // The action keeps the row's index, not its handler: small enough to live inside the action.
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    // The action holds this, so a unit must stay at its address for as long as its state machine
    // is used.
    fsm.addTransition(static_cast<int>(row.from), static_cast<int>(row.event), static_cast<int>(row.to),
                      [this, i](std::vector<std::any>& args) { return (this->*kRows[i].handler)(args); });
  }
}

bool BattleUnit::onEvent(Event event, std::vector<std::any> args) {
  // Copied before the move below, which would leave args empty.
  eventParams = args;
  return fsm.onEvent(static_cast<int>(event), std::move(args));
}

void BattleUnit::update(float dt) {
  updateBuffs(dt);
  onUpdate(dt);
}

void BattleUnit::stepUnit(float dt) {
  switch (currentState()) {
    case S::Die:
      duration -= dt;
      // The team keeps a removed unit alive, so returning into this object afterwards is fine.
      if (duration < 0 && team) team->removeUnit(this);
      return;
    case S::Running: {
      const float r = m_attackRange;
      // Strictly inside the range ends the run, and strictly outside starts one in Idle. At
      // exactly the range neither holds, so the unit stays as it is.
      if (!target || target->isDead() || GroundDistance2(m_position, target->m_position) < r * r)
        onEvent(E::Idle);
      return;
    }
    case S::Idle: {
      // A living target is kept even when another unit comes nearer; a new one is sought only
      // here, in Idle.
      if (!target || target->isDead()) target = findNearstUnit();
      if (!target) return;
      const float r = m_attackRange;
      if (GroundDistance2(m_position, target->m_position) > r * r) onEvent(E::Run, {false});
      return;
    }
    default: return;
  }
}

void BattleUnit::updateBuffs(float dt) {
  for (std::size_t i = buffs.size(); i-- > 0;) {
    if (i >= buffs.size()) continue;  // a tick's event took buffs off
    buffs[i].update(dt);
    // Checked again, since the tick just run may have shortened the list.
    if (i < buffs.size() && buffs[i].isExpired()) {
      // Read before the erase, which destroys the buff. Idle then takes the unit out of the frozen
      // or dizzy state.
      const int type = buffs[i].getType();
      buffs.erase(buffs.begin() + static_cast<std::ptrdiff_t>(i));
      if (type == BattleBuff_Freeze || type == BattleBuff_Stun) onEvent(E::Idle);
    }
  }
}

void BattleUnit::updateSkills(float dt) {
  for (std::size_t i = skills.size(); i-- > 0;) {
    if (skills[i]) skills[i]->update(dt);
  }
}

void BattleUnit::addHp(float amount) {
  // Only the number changes: falling to 0 raises no Die event here.
  hp = std::max(0.0f, hp + amount);
}

void BattleUnit::addBuff(int id, int skillLv, BattleUnit* src) {
  if (id <= 0) return;
  if (BattleBuff* same = getBuffById(id)) {
    // The same buff again: its time restarts (its row is the one already read).
    same->totalTime = 0;
    // The control event is raised again too. The buff keeps its first applier, skill level and
    // stored value.
    raiseControl(same->getType(), src);
    return;
  }
  BattleBuff buff(id, skillLv, src);
  if (buff.valid()) addBuff(std::move(buff));
}

void BattleUnit::addBuff(BattleBuff buff) {
  if (!buff.valid()) return;
  // Type and applier are read before the move below, which takes the row out of buff and would
  // leave getType at 0.
  const int type = buff.getType();
  BattleUnit* const src = buff.srcUnit;
  if (BattleBuff* same = getBuffById(buff.id)) {
    same->totalTime = buff.totalTime;
  } else {
    buff.targetUnit = this;
    buffs.push_back(std::move(buff));
  }
  raiseControl(type, src);
}

void BattleUnit::raiseControl(int type, BattleUnit* src) {
  if (type == BattleBuff_Freeze) onEvent(E::Frozen, {src});
  if (type == BattleBuff_Stun) onEvent(E::Dizzy, {src});
}

void BattleUnit::removeBuff(const BattleBuff* buff) {
  const auto found =
      std::find_if(buffs.begin(), buffs.end(), [buff](const BattleBuff& b) { return &b == buff; });
  if (found == buffs.end()) return;
  const int type = found->getType();
  buffs.erase(found);
  if (type == BattleBuff_Freeze || type == BattleBuff_Stun) onEvent(E::Idle);
}

// The pointer leads into the buff vector: adding or removing a buff can make it stale, so use it
// at once and do not store it. The same goes for the two searches by type.
BattleBuff* BattleUnit::getBuffById(int id) {
  for (BattleBuff& b : buffs) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

BattleBuff* BattleUnit::getBuffByType(int type) {
  for (BattleBuff& b : buffs) {
    if (b.getType() == type) return &b;
  }
  return nullptr;
}

std::vector<BattleBuff*> BattleUnit::getAllBuffsByType(int type) {
  std::vector<BattleBuff*> found;
  for (BattleBuff& b : buffs) {
    if (b.getType() == type) found.push_back(&b);
  }
  return found;
}

float BattleUnit::buffSum(int type) const {
  float sum = 0;
  for (const BattleBuff& b : buffs) {
    if (b.getType() == type) sum += b.getValue();
  }
  return sum;
}

int BattleUnit::getSkillIdx(const BattleSkill* skill) const {
  // Needed because an empty slot also holds null and would match.
  if (!skill) return -1;
  for (int i = 0; i < kSkillCount; ++i) {
    if (skills[static_cast<std::size_t>(i)].get() == skill) return i;
  }
  return -1;
}

std::shared_ptr<SkillData> BattleUnit::skillRow(int id) {
  if (id <= 0) return nullptr;
  return TableTool<SkillData>::GetTableDataRow(TableType::SkillData, id);
}

BattleUnit* BattleUnit::findNearstUnit() const {
  if (!team) return nullptr;
  BattleTeam* other = team->getOppositeTeam();
  if (!other) return nullptr;
  BattleUnit* nearest = nullptr;
  float best = 0;
  for (const auto& unit : other->getUnits()) {
    // The dead stay in the list until their time runs out, so they are passed over here.
    if (unit->isDead()) continue;
    const float d = GroundDistance2(m_position, unit->m_position);
    // On equal distance the earlier unit in the team's order wins.
    if (!nearest || d < best) {
      nearest = unit.get();
      best = d;
    }
  }
  return nearest;
}

// The common part of the area searches: it picks the side, leaves out the dead and asks keep about
// each position. A friend search can return this unit itself, and without a team or an opposite
// side the result is empty.
template <class Keep>
std::vector<BattleUnit*> BattleUnit::searchUnits(bool isFriend, Keep keep) const {
  std::vector<BattleUnit*> found;
  if (!team) return found;
  BattleTeam* searched = isFriend ? team : team->getOppositeTeam();
  if (!searched) return found;
  for (const auto& unit : searched->getUnits()) {
    if (!unit->isDead() && keep(unit->m_position)) found.push_back(unit.get());
  }
  return found;
}

std::vector<BattleUnit*> BattleUnit::findPostionAroundUnits(glm::vec3 centre, float radius, bool isFriend,
                                                            bool) const {
  // Radius 0 finds nobody and a negative radius finds the whole side; radius 3 finds units closer
  // than 3.
  if (radius == 0) return {};
  return searchUnits(isFriend, [centre, radius](glm::vec3 at) {
    return radius < 0 || GroundDistance2(centre, at) < radius * radius;
  });
}

std::vector<BattleUnit*> BattleUnit::findPostionSectorUnits(glm::vec3 origin, glm::vec3 aim, float radius,
                                                            float angle, bool isFriend, bool) const {
  const glm::vec3 dir = Ground(aim - origin);
  const float dirLength = glm::length(dir);
  // The angle is the full opening in radians, half to each side: pi / 2 gives a cosine of about
  // 0.707, so units up to 45 degrees off the aim are hit.
  const float minCos = std::cos(angle / 2);
  return searchUnits(isFriend, [=](glm::vec3 at) {
    const glm::vec3 to = Ground(at - origin);
    const float toLength = glm::length(to);
    if (!(toLength < radius)) return false;
    // Also keeps the division below from dividing by 0.
    if (toLength == 0 || dirLength == 0) return true;  // the unit stands at the origin, or no aim
    return glm::dot(dir, to) / (dirLength * toLength) >= minCos;
  });
}

std::vector<BattleUnit*> BattleUnit::findPositionRectUnits(glm::vec3 origin, glm::vec3 aim, float length,
                                                           float width, bool isFriend, bool) const {
  const glm::vec3 dir = Ground(aim - origin);
  const float dirLength = glm::length(dir);
  return searchUnits(isFriend, [=](glm::vec3 at) {
    const glm::vec3 to = Ground(at - origin);
    // Without an aim there is no direction to lay the rectangle along, so nobody is hit, unlike in
    // the sector search.
    if (dirLength == 0) return false;
    const glm::vec3 unit = dir / dirLength;
    const float along = glm::dot(unit, to);
    if (along < 0) return false;
    // The ground cross product with the unit direction is the distance from the centre line.
    // Aiming along x, a unit 3 ahead and 1 aside has along 3 and across 1, so a rectangle of
    // length 5 and width 4 hits it, as 1 < 2.
    const float across = std::abs(unit.x * to.z - unit.z * to.x);
    return along < length && across < width / 2;
  });
}

engine::Ref<engine::Transform> BattleUnit::getBindTransform(int) const {
  return transform;
}

void BattleUnit::setPosition(glm::vec3 position) {
  // The searches and range checks read m_position, not the transform, so both are set together.
  m_position = position;
  if (transform) transform->SetPosition(position);
}

bool BattleUnit::onAttack(std::vector<std::any>& args) {
  BattleSkill* big = getSkillByIdx(kBigSkillPos);
  if (!big || !characterData) return true;
  // The argument at index 1 is the skill used. One that is not in this unit's slots gives -1 and
  // adds no energy.
  const int used = getSkillIdx(Arg<BattleSkill>(args, 1));
  if (used >= 0) big->addEngery(characterData->GetCharacterAddEngry(used));
  return true;
}

bool BattleUnit::onDie(std::vector<std::any>&) {
  BattleTeam* other = team ? team->getOppositeTeam() : nullptr;
  if (!other) return true;
  for (const auto& unit : other->getUnits()) {
    // An opponent left without a target looks for the nearest one at its next Idle step.
    if (unit->target == this) unit->target = nullptr;
  }
  return true;
}

// Takes the attacker at index 0 and the skill at index 1, and settles the hit in order: dodge,
// damage, crit, health, buffs, energy. A dodged hit returns early, so it brings no buffs and no
// energy. Amounts below 0 are damage, those above 0 healing.
bool BattleUnit::onBeAttacked(std::vector<std::any>& args) {
  BattleUnit* attacker = Arg<BattleUnit>(args, 0);
  BattleSkill* skill = Arg<BattleSkill>(args, 1);
  if (!attacker || !skill) return true;
  // The dodge roll.
  const float d = std::max(0.0f, dodge - attacker->getHitRating());
  // Dodge 120 above the attacker's hit rating gives 100 - 50 * 120 / 240 = 75; however high the
  // dodge, the chance stays above 50.
  const float hitChance = 100 - 50 * d / (d + 120);
  if (static_cast<float>(Roll(BattleRoll::Dodge)) >= hitChance) return true;
  // The damage by the skill's kind.
  const SkillData& row = skill->data();
  const float rate = skill->getDamageRate();
  float amount = 0;
  float crit = 0, defence = 0;
  switch (row.DamageType) {
    case 0:
      // Defence 100 divides by 1, 200 by 1.4 and 0 by 0.6 when nothing pierces it. Piercing lowers
      // the defence that counts, but at least 25 % of it remains: 90 works like 75.
      amount = -(attacker->getMagicAttack() * rate + row.Damage) * (1 - hurtImmune) /
               (1 + 0.004f * (magicDefend * std::max(25.0f, 100 - attacker->getMagicThrough()) / 100 - 100));
      crit = attacker->getMagicCrit(), defence = magicDefend;
      break;
    case 1:
      amount =
          -(attacker->getPhysicAttack() * rate + row.Damage) * (1 - hurtImmune) /
          (1 + 0.004f * (physicDefend * std::max(25.0f, 100 - attacker->getPhysicThrough()) / 100 - 100));
      crit = attacker->getPhysicCrit(), defence = physicDefend;
      break;
    case 3:
      // Healing is positive and ignores defence and hurtImmune.
      amount = (attacker->getMagicAttack() * rate + row.Damage) * (1 + attacker->getHealingAdd());
      crit = attacker->getMagicCrit(), defence = magicDefend;
      break;
    case 4:
      // Kinds 4 and 5 skip defence and hurtImmune in the amount; defence still lowers their crit
      // chance.
      amount = -(attacker->getPhysicAttack() * rate + row.Damage);
      crit = attacker->getPhysicCrit(), defence = physicDefend;
      break;
    case 5:
      amount = -(attacker->getMagicAttack() * rate + row.Damage);
      crit = attacker->getMagicCrit(), defence = magicDefend;
      break;
    default: break;
  }
  // Other kinds leave the amount at 0 and make no crit roll, yet still bring their buffs and
  // energy.
  const bool known =
      row.DamageType == 0 || row.DamageType == 1 || (row.DamageType >= 3 && row.DamageType <= 5);
  if (known) {
    // Crit 100 against defence 0 gives 100 * 200 / 800 = 25, so rolls 0 to 24 crit and multiply by
    // 2.25. Defence 200 halves the chance to 12.5 and the factor becomes 2.125.
    const float chance = crit * 200 / (crit + 700) * 200 / (defence + 200);
    if (chance > static_cast<float>(Roll(BattleRoll::Crit))) amount *= (chance + 200) / 100;
  }
  addHp(amount);
  // Lifesteal as the hero battle reckons it: a share of the damage after defence and crit.
  if (amount < 0) {
    const float heal =
        suckHP * (-amount / 3) / (attacker->getSuckHP() + 100 + static_cast<float>(attacker->getLevel()));
    if (heal > 0) attacker->addHp(heal);
  }
  // Added after the damage, so they do not alter this hit. Ids of 0 or less are dropped by
  // addBuff.
  for (const int buffId : {row.BuffID1, row.BuffID2, row.BuffID3, row.BuffID4})
    addBuff(buffId, skill->level, attacker);
  if (BattleSkill* big = getSkillByIdx(kBigSkillPos); big && characterData)
    big->addEngery(characterData->rpgBeHitEngryAdd);
  // addHp stops at 0, so a killing blow leaves exactly 0; the attacker's big skill then gains the
  // kill energy from the attacker's own row.
  if (hp <= 0) {
    if (BattleSkill* big = attacker->getSkillByIdx(kBigSkillPos); big && attacker->characterData)
      big->addEngery(attacker->characterData->rpgKillEngryAdd);
  }
  return true;
}
