// A fight of the hero battle: 5 heroes against 200 monsters; the heroes walk to their nearest
// monster and shoot their common attack as a Line skill object, whose hit adds a damage-over-time
// buff, for 3,000 frames of 1/30 s on a fixed seed, in the battle scene's frame order (buffs,
// units, skill objects, effects). Two runs of the same fight in the same iterations:
//   project:   the battle engine (units with their models and state machine, pooled buffs and
//              skill objects with scene objects);
//   reference: a plain struct of arrays doing the same arithmetic (target search, walk, shot
//              delay, flight, hit formula, buff ticks) with the same draws and frame times.
// Both must end with every unit's HP equal. Printed: the mean time per run and the ratio
// (project / reference, lower is better), noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "SameRunRatio.h"
#include "battle/BattleRandom.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/CAnimationManage.h"
#include "battle/CEffectGObjectManage.h"
#include "battle/CSkillBuffer.h"
#include "battle/CSkillObject.h"
#include "battle/GlobalRPG.h"
#include "core/ClientContext.h"
#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/VectorMath.h"
#include "tests/support/TableRows.h"

namespace {

// Runs one fight twice and demands the same result to the last bit. Rows installs the table rows
// and the model loader, Project plays the fight through the battle managers and records each
// frame's delta time, and Reference replays it over flat arrays with those recorded times.
// Reference takes its starting stats from Project's units and draws from the BattleRandom stage
// that Project started, so Project must start and run first in each iteration. The literals in
// Reference repeat values set in Rows and Project::Start, so a change on one side has to be made
// on the other.
constexpr int kHeroes = 5;
constexpr int kMonsters = 200;
constexpr int kFrames = 3000;
constexpr std::uint32_t kSeed = 20270101;

// The rows of the fight: a hero with a Line common attack whose hit adds a burn, a monster row.
struct Rows {
  Rows() {
    // The rows link by id: hero 1001 uses model 10001 and common attack 11, skill 11 adds buff 5,
    // and buff 5 is the burn.
    auto hero = std::make_shared<RpgHeroClientData>();
    hero->id = 1001;
    hero->model = "10001";
    hero->rpgCommonAttackID = 11;
    testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{hero});
    auto monster = std::make_shared<RpgMonsterClientData>();
    monster->id = 5001;
    monster->model = "20001";
    monster->attribute = "400|10|0|150|0|0|0|0|0|0|0|0|0|0";
    testsupport::SetTableRows(TableDefine::rpg_monster, std::vector{monster});
    auto heroModel = std::make_shared<ModelData>();
    heroModel->id = 10001;
    // Speed 3.5, attack distance 2 and delay 0.1 return as literals in Reference::Run, as do the
    // skill's energy and bullet speed further down.
    heroModel->rpgMoveSpeed = 3.5f;
    heroModel->rpgAttackDistance = 2.0f;
    heroModel->rpgCommonDelay = 0.1f;
    auto monsterModel = std::make_shared<ModelData>();
    monsterModel->id = 20001;
    monsterModel->rpgMoveSpeed = 2.0f;
    monsterModel->rpgAttackDistance = 2.0f;
    testsupport::SetTableRows(TableDefine::model, std::vector{heroModel, monsterModel});
    auto skill = std::make_shared<SkillData>();
    skill->id = 11;
    skill->SkillEngryInit = 100;
    skill->SkillEngryMax = 100;
    skill->SkillEngryAddSpeed = 200;
    skill->DamageType = SKILL_HURT_TYPE_Wuli;
    skill->Damage = 20;
    skill->DamageRate = 100;
    skill->BulletPath = Trace_Line;
    skill->BulletSpeedOrTimeAndHeight = 10;
    skill->BuffID1 = 5;
    testsupport::SetTableRows(TableDefine::skill, std::vector{skill});
    auto burn = std::make_shared<SkillBuffData>();
    burn->BuffId = 5;
    burn->BuffType = SKILL_BUFFER_ContinueHURT;
    burn->TotalTime = 2;
    burn->IntervalTime = 0.5f;
    burn->FormulaType = 2;
    burn->AttributeType = 1;
    burn->BufferValue1 = 0.1f;
    burn->BufferValue2 = 5;
    burn->ValueType = SKILL_HURT_TYPE_TRUE;
    testsupport::SetTableRows(TableDefine::skill_buff_data, std::vector{burn});
    // Answers one key with "1" and any other key with an empty string.
    GlobalRPG::rpgConstantConfigParam() = [](const std::string& key) {
      return key == "hero_rpg_skill_unlock_1" ? std::string("1") : std::string();
    };
    // Models arrive at once: every clip a unit plays, the attack and hit clips over within a frame.
    GlobalRPG::LoadResCallBack() = [](int, const std::string&, const RPGGameobjectCallBack& done) {
      auto model = engine::GameObject::Create("model");
      model->AddComponent<engine::Animation>()->AddClips(
          "stand:1:Loop;run:1:Loop;attack_01:0.01;hit:0.01;die:1:ClampForever;xuanyun:1:Loop");
      model->AddComponent<CAnimationManage>();
      if (done) done(model);
    };
  }
};

