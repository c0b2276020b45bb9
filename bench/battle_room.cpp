// A battle room played by its driver: 5 heroes against 200 monsters for 10,000 steps of 1/30 s
// on a fixed seed. The heroes shoot a straight bullet (physical damage and a burn that ticks
// once a second) and, once their big skill has gathered energy from attacks, hits and kills, an
// arc that lands on every monster around the hero (magic damage); an aura raises their physical
// attack. The monsters walk up and strike at once. Two runs of the same fight in the same
// iterations:
//   project:   the room (teams of units on the state machine, buffs, skills, bullets with their
//              scene objects) stepped by the test driver, and the engine's frame after each step;
//   reference: a plain struct of arrays doing the same searches, state changes, skill timers,
//              buff ticks, flights and hit formula with the same draws of the battle's source.
// Both must end with every unit's hit points equal. Printed: the mean time per run and the
// ratio (project / reference, lower is better), noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "battle/BattleRandom.h"
#include "battle/GlobalRPG.h"
#include "battle/SkillEnums.h"
#include "core/ClientContext.h"
#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/SkillTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/VectorMath.h"
#include "tests/support/BattleRoomDriver.h"
#include "tests/support/TableRows.h"

namespace {

constexpr int kHeroes = 5;
constexpr int kMonsters = 200;
constexpr int kSteps = 10000;
constexpr float kDt = 1.0f / 30;
constexpr std::uint32_t kSeed = 20270102;
constexpr int kHeroId = 1001, kMonsterId = 5001;
constexpr int kShot = 11, kArc = 14, kAura = 12, kClaw = 21;  // skill rows
constexpr int kBurn = 5, kMight = 6;                          // buff rows

// The fixed fields give every skill the same growth. With DamageRate 100 and DamageRateGrow 2,
// Reference::Start turns level 5 into a factor of 100 * (2 * 5 + 100) / 10000 = 1.1. The range
// starts as a single target, so a skill that reaches further has to override it after the call.
std::shared_ptr<SkillData> SkillRow(int id, int damageType, float damage, int path, float init,
                                    float addSpeed, float max = 100) {
  auto row = std::make_shared<SkillData>();
  row->id = id;
  row->DamageType = damageType;
  row->Damage = damage;
  row->DamageRate = 100;
  row->DamageRateGrow = 2;
  row->BulletPath = path;
  row->SkillEngryInit = init;
  row->SkillEngryAddSpeed = addSpeed;
  row->SkillEngryMax = max;
  row->DamageRangeType = AttackRange_Single;
  return row;
}

// Fills the tables both runs read, so it has to be built before Project::Start creates a driver.
// The rows refer to each other by id, and an id changed in one place must change in the others.
struct Rows {
  Rows() {
    auto hero = std::make_shared<RpgHeroClientData>();
    hero->id = kHeroId;
    hero->model = "10001";
    hero->militaryRank = 700;
    hero->quality = 800;
    hero->rpgCommonAttackID = kShot;
    hero->rpgSkillAttackID1 = kAura;
    hero->rpgSkillAttackID4 = kArc;
    hero->rpgCommonEngryAdd = 20;
    hero->rpgBeHitEngryAdd = 1;
    // In the reference the arc needs 100 energy, so four kills at 30 each fill it, while hits
    // taken bring only 1 apiece.
    hero->rpgKillEngryAdd = 30;
    testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{hero});
    auto rank = std::make_shared<MilitaryRankData>();
    rank->id = 700;
    testsupport::SetTableRows(TableDefine::military_rank, std::vector{rank});
    auto quality = std::make_shared<QualityData>();
    quality->id = 800;
    testsupport::SetTableRows(TableDefine::rpg_quality_para, std::vector{quality});
    auto monster = std::make_shared<RpgMonsterClientData>();
    monster->id = kMonsterId;
    monster->lv = 8;
    monster->model = "20001";
    // hp 40000, attack 12, defences 120 and 60, crit 150, lifesteal 30, dodge 40.
    monster->attribute = "40000|12|0|120|60|150|0|0|0|30|40|0|0|0|0|0|0.1";
    monster->rpgCommonAttackID = kClaw;
    testsupport::SetTableRows(TableDefine::rpg_monster, std::vector{monster});
    auto heroModel = std::make_shared<ModelData>();
    heroModel->id = 10001;
    heroModel->rpgMoveSpeed = 3.5f;
    heroModel->rpgAttackDistance = 6;
    auto monsterModel = std::make_shared<ModelData>();
    monsterModel->id = 20001;
    monsterModel->rpgMoveSpeed = 2;
    monsterModel->rpgAttackDistance = 1.5f;
    testsupport::SetTableRows(TableDefine::model, std::vector{heroModel, monsterModel});

    // Starts with its full 100 energy, so the first shot is ready at once. Firing empties it, and
    // the 100 gained at each whole second makes it ready again.
    auto shot = SkillRow(kShot, 1, 20, Trace_Line, 100, 100);
    shot->BulletSpeedOrTimeAndHeight = 12;
    shot->BuffID1 = kBurn;
    auto arc = SkillRow(kArc, 0, 60, Trace_Parabola, 0, 0);
    // For a parabola this field is the height of the arc, while for the straight shot above it is
    // the speed.
    arc->BulletSpeedOrTimeAndHeight = 2;
    // TeamStep steps the arc with a literal 9.8 and the straight shot with a literal 12, so a
    // change to either row value has to be made there too.
    arc->BulletGravity = 9.8f;
    arc->DamageRangeType = AttackRange_Around;
    arc->DamageRange1 = 3;
    // No starting energy, no gain per second and a limit of 1e9 keep the aura from ever being
    // fired in the reference. It acts only through the buff handed out in Start.
    auto aura = SkillRow(kAura, 4, 0, Trace_None, 0, 0, 1e9f);
    aura->SkillArmType = 1;
    aura->DamageRangeType = AttackRange_All;
    aura->BuffID1 = kMight;
    // Gains 50 a second from zero, so a strike needs two gains. Damage type 4 takes the last
    // branch of BeHit, where defence does not reduce the damage.
    auto claw = SkillRow(kClaw, 4, 3, Trace_None, 0, 50);
    testsupport::SetTableRows(TableDefine::skill, std::vector{shot, arc, aura, claw});

    // One tick costs a tenth of the shooter's physical attack plus 5. With the heroes' attack of
    // 90 that is 14 hit points.
    auto burn = std::make_shared<SkillBuffData>();
    burn->BuffId = kBurn;
    burn->BuffType = 5;
    burn->TotalTime = 3;
    burn->FormulaType = 2;
    burn->AttributeType = 1;
    burn->BufferValue1 = 0.1f;
    burn->BufferValue2 = 5;
    auto might = std::make_shared<SkillBuffData>();
    might->BuffId = kMight;
    might->BuffType = 18;
    might->FormulaType = 3;
    might->BufferValue1 = 2;
    might->BufferValue2 = 10;
    testsupport::SetTableRows(TableDefine::skill_buff_data, std::vector{burn, might});
    GlobalRPG::rpgConstantConfigParam() = [](const std::string& key) {
      return key == "hero_rpg_skill_unlock_1" || key == "hero_rpg_skill_unlock_2" ||
                     key == "hero_rpg_skill_unlock_5"
                 ? std::string("1")
                 : std::string();
    };
  }
};

// Lays the monsters out in ten rows of twenty, x from 10 to 29 and z from -4 to 5. Monster 45, for
// example, stands at x = 10 + 5 = 15 and z = 2 - 4 = -2.
SectorInfo Sector() {
  SectorInfo sector;
  for (int m = 0; m < kMonsters; ++m) {
    CopyMonster row;
    row.Id = kMonsterId;
    row.SpawnPosX = 10.0f + static_cast<float>(m % 20);
    row.SpawnPosZ = static_cast<float>(m / 20) - 4.0f;
    sector.lstMonsters.push_back(row);
  }
  return sector;
}

// ---- the project ----

struct Project {
  std::unique_ptr<testsupport::BattleRoomDriver> driver;