// Heroes stand in a line at x = 0, 1.5 apart; monsters fill 10 rows of 20 from x = 6 and z = -4.
// For example i = 30 is monster 25, which lands at x = 6 + 5 = 11 and z = 1 - 4 = -3.
glm::vec3 Place(int i) {
  if (i < kHeroes) return {0.0f, 0.0f, static_cast<float>(i) * 1.5f};
  const int m = i - kHeroes;
  return {6.0f + static_cast<float>(m % 20), 0.0f, static_cast<float>(m / 20) - 4.0f};
}

// Squared distance on the x-z plane, height ignored. It is enough for finding the nearest unit;
// callers that compare with a range take the root themselves.
float GroundDistance2(glm::vec3 a, glm::vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

// ---- the project ----

struct Project {
  std::vector<CAIBasePlayer*> units;
  std::vector<float> deltas;  // the frame times, for the reference

  // Clears the managers before asking for new units, so that nothing from the previous iteration's
  // fight carries over. The units are held as raw pointers and are read again after the run,
  // including those that died.
  void Start() {
    CAIFcatoryManage::ClearFcatoryManage();
    CSkillBufferManage::ClearAllBufferInfo();
    CSkilldObjectManage::ClearAllSkillObject();
    units.clear();
    for (int i = 0; i < kHeroes + kMonsters; ++i) {
      const bool hero = i < kHeroes;
      CAIBasePlayer* unit = CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero);
      unit->InitAIPlayer(i, hero ? 1001 : 5001, 1, 1, 1, hero ? CAIType_Hero : CAIType_Monster, Place(i),
                         hero ? 0 : 1, true, "", false);
      unit->m_skillBufferList.clear();
      if (hero) {
        unit->m_maxHp = 1000;
        unit->SetCurrentHp(1000);
        unit->PhysicAttack = 60;
        unit->m_initPhysicDefend = 100;
        // Crit, dodge and hit rating are zeroed because Reference has 0.0f written in their places
        // in Damage and Hit.
        unit->m_initPhysicCrit = unit->m_initMagicCrit = unit->m_initSuckHP = 0;
        unit->m_shanbi = unit->m_minzhong = 0;
      }
      units.push_back(unit);
    }
    // Restarting the stage with the same seed makes each iteration the same fight.
    // Reference::Start does not seed again.
    BattleRandom::StartStage(kSeed);
    deltas.clear();
  }

  void Run(engine::Engine& eng) {
    for (int frame = 0; frame < kFrames; ++frame) {
      eng.Advance(1.0 / 30.0);
      // Records the float the engine really used, since a separately computed 1/30 could round
      // differently and break the exact HP comparison.
      deltas.push_back(engine::Time::deltaTime());
      CSkillBufferManage::OnUpdate();
      CAIFcatoryManage::OnFrame();
      CSkilldObjectManage::OnUpdate();
      CEffectGObjectManage::OnUpdate();
    }
  }
};

// ---- the reference ----

struct Reference {
  // total is the time left and interval the time to the next tick. An expired buff is only marked
  // removed and leaves the list on the next pass.
  struct Buff {
    int unit;
    float total, interval;
    bool removed;
  };
  struct Shot {
    int owner, target;
    glm::vec3 pos, targetPos, init;
    bool arrived;
  };
  enum State { kIdle, kRun, kAttack };

  // Units.
  std::vector<glm::vec3> pos;
  std::vector<float> hp, attack, defend, energy, delay;
  std::vector<int> camp, target, state, buffs;
  std::vector<uint8_t> alive, ready, fired;
  std::vector<Buff> buffList;
  std::vector<Shot> shots;
  int frameNumber = 0;
  int campLeft = kMonsters;