  void Start() {
    // Destroys the previous iteration's room first. Otherwise it would live on beside the new one
    // until the assignment below.
    driver.reset();
    std::vector<common::UserHero> heroes;
    for (int i = 0; i < kHeroes; ++i) {
      common::UserHero hero;
      hero.set_heroid(kHeroId);
      hero.set_level(20 + i);
      hero.set_rank(1);
      hero.set_quality(1);
      heroes.push_back(hero);
    }
    SectorInfo sector = Sector();
    // Seeded before the driver is built, so that anything drawn during construction already
    // belongs to this stage.
    BattleRandom::StartStage(kSeed);
    driver = std::make_unique<testsupport::BattleRoomDriver>(heroes, sector);
    // Replaces the heroes' values from the tables. Reference::Start copies units as it finds them,
    // so these must be set before it runs. The levels 20 to 24 given above stay in force.
    for (const auto& unit : driver->Room().teamA->getUnits()) {
      unit->hp = unit->maxHp = 6000;
      unit->physicAttack = 90;
      unit->magicAttack = 70;
      unit->physicCrit = 200;
      unit->physicDefend = unit->magicDefend = 100;
      unit->hitRating = 10;
      unit->suckHP = 20;
    }
  }

  int endStep = -1;  // the step after which one side was empty

  void Run(engine::Engine& eng) {
    endStep = -1;
    bool win = false;
    // The loop goes on after one side is empty, so both runs always do the same number of steps.
    // endStep keeps only the first step at which the battle was over.
    for (int step = 0; step < kSteps; ++step) {
      driver->Step(kDt);
      eng.Advance(kDt);
      if (endStep < 0 && driver->Room().battleEnd(win)) endStep = step;
    }
  }
};

// ---- the reference ----

struct Reference {
  // kDie is final, as nothing here leads out of it. kBeAttack lasts only until the start of the
  // next step, when Run turns it back to kIdle.
  enum State { kIdle = 0, kRunning = 1, kAttacking = 2, kBeAttack = 3, kDie = 6 };
  // A null row marks an empty slot. The row is borrowed, delta holds the part of a second not yet
  // paid out as energy, and rate is the damage factor worked out once in Start.
  struct Skill {
    const SkillData* row = nullptr;
    int level = 0;
    float delta = 0, energy = 0, rate = 0;
  };
  // src is the index of the unit that gave the buff. Its attack is looked up whenever the value is
  // needed, not stored here.
  struct Buff {
    int id, type, lv, src;
    float total, delta;
    const SkillBuffData* row;
  };
  // aim is the target's position at launch and does not follow it. dir is a flat unit heading for
  // a straight shot but a full velocity for an arc, and only an arc uses time, as the seconds
  // left.
  struct Shot {
    int src, target, slot;
    bool arc;
    glm::vec3 pos, aim, dir;
    float time;
  };

  // Units: heroes first, then monsters.
  std::vector<glm::vec3> pos;
  std::vector<float> hp, physicAttack, magicAttack, physicDefend, magicDefend, physicCrit, magicCrit,
      physicThrough, magicThrough, hurtImmune, suckHP, hitRating, dodge, healingAdd, range, speed, duration;
  std::vector<std::array<float, 7>> gains;  // slot 0 to 4, being hit, a kill
  std::vector<int> state, target, level, side;
  std::vector<std::array<Skill, 5>> skills;
  std::vector<std::vector<Buff>> buffs;
  // Only these lists shrink when units die. The arrays above keep their size, so the unit indexes
  // in targets, buffs and flying shots stay valid after a death.
  std::array<std::vector<int>, 2> teams;
  std::array<std::vector<Shot>, 2> shots;
  int frame = 0;

  // Copies the fight's starting state, so it must run after Project::Start and before
  // Project::Run. It keeps raw pointers to the skill rows, which therefore have to stay loaded
  // until the reference run is over.
  void Start(testsupport::BattleRoomDriver& driver) {
    const auto n = static_cast<std::size_t>(kHeroes + kMonsters);
    for (auto* v : {&hp, &physicAttack, &magicAttack, &physicDefend, &magicDefend, &physicCrit, &magicCrit,
                    &physicThrough, &magicThrough, &hurtImmune, &suckHP, &hitRating, &dodge, &healingAdd,
                    &range, &speed, &duration})
      v->assign(n, 0);
    pos.assign(n, glm::vec3(0.0f));
    gains.assign(n, {});
    state.assign(n, kIdle);
    target.assign(n, -1);
    level.assign(n, 0);
    side.assign(n, 0);
    skills.assign(n, {});
    buffs.assign(n, {});
    teams = {};
    shots = {};
    frame = 0;
    std::size_t u = 0;
    // Team A comes first, which gives the heroes indexes 0 to 4 and the monsters 5 to 204. The
    // arrays are sized from the two constants, so the room must not hold more units than that.
    for (BattleTeam* team : {driver.Room().teamA.get(), driver.Room().teamB.get()}) {
      for (const auto& unit : team->getUnits()) {
        pos[u] = unit->getPosition();
        hp[u] = unit->hp;
        physicAttack[u] = unit->physicAttack;
        magicAttack[u] = unit->magicAttack;
        physicDefend[u] = unit->physicDefend;
        magicDefend[u] = unit->magicDefend;
        physicCrit[u] = unit->physicCrit;
        magicCrit[u] = unit->magicCrit;
        physicThrough[u] = unit->physicThrough;
        magicThrough[u] = unit->magicThrough;
        hurtImmune[u] = unit->hurtImmune;
        suckHP[u] = unit->suckHP;
        hitRating[u] = unit->hitRating;
        dodge[u] = unit->dodge;
        healingAdd[u] = unit->healingAdd;
        range[u] = unit->getAttackRange();
        speed[u] = unit->characterData->DtModel()->rpgMoveSpeed;
        for (int g = 0; g < 7; ++g)
          gains[u][static_cast<std::size_t>(g)] =
              g < 5 ? unit->characterData->GetCharacterAddEngry(g)
                    : (g == 5 ? unit->characterData->rpgBeHitEngryAdd : unit->characterData->rpgKillEngryAdd);
        level[u] = unit->getLevel();
        side[u] = team == driver.Room().teamA.get() ? 0 : 1;
        for (int s = 0; s < 5; ++s) {
          if (const BattleSkill* skill = unit->getSkillByIdx(s)) {
            skills[u][static_cast<std::size_t>(s)] = {skill->skillData.get(), skill->level, 0,
                                                      skill->skillData->SkillEngryInit, 0};
            Skill& mine = skills[u][static_cast<std::size_t>(s)];
            // The big skill starts empty whatever its row says.
            if (s == 4) mine.energy = 0;
            mine.rate = mine.row->DamageRate *
                        (mine.row->DamageRateGrow * static_cast<float>(mine.level) + 100) / 10000;
          }
        }
        teams[static_cast<std::size_t>(side[u])].push_back(static_cast<int>(u));
        ++u;
      }
    }
    // The heroes' aura on their own team, as the driver gave it.
    for (int h : teams[0]) {
      for (const Skill& skill : skills[static_cast<std::size_t>(h)]) {
        if (!skill.row || skill.row->SkillArmType != 1 || skill.row->DamageRangeType != 4) continue;
        // AddBuff keeps one entry per id, so five casters do not stack. Each hero keeps the buff
        // of the first caster, with that caster's skill level.
        for (int t : teams[0]) AddBuff(t, skill.row->BuffID1, skill.level, h);
      }
    }
  }

  // Squared distance on the ground plane, with height ignored. Callers compare it with a squared
  // range, which saves the root.
  static float Distance2(glm::vec3 a, glm::vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
  }
  bool Dead(int u) const { return state[static_cast<std::size_t>(u)] == kDie; }

  // Formula 2 scales the giver's attack, as in 90 * 0.1 + 5 = 14 for the burn. Formula 3 depends
  // only on the skill level, so the attack buff at level 3 gives 3 * 2 + 10 = 16.
  float BuffValue(const Buff& b) const {
    const float x = b.row->AttributeType == 1 ? physicAttack[static_cast<std::size_t>(b.src)] : 0;
    if (b.row->FormulaType == 2) return x * b.row->BufferValue1 + b.row->BufferValue2;
    if (b.row->FormulaType == 3) return static_cast<float>(b.lv) * b.row->BufferValue1 + b.row->BufferValue2;
    return x;
  }
  // Of the types BeHit asks for, only 18 occurs in the buff rows loaded here, so the other sums
  // come to zero.
  float Sum(int u, int type) const {
    float sum = 0;
    for (const Buff& b : buffs[static_cast<std::size_t>(u)])
      if (b.type == type) sum += BuffValue(b);
    return sum;
  }