  // Called after the project's fight has ended, so it may read only stats that the fight leaves
  // alone: the maximum HP and not the current one.
  void Start(const std::vector<CAIBasePlayer*>& units) {
    const std::size_t n = units.size();
    pos.assign(n, glm::vec3(0.0f));
    hp.assign(n, 0);
    attack.assign(n, 0);
    defend.assign(n, 0);
    energy.assign(n, 100);
    delay.assign(n, 0.3f);
    camp.assign(n, 0);
    target.assign(n, -1);
    state.assign(n, kIdle);
    buffs.assign(n, 0);
    alive.assign(n, 1);
    ready.assign(n, 0);
    fired.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      pos[i] = Place(static_cast<int>(i));
      hp[i] = units[i]->m_maxHp;
      attack[i] = units[i]->PhysicAttack;
      defend[i] = units[i]->m_initPhysicDefend;
      camp[i] = units[i]->m_AIBaseCamp;
    }
    buffList.clear();
    shots.clear();
    frameNumber = 0;
    campLeft = kMonsters;
  }

  int Nearest(std::size_t self) const {
    float best = CAIFcatoryManage::kNothingFound;
    int chosen = -1;
    for (std::size_t j = 0; j < pos.size(); ++j) {
      if (!alive[j] || camp[j] == camp[self]) continue;
      const float d = GroundDistance2(pos[self], pos[j]);
      // With a strict comparison the lower index wins a tie. The result is -1 when no living enemy
      // is closer than the starting limit.
      if (d < best) {
        best = d;
        chosen = static_cast<int>(j);
      }
    }
    return chosen;
  }

  void Damage(int unit, float hurt, bool withDefence) {
    // Returns before the draw below, so a dead target or a zero hurt uses no crit roll.
    if (!alive[static_cast<std::size_t>(unit)] || hurt == 0) return;
    const auto u = static_cast<std::size_t>(unit);
    float crit = 1;
    if (withDefence) {
      const float d = defend[u];
      // Defence 100 leaves the hurt as it is; 150 divides it by (150 - 100) * 0.004 + 1 = 1.2, so
      // 60 becomes 50. The neutral terms and the order of operations are kept because the final HP
      // is compared exactly and another order could round differently.
      hurt = 1.0f * hurt / (((d + 0.0f) * std::max(25, 100) / 100 - 100) * 0.004f + 1);
      crit = 0.0f * 200 / (0.0f + 700) * 200 / (d + 200 + 0.0f);
    }
    const int draw = BattleRandom::Draw(BattleRoll::Crit, frameNumber);
    // crit is a percentage. It is 0 for hits with defence, while burn ticks keep the 1 set above,
    // so a draw below one hundredth of kDrawCount doubles a tick.
    if (static_cast<float>(draw) < crit * 0.01f * BattleRandom::kDrawCount) hurt *= 2;
    hp[u] = hp[u] - (hurt - 0.0f);
    if (hp[u] <= 0) {
      hp[u] = 0;
      alive[u] = 0;
      --campLeft;
    }
  }

  void Hit(int unit, int owner) {
    const auto u = static_cast<std::size_t>(unit);
    const float x = 0.0f;  // no dodge against no hit rating
    const float chance = 100.0f - 50.0f * x / (x + 120.0f);
    // Roll 0 is the plain attack and roll 1 the skill's own damage with its burn. Each has its own
    // dodge check, and with x = 0 the chance is the full 100.
    for (int roll = 0; roll < 2; ++roll) {
      const int draw = BattleRandom::Draw(BattleRoll::Dodge, static_cast<int>(frameNumber / 1.5));
      if (static_cast<float>(draw) > chance * 0.01f * BattleRandom::kDrawCount) continue;
      if (roll == 0) {
        Damage(unit, (1 + 0.0f) * (attack[static_cast<std::size_t>(owner)] + 0.0f), true);
      } else {
        // The burn is added before the skill damage and without asking whether the unit still
        // lives, so a unit killed by roll 0 still takes a buff slot.
        if (buffs[u] < CAIBasePlayer::m_maxBuffCount) {
          ++buffs[u];
          buffList.push_back({unit, 2, 0.5f, false});
        }
        Damage(unit, 100.0f * (0.0f + 100) / 10000 * 20.0f, true);
      }
    }
  }

  void Run(const std::vector<float>& deltas) {
    for (int frame = 0; frame < kFrames; ++frame) {
      const float dt = deltas[static_cast<std::size_t>(frame)];
      // Buffs, newest first.
      for (std::size_t b = buffList.size(); b-- > 0;) {
        Buff& buff = buffList[b];
        if (buff.removed) {
          // The slot is freed here, one pass after expiry, so an expired buff still counts towards
          // the limit until then.
          --buffs[static_cast<std::size_t>(buff.unit)];
          buffList.erase(buffList.begin() + static_cast<std::ptrdiff_t>(b));
          continue;
        }
        buff.total -= dt;
        if (buff.total < 0) {
          buff.removed = true;
          continue;
        }
        buff.interval -= dt;
        if (buff.interval <= 0) {
          const float base = 10;  // the monster's physical attack
          // A tick is 10 * 0.1 + 5 = 6 and skips defence. The interval is then set back to 0.5,
          // which drops any overshoot.
          Damage(buff.unit, base * 0.1f + 5.0f, false);
          buff.interval = 0.5f;
        }
      }
      // Raised between buffs and units, so burn ticks draw with the previous frame's number while
      // shots that land later in this pass use the new one.
      ++frameNumber;
      // Units: the heroes act; the monsters only choose a target.
      for (std::size_t i = 0; i < pos.size(); ++i) {
        if (!alive[i]) continue;
        // A target is kept until it dies, even if another enemy comes closer.
        if (target[i] < 0 || !alive[static_cast<std::size_t>(target[i])]) target[i] = Nearest(i);
        if (camp[i] != 0) continue;
        const int t = target[i];
        const glm::vec3 at = t >= 0 ? pos[static_cast<std::size_t>(t)] : glm::vec3(0.0f);
        if (state[i] == kIdle) {
          if (t >= 0 && ready[i]) {
            const float distance = std::sqrt(GroundDistance2(pos[i], at));
            if (2.0f > distance) {
              state[i] = kAttack;
              fired[i] = 0;
              delay[i] = 0.1f;
            } else {
              state[i] = kRun;
            }
          }
        } else if (state[i] == kRun) {
          if (t < 0) {
            state[i] = kIdle;
          } else {
            const glm::vec3 dir = engine::Normalized(at - pos[i]);
            pos[i] = pos[i] + dir * 3.5f * dt;
            // A hero walks on to 1.6, inside the attack range of 2, so that the idle state's range
            // test then passes.
            if (std::sqrt(GroundDistance2(pos[i], at)) < 0.8f * 2.0f) state[i] = kIdle;
          }
        } else {
          if (delay[i] > -0.00001f) {
            delay[i] -= dt;
            // The small tolerance absorbs rounding: three frames of 1/30 s take 0.1 down to about
            // zero, and the shot leaves on the third and not the fourth.
            if (delay[i] <= 0.00001f) {
              delay[i] = -1;
              if (t >= 0) {
                glm::vec3 d = at - pos[i];
                d.y = 0;
                shots.push_back({static_cast<int>(i), t, pos[i], at, engine::Normalized(d), false});
              }
              fired[i] = 1;
              ready[i] = 0;
              energy[i] = 0;
            }
          }
          if (fired[i]) {
            state[i] = kIdle;
            fired[i] = 0;
            delay[i] = 0.1f;
          }
        }
        // Energy refills in every state, the firing frame included, at 200 per second, so a spent
        // attack is ready again after about half a second.
        energy[i] += 200.0f * dt;
        if (energy[i] >= 100) {
          energy[i] = 100;
          ready[i] = 1;
        }
      }
      // Shots, newest first; an arrived one is dropped at the next pass.
      for (std::size_t s = shots.size(); s-- > 0;) {
        Shot& shot = shots[s];
        if (shot.arrived) {
          shots.erase(shots.begin() + static_cast<std::ptrdiff_t>(s));
          continue;
        }
        shot.targetPos = pos[static_cast<std::size_t>(shot.target)];
        glm::vec3 d = shot.targetPos - shot.pos;
        d.y = 0;
        const glm::vec3 dir = engine::Normalized(d);
        shot.pos = shot.pos + dir * 10.0f * dt;
        // A shot lands once the direction to its target has turned against its launch direction,
        // that is, after passing it. At 1/3 per frame, a target 1.5 away is passed on the fifth
        // step and hit on the sixth. A zero direction counts as arrival too.
        if (glm::dot(dir, shot.init) < 0 || shot.init == glm::vec3(0.0f) || dir == glm::vec3(0.0f)) {
          shot.arrived = true;
          Hit(shot.target, shot.owner);
        }
      }
    }
  }
};

void BM_BattleFight(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  Rows rows;
  Project project;
  Reference reference;
  double projectSeconds = 0, referenceSeconds = 0;
  for (auto _ : state) {
    project.Start();
    auto begin = bench::Clock::now();
    project.Run(eng);
    projectSeconds += bench::SecondsSince(begin);

    reference.Start(project.units);
    begin = bench::Clock::now();
    reference.Run(project.deltas);
    referenceSeconds += bench::SecondsSince(begin);

    for (std::size_t i = 0; i < project.units.size(); ++i) {
      // Compared without a tolerance, so any difference in rounding, draws or order that changes
      // an HP stops the benchmark.
      if (project.units[i]->CurrentHp() != reference.hp[i])
        throw std::logic_error("unit " + std::to_string(i) + " ends with HP " +
                               std::to_string(project.units[i]->CurrentHp()) + " against " +
                               std::to_string(reference.hp[i]));
    }
    benchmark::DoNotOptimize(reference.campLeft);
    state.counters["monsters_left"] = reference.campLeft;
  }
  bench::SetRatio(state, projectSeconds, referenceSeconds);
}

BENCHMARK(BM_BattleFight)->Unit(benchmark::kMillisecond);

}  // namespace