  // Hit points stop at zero but have no upper limit. Reaching zero does not kill at once: Run
  // marks deaths at the end of the step, and a heal before then keeps the unit alive.
  void AddHp(int u, float amount) {
    float& h = hp[static_cast<std::size_t>(u)];
    h = std::max(0.0f, h + amount);
  }

  // An id of zero or less means an unused buff field. Any other id must exist in the table,
  // because the row is read without a check.
  void AddBuff(int u, int id, int lv, int src) {
    if (id <= 0) return;
    const auto row = TableTool<SkillBuffData>::GetTableDataRow(TableType::SkillBuffData, id);
    auto& list = buffs[static_cast<std::size_t>(u)];
    for (Buff& b : list) {
      if (b.id == id) {
        // A repeat only restarts the lifetime. The tick timer, level and giver stay as they were,
        // so a burn renewed every second still ticks on its own rhythm.
        b.total = 0;
        return;
      }
    }
    list.push_back({id, row->BuffType, lv, src, 0, 0, row.get()});
  }

  // The other team's nearest living unit, the first of equals.
  int Nearest(int u) const {
    int best = -1;
    float bestD = 0;
    for (int o : teams[static_cast<std::size_t>(1 - side[static_cast<std::size_t>(u)])]) {
      if (Dead(o)) continue;
      const float d = Distance2(pos[static_cast<std::size_t>(u)], pos[static_cast<std::size_t>(o)]);
      // The strict comparison is what keeps the first of equals. bestD means nothing until best is
      // set.
      if (best < 0 || d < bestD) best = o, bestD = d;
    }
    return best;
  }

  // Applies one landed hit in a fixed order: state, dodge, damage, critical, hit points, buffs,
  // energy. The steps feed each other, so moving one changes the result.
  void BeHit(int u, int a, const Skill& skill) {
    const auto U = static_cast<std::size_t>(u), A = static_cast<std::size_t>(a);
    int& s = state[U];
    if (s == kDie) return;
    // Comes before the dodge roll, so even a dodged hit interrupts an idle or attacking unit and
    // costs it its attack this step. A running unit keeps running.
    if (s != kRunning) s = kBeAttack;
    const float d = std::max(0.0f, dodge[U] - hitRating[A]);
    // A monster's dodge of 40 against a hero's hit rating of 10 leaves 30, and 100 - 50 * 30 / 150
    // gives a 90 percent chance to hit. A rating above the dodge counts as zero difference, so the
    // chance stops at 100.
    const float hitChance = 100 - 50 * d / (d + 120);
    if (static_cast<float>(BattleRandom::Draw(BattleRoll::Dodge, frame) / 100) >= hitChance) return;
    const SkillData& row = *skill.row;
    const float rate = skill.rate;
    float amount = 0, crit = 0, defence = 0;
    // Damage is carried as a negative amount. A defence of 100 without penetration divides by
    // exactly 1, 120 divides by 1.08, and 60 divides by 0.84 and so raises the damage. Penetration
    // can remove at most three quarters of the defence.
    if (row.DamageType == 0) {
      amount = -((magicAttack[A] + Sum(a, 19)) * rate + row.Damage) * (1 - hurtImmune[U]) /
               (1 + 0.004f * (magicDefend[U] * std::max(25.0f, 100 - magicThrough[A]) / 100 - 100));
      crit = magicCrit[A] + Sum(a, 21), defence = magicDefend[U];
    } else if (row.DamageType == 1) {
      amount = -((physicAttack[A] + Sum(a, 18)) * rate + row.Damage) * (1 - hurtImmune[U]) /
               (1 + 0.004f * (physicDefend[U] * std::max(25.0f, 100 - physicThrough[A]) / 100 - 100));
      crit = physicCrit[A] + Sum(a, 20), defence = physicDefend[U];
    } else {  // direct physical
      amount = -((physicAttack[A] + Sum(a, 18)) * rate + row.Damage);
      crit = physicCrit[A] + Sum(a, 20), defence = physicDefend[U];
    }
    // A crit value of 200 against a defence of 120 gives 200 * 200 / 900 = 44.4, then times 200 /
    // 320 = 27.8 percent. A critical hit then multiplies the damage by (27.8 + 200) / 100, about
    // 2.28.
    const float chance = crit * 200 / (crit + 700) * 200 / (defence + 200);
    if (chance > static_cast<float>(BattleRandom::Draw(BattleRoll::Crit, frame) / 100))
      amount *= (chance + 200) / 100;
    AddHp(u, amount);
    if (amount < 0) {
      const float heal =
          suckHP[U] * (-amount / 3) / (suckHP[A] + Sum(a, 15) + 100 + static_cast<float>(level[A]));
      if (heal > 0) AddHp(a, heal);
    }
    for (const int id : {row.BuffID1, row.BuffID2, row.BuffID3, row.BuffID4}) AddBuff(u, id, skill.level, a);
    if (skills[U][4].row) skills[U][4].energy += gains[U][5];
    // Tests hit points because kDie is set only at the end of the step. Damage from a burn does
    // not pass through here, so a death by burn earns nobody kill energy.
    if (hp[U] <= 0 && skills[A][4].row) skills[A][4].energy += gains[A][6];
  }

  // Steps one team's buffs and states, then its shots. Each loop runs backwards, so erasing the
  // current entry moves only entries already handled.
  void TeamStep(int t) {
    auto& team = teams[static_cast<std::size_t>(t)];
    for (std::size_t i = team.size(); i-- > 0;) {
      const int u = team[i];
      const auto U = static_cast<std::size_t>(u);
      auto& list = buffs[U];
      for (std::size_t b = list.size(); b-- > 0;) {
        Buff& buff = list[b];
        buff.total += kDt;
        buff.delta += kDt;
        // A TotalTime of zero or less means the buff never runs out. On the step where a buff
        // expires it no longer ticks.
        const bool expired = buff.row->TotalTime > 0 && buff.total > buff.row->TotalTime;
        if (!expired && buff.delta >= 1) {
          buff.delta -= 1;
          if (buff.type == 5) AddHp(u, -BuffValue(buff));
        }
        if (expired) list.erase(list.begin() + static_cast<std::ptrdiff_t>(b));
      }
      int& s = state[U];
      const float r = range[U];
      if (s == kDie) {
        duration[U] -= kDt;
        // duration starts at zero, so a dead unit leaves the list at the first TeamStep after its
        // death.
        if (duration[U] < 0) team.erase(team.begin() + static_cast<std::ptrdiff_t>(i));
      } else if (s == kRunning) {
        const int tg = target[U];
        // A unit that comes into range turns idle here and can attack in the same step's Act. One
        // that turns to running below likewise moves in the same step.
        if (tg < 0 || Dead(tg) || Distance2(pos[U], pos[static_cast<std::size_t>(tg)]) < r * r) s = kIdle;
      } else if (s == kIdle) {
        int& tg = target[U];
        // A living target is kept even when another enemy comes closer.
        if (tg < 0 || Dead(tg)) tg = Nearest(u);
        if (tg >= 0 && Distance2(pos[U], pos[static_cast<std::size_t>(tg)]) > r * r) s = kRunning;
      }
    }
    auto& flying = shots[static_cast<std::size_t>(t)];
    for (std::size_t i = flying.size(); i-- > 0;) {
      Shot& shot = flying[i];
      bool arrived;
      if (shot.arc) {
        shot.dir.y -= shot.arc ? 9.8f * kDt : 0;
        shot.time -= kDt;
        shot.pos = shot.pos + shot.dir * kDt;
        // An arc lands when its time is up, wherever its position is.
        arrived = shot.time <= 0;
      } else if (skills[static_cast<std::size_t>(shot.src)][static_cast<std::size_t>(shot.slot)]
                     .row->BulletPath == Trace_Line) {
        const glm::vec3 d = shot.aim - shot.pos;
        const glm::vec3 dir = engine::Normalized(glm::vec3(d.x, 0, d.z));
        // At 12 units a second a shot moves 0.4 per step. An aim 5 units away is passed on the
        // 13th step, and the arrival is noticed on the 14th, when the heading has turned round.
        shot.pos = shot.pos + dir * 12.0f * kDt;
        arrived = glm::dot(dir, shot.dir) < 0 || shot.dir == glm::vec3(0.0f) || dir == glm::vec3(0.0f);
      } else {
        // A skill without a flight path lands at the first TeamStep after it was fired, which is
        // in the next step.
        arrived = true;
      }
      if (!arrived) continue;
      // Copied because the erase below invalidates the reference.
      const Shot done = shot;
      flying.erase(flying.begin() + static_cast<std::ptrdiff_t>(i));
      const Skill& skill = skills[static_cast<std::size_t>(done.src)][static_cast<std::size_t>(done.slot)];
      if (skill.row->DamageRangeType == AttackRange_Single) {
        // The hit goes to the chosen target wherever it now stands. BeHit ignores it if the target
        // has died in the meantime.
        BeHit(done.target, done.src, skill);
      } else {
        // The area is centred on where the shooter stands at landing, not on the point the arc was
        // aimed at.
        const glm::vec3 centre = pos[static_cast<std::size_t>(done.src)];
        const float radius = skill.row->DamageRange1;
        std::vector<int> hit;
        for (int o : teams[static_cast<std::size_t>(1 - side[static_cast<std::size_t>(done.src)])]) {
          if (!Dead(o) && Distance2(centre, pos[static_cast<std::size_t>(o)]) < radius * radius)
            hit.push_back(o);
        }
        for (int o : hit) BeHit(o, done.src, skill);
      }
    }
  }

  void Act(int u) {
    const auto U = static_cast<std::size_t>(u);
    int& s = state[U];
    if (s == kDie) return;
    // Every living unit charges its skills, also while running or just hit. Subtracting 1 instead
    // of clearing delta carries the remainder over.
    for (std::size_t k = 5; k-- > 0;) {
      Skill& skill = skills[U][k];
      if (!skill.row) continue;
      skill.delta += kDt;
      if (skill.delta >= 1) {
        skill.delta -= 1;
        skill.energy += skill.row->SkillEngryAddSpeed;
      }
    }
    const int tg = target[U];
    const bool alive = tg >= 0 && !Dead(tg);
    // Moving uses up the unit's step. A runner whose target is gone falls through to the return
    // below and is set idle by the next TeamStep.
    if (s == kRunning && alive) {
      const glm::vec3 to = pos[static_cast<std::size_t>(tg)] - pos[U];
      pos[U] = pos[U] + engine::Normalized(glm::vec3(to.x, 0, to.z)) * speed[U] * kDt;
      return;
    }
    if (s == kAttacking && !alive) {
      s = kIdle;
      return;
    }
    if ((s != kIdle && s != kAttacking) || !alive) return;
    if (Distance2(pos[U], pos[static_cast<std::size_t>(tg)]) > range[U] * range[U]) return;
    // Tries the highest slot first, so a charged big skill goes before the common attack. At most
    // one skill is fired per step.
    for (int k = 5; k-- > 0;) {
      Skill& skill = skills[U][static_cast<std::size_t>(k)];
      if (!skill.row || skill.energy < skill.row->SkillEngryMax) continue;
      s = kAttacking;
      // Added before the reset below, so firing the big skill itself leaves it at zero.
      if (skills[U][4].row) skills[U][4].energy += gains[U][static_cast<std::size_t>(k)];
      skill.energy = 0;
      Shot shot{u,
                tg,
                k,
                skill.row->BulletPath == Trace_Parabola,
                pos[U],
                pos[static_cast<std::size_t>(tg)],
                glm::vec3(0.0f),
                0};
      if (skill.row->BulletPath == Trace_Line) {
        const glm::vec3 d = shot.aim - shot.pos;
        shot.dir = engine::Normalized(glm::vec3(d.x, 0, d.z));
      } else if (shot.arc) {
        const float h = skill.row->BulletSpeedOrTimeAndHeight, g = skill.row->BulletGravity;
        const glm::vec3 d = shot.aim - shot.pos;
        // With height 2 and gravity 9.8, kk is about 1.565, so the flight lasts 2 / kk = 1.28
        // seconds. The ground speed is the distance divided by that time, and the upward speed of
        // 6.26 peaks at the height of 2.
        const float kk = std::sqrt(0.5f * g / h);
        shot.dir = engine::Normalized(d) * (glm::length(d) * kk * 0.5f);
        shot.time = 2 / kk;
        shot.dir.y = std::sqrt(2 * g * h);
      }
      shots[static_cast<std::size_t>(side[U])].push_back(shot);
      return;
    }
  }

  void Run() {
    for (int step = 0; step < kSteps; ++step) {
      // Counted before anything else, so the draws of the first step see frame 1.
      ++frame;
      for (const auto& team : teams) {
        for (int u : team)
          if (state[static_cast<std::size_t>(u)] == kBeAttack) state[static_cast<std::size_t>(u)] = kIdle;
      }
      TeamStep(0);
      TeamStep(1);
      // Acting starts only after both teams have been stepped, so new shots wait for the next
      // step.
      for (const auto& team : teams) {
        for (std::size_t i = 0; i < team.size(); ++i) Act(team[i]);
      }
      // Deaths come last, so units brought to zero in this step have still acted, and two
      // opponents can fall together.
      for (int t = 0; t < 2; ++t) {
        for (int u : teams[static_cast<std::size_t>(t)]) {
          if (Dead(u) || hp[static_cast<std::size_t>(u)] > 0) continue;
          state[static_cast<std::size_t>(u)] = kDie;
          for (int o : teams[static_cast<std::size_t>(1 - t)]) {
            // Clears the index so that the idle state searches for a new enemy.
            if (target[static_cast<std::size_t>(o)] == u) target[static_cast<std::size_t>(o)] = -1;
          }
        }
      }
    }
  }
};

void BM_BattleRoom(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  Rows rows;
  Project project;
  Reference reference;
  double projectSeconds = 0, referenceSeconds = 0;
  for (auto _ : state) {
    project.Start();
    // Must come before project.Run, which changes the units this copies. Both starts stay outside
    // the timed parts.
    reference.Start(*project.driver);
    auto begin = bench::Clock::now();
    project.Run(eng);
    projectSeconds += bench::SecondsSince(begin);

    begin = bench::Clock::now();
    reference.Run();
    referenceSeconds += bench::SecondsSince(begin);

    // Units that left their team are gone from both sides' lists; compare those still in them.
    std::size_t i = 0;
    int left = 0;
    for (int t = 0; t < 2; ++t) {
      const auto& units = (t == 0 ? project.driver->Room().teamA : project.driver->Room().teamB)->getUnits();
      const auto& mine = reference.teams[static_cast<std::size_t>(t)];
      if (units.size() != mine.size())
        throw std::logic_error("team " + std::to_string(t) + " ends with " + std::to_string(units.size()) +
                               " units against " + std::to_string(mine.size()));
      // Units are paired by their place in the list, which works because erasing keeps the order
      // of those left.
      for (std::size_t k = 0; k < units.size(); ++k, ++i) {
        const float expected = reference.hp[static_cast<std::size_t>(mine[k])];
        // Compares floats exactly, so even a regrouped sum in the reference formulas can make this
        // throw.
        if (units[k]->getHp() != expected)
          throw std::logic_error("unit " + std::to_string(mine[k]) + " ends with HP " +
                                 std::to_string(units[k]->getHp()) + " against " + std::to_string(expected));
        if (t == 1) ++left;
      }
    }
    // The counters are overwritten in each iteration, so the report shows the last one. An
    // end_step of -1 means that neither side was emptied.
    state.counters["monsters_left"] = left;
    state.counters["end_step"] = project.endStep;
    state.counters["heroes_left"] = static_cast<double>(project.driver->Room().teamA->getUnits().size());
  }
  bench::SetRatio(state, projectSeconds, referenceSeconds);
}

BENCHMARK(BM_BattleRoom)->Unit(benchmark::kMillisecond);

}  // namespace
