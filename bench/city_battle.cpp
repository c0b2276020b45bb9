// A city-area battle: both camps bring armies of corps types 1 to 7, each shown as 4 corps of 12
// figures, archers and catapults shooting bullets, stepped at 1/30 s on the virtual clock in the
// city battle scene's order until the end is reported. Two runs in the same iterations:
//   project:   the corps battle (manager, pooled corps, figures, heroes and bullets with their
//              scene objects, models and clips);
//   reference: a plain struct of arrays of figures doing the same kinds of work each frame
//              (slot following, approach, strike timers, ballistic arcs, the death budget).
// Both must lose the same figures per camp (the replay's budget); the reference runs its own
// number of frames to spend it. Printed: the mean time per frame of each and the ratio
// (project / reference, lower is better), noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "battle/BattleRandom.h"
#include "battle/CEffectGObjectManage.h"
#include "battle/GlobalRPG.h"
#include "citybattle/CBaseAiCorps.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/CSoldierAnimation.h"
#include "citybattle/CityBattleReplayManager.h"
#include "citybattle/CorpsBullet.h"
#include "citybattle/CorpsHero.h"
#include "core/ClientContext.h"
#include "data/SoldierTables.h"
#include "net/proto/fight.pb.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "tests/support/CorpsRows.h"
#include "tests/support/TableRows.h"

namespace {

// Scene numbers corps from this count: 7 types of 4 corps make the 28 slots and 28 places of each
// camp.
constexpr int kTypes = 7;
constexpr int kFormation = 200;
// A cap of 18,000 frames, 600 s at 1/30 s a frame, for both runs, so that a fight which never ends
// still leaves the loop.
constexpr int kMaxFrames = 30 * 600;

// Each type adds one army of 480 to both camps and one step per role, all in round 1. Types 1 to 4
// aim at their own type, while 5 to 7 aim at army 10: type 6 gives army 60 the target 10.
fight::FightReplayLog Log() {
  fight::FightReplayLog log;
  log.set_result(fight::VICTORY);
  for (int type = 1; type <= kTypes; ++type) {
    for (auto* member : {log.mutable_attacker(), log.mutable_defender()}) {
      auto* army = member->add_armyunit();
      army->set_armyid(type * 10);
      army->set_armynum(480);
    }
    for (const auto role : {fight::ATTACKER, fight::DEFENDER}) {
      auto* step = log.add_steps();
      step->set_role(role);
      step->set_armyid(type * 10);
      step->set_targetarmyid((type <= 4 ? type : 1) * 10);
      step->set_killed(role == fight::ATTACKER ? 300 : 200);
      step->set_round(1);
    }
  }
  return log;
}

// Fills the tables and installs the callbacks that the corps battle reads, so it must exist before
// Run. The finish callback holds this pointer, so the scene must stay in place for as long as a
// fight can report.
struct Scene {
  Scene() {
    std::vector<std::shared_ptr<SoldierClientData>> rows;
    for (int type = 1; type <= 8; ++type) rows.push_back(testsupport::SoldierRow(type));
    testsupport::SetTableRows(TableDefine::soldier_client, rows);
    auto formation = std::make_shared<FormationClient>();
    formation->id = kFormation;
    // The text pairs a slot number with a corps type, "0|1,1|1,2|1,3|1,4|2" and so on up to
    // "27|7". The slot numbers run over the same 0 to 27 as the places made below.
    std::string slots;
    for (int type = 1; type <= kTypes; ++type)
      for (int j = 0; j < 4; ++j)
        slots += (slots.empty() ? "" : ",") + std::to_string((type - 1) * 4 + j) + "|" + std::to_string(type);
    formation->position_info = slots;
    testsupport::SetTableRows(TableDefine::formation_client, std::vector{formation});
    // Answers each load at once, inside the call, with a bare object instead of a packaged asset:
    // type 1 is a formation, type 0 a figure's model, anything else an effect.
    GlobalRPG::LoadResCallBack() = [](int type, const std::string&, const RPGGameobjectCallBack& done) {
      if (!done) return;
      if (type == 1) {
        auto root = engine::GameObject::Create("formation");
        // Twelve slots, three abreast and four deep, centred on x and reaching back along z: slot
        // 7 stands at (0, 0, -2).
        for (int i = 0; i < 12; ++i) {
          auto slot = engine::GameObject::Create("slot");
          slot->transform().SetParent(&root->transform(), false);
          slot->transform().SetLocalPosition(
              glm::vec3(static_cast<float>(i % 3 - 1), 0.0f, static_cast<float>(-(i / 3))));
        }
        done(root);
      } else if (type == 0) {
        auto model = engine::GameObject::Create("model");
        // The clips have names, lengths and wrap modes only, which gives the figures something to
        // play without animation data.
        model->AddComponent<engine::Animation>()->AddClips(
            "stand:1:Loop;run:1:Loop;attack_01:0.4;die_02:1:ClampForever;shengli:1:Loop;fail:1:Loop");
        done(model);
      } else {
        done(engine::GameObject::Create("effect"));
      }
    };
    GlobalRPG::cityBattleFinished() = [this](CORP_ATTACETYPE, const std::array<int, 2>&) { ++reports; };
    // Two columns of 14 places for each camp, mirrored about x = 0: place 5 is at (-17, 0, 6) for
    // one and (17, 0, 6) for the other.
    for (int i = 0; i < 28; ++i) {
      formation1.push_back(
          Place(glm::vec3(-14.0f - static_cast<float>(i % 2) * 3, 0, static_cast<float>(i / 2) * 3)));
      formation2.push_back(
          Place(glm::vec3(14.0f + static_cast<float>(i % 2) * 3, 0, static_cast<float>(i / 2) * 3)));
    }
  }
  static engine::Ref<engine::Transform> Place(glm::vec3 at) {
    auto object = engine::GameObject::Create("place");
    object->transform().SetPosition(at);
    return engine::Ref<engine::Transform>(&object->transform());
  }

  // One fight to the report; the figures each camp lost, the budget, and the frame times.
  std::array<int, 2> Run(engine::Engine& eng, std::array<int, 2>& budget, std::vector<float>& deltas) {
    // The same stage value for every fight, so that iterations start alike.
    BattleRandom::StartStage(99);
    reports = 0;
    CityBattleReplayManager::PlayReport(Log());
    // Cleared again because the loop below runs only while this is zero: a report raised during
    // PlayReport would otherwise end the fight before its first frame.
    reports = 0;
    CBaseAiCorpsManage::InitAllCorpsTypes(formation1, formation2, {}, kFormation, kFormation, {}, {});
    CBaseAiCorpsManage::CountTotalSoldierCount();
    CBaseAiCorpsManage::SetAIAttack();
    // Copied only after the corps are set up, counted and sent to attack; the caller hands this
    // copy to the reference as its budget.
    budget = CBaseAiCorpsManage::S().m_maxDieTotalSoldiers;
    deltas.clear();
    for (int frame = 0; frame < kMaxFrames && reports == 0; ++frame) {
      // The clock moves first, so the managers below and the recorded delta all see this frame's
      // time.
      eng.Advance(1.0 / 30.0);
      deltas.push_back(engine::Time::deltaTime());
      CBaseAiCorpsManage::OnFrame();
      CSoldierAnimationManage::OnFrame();
      CorpsHeroManage::OnFrameMove();
      CorpsBulletManage::OnFrameMove();
      CEffectGObjectManage::OnUpdate();
    }
    std::array<int, 2> lost{};
    auto seek = CBaseAiCorpsManage::S().m_baseAiCorpsPool.GetBusyListSeek();
    // Losses are summed from the corps still in the pool's busy list, as the figures shown at most
    // less those shown now.
    while (auto* e = seek.GetNextElement())
      lost[static_cast<size_t>(e->baseElement.m_campID)] +=
          e->baseElement.m_showSoldierMax - e->baseElement.m_showSoldierNum;
    return lost;
  }

  std::vector<engine::Ref<engine::Transform>> formation1, formation2;
  int reports = 0;
};

// ---- the reference ----

struct Reference {
  // A shot keeps the index of its target, not a place, so it strikes that figure wherever it has
  // moved to.
  struct Shot {
    glm::vec3 pos, vel;
    float time;
    int target;
  };
  // Parallel arrays: one index is the same figure in each of them, and Start must push to all of
  // them together. A target of -1 means none.
  std::vector<glm::vec3> pos, slot;
  std::vector<float> interval, range, hitDelay;
  std::vector<int> camp, type, hp, target;
  std::vector<uint8_t> alive, striking;
  std::vector<Shot> shots;
  // Indexed by camp. A pace of 0 kills at no hit points, 1 holds deaths back, 2 kills at any hit.
  std::array<int, 2> budget{}, lost{}, pace{};

  // Resets everything, then places 2 x 7 x 48 = 672 figures, 48 being 4 corps of 12. Camp 1, type
  // 2, figure 25 starts at x = 14 + 1 and z = 6 + 2.
  void Start(const std::array<int, 2>& deaths) {
    pos.clear(), slot.clear(), interval.clear(), range.clear(), hitDelay.clear();
    camp.clear(), type.clear(), hp.clear(), target.clear(), alive.clear(), striking.clear(), shots.clear();
    budget = deaths;
    lost = {0, 0};
    pace = {0, 0};
    for (int c = 0; c < 2; ++c)
      for (int t = 1; t <= kTypes; ++t)
        for (int i = 0; i < 48; ++i) {
          const glm::vec3 at((c == 0 ? -14.0f : 14.0f) + static_cast<float>(i % 3), 0,
                             static_cast<float>(t * 3 + i / 12));
          pos.push_back(at);
          slot.push_back(at);
          interval.push_back(0);
          range.push_back(t == 3 ? 6.0f : t == 4 ? 8.0f : 1.0f);
          hitDelay.push_back(0);
          camp.push_back(c);
          type.push_back(t);
          hp.push_back(t == 4 ? 32 : t >= 5 ? 80 : 16);
          target.push_back(-1);
          alive.push_back(1);
          striking.push_back(0);
        }
  }

  // Scans all living enemies and returns -1 when there are none. Depth counts a fifth, since 0.04
  // is 0.2 squared: an enemy 10 away in z (weighted 2) is chosen before one 3 away in x.
  int Nearest(std::size_t self) const {
    float best = 1e30f;
    int chosen = -1;
    for (std::size_t j = 0; j < pos.size(); ++j) {
      if (!alive[j] || camp[j] == camp[self]) continue;
      const glm::vec3 d = pos[j] - pos[self];
      const float d2 = d.x * d.x + 0.04f * d.z * d.z;
      if (d2 < best) best = d2, chosen = static_cast<int>(j);
    }
    return chosen;
  }

  // Deaths as the project paces them: a camp ahead in its share hurries (every hit kills), a
  // camp about to finish first holds its last deaths.
  void Hit(int figure, int hit) {
    const auto f = static_cast<std::size_t>(figure);
    // Shots can land after their target has died; these must not count a second loss.
    if (!alive[f]) return;
    // Integer arithmetic: a hit of 1 takes 1 + 3 / 10 = 1 point, so 16 points last 16 hits.
    hp[f] -= hit + hit * 3 / 10;
    const auto c = static_cast<std::size_t>(camp[f]);
    const bool dies = pace[c] == 2 || (hp[f] < 1 && pace[c] != 1);
    // A held figure stays alive with its points at or below zero, and falls to the first hit after
    // the hold is lifted.
    if (!dies || lost[c] >= budget[c]) return;
    alive[f] = 0;
    ++lost[c];
    const int r0 = budget[0] - lost[0];
    const int r1 = budget[1] - lost[1];
    // The share of the deaths still to come. With budgets of 100 and losses of 10 and 20, 0.9 +
    // 0.05 > 0.8, so camp 0 hurries; at 26 and 20, 0.79 is below 0.8 and camp 1 hurries instead.
    const float s0 = static_cast<float>(r0) / static_cast<float>(budget[0]);
    const float s1 = static_cast<float>(r1) / static_cast<float>(budget[1]);
    // The first camp to spend its budget settles both: the other's remaining losses are booked
    // without marking figures dead, and Done turns true.
    if (r0 == 0 || r1 == 0)
      lost = budget, pace = {0, 0};
    else if (r0 <= 2 && r1 >= 3)
      pace = {1, 0};
    else if (r0 >= 3 && r1 <= 2)
      pace = {0, 1};
    else if (s0 + 0.05f > s1)
      pace = {2, 0};
    else
      pace = {0, 2};
  }

  bool Done() const { return lost == budget; }

  // Frames of dt until the budget is spent and 3 s more (as the project waits for its report);
  // the number of frames run.
  int Run(float dt) {
    int frames = 0;
    // -1 while the fight is on, then a countdown from 90 frames, 3 s at 1/30 s; reaching 0 ends
    // the loop after that frame's work.
    int after = -1;
    for (; frames < kMaxFrames && after != 0; ++frames) {
      if (after > 0) --after;
      if (after < 0 && Done()) after = 90;
      for (std::size_t i = 0; i < pos.size(); ++i) {
        if (!alive[i]) continue;
        // The slot advances 2 units a second towards the middle and stops within 2 of it.
        slot[i].x += (camp[i] == 0 ? 1.0f : -1.0f) * 2 * dt * (std::abs(slot[i].x) > 2 ? 1.0f : 0.0f);
        if (target[i] < 0 || !alive[static_cast<std::size_t>(target[i])]) target[i] = Nearest(i);
        if (target[i] < 0) continue;
        const glm::vec3 aim = pos[static_cast<std::size_t>(target[i])];
        const glm::vec3 d = aim - pos[i];
        // Uses the same weighting as Nearest. Passing this test also means that d is not zero in x
        // and z, which the normalize below relies on.
        if (std::sqrt(d.x * d.x + 0.04f * d.z * d.z) > range[i]) {
          // Closes a part of the gap to the slot, 2.5 / 30 or about a twelfth per frame; the cap
          // at 1 prevents overshooting on a long frame.
          pos[i] += glm::mix(pos[i], slot[i], std::min(dt * 2.5f, 1.0f)) - pos[i];
          pos[i] += glm::normalize(glm::vec3(d.x, 0, d.z)) * 2.0f * dt;
          continue;
        }
        // A strike waits out its interval, then a 0.2 s wind-up, then lands and waits 0.7 s. Each
        // stage ends the figure's turn, and the timers stand still while it is out of range.
        if (!striking[i]) {
          interval[i] -= dt;
          if (interval[i] < 0) striking[i] = 1, hitDelay[i] = 0.2f;
          continue;
        }
        hitDelay[i] -= dt;
        if (hitDelay[i] >= 0) continue;
        striking[i] = 0;
        interval[i] = 0.7f;
        if (type[i] == 3 || type[i] == 4) {
          const float h = type[i] == 3 ? 1.0f : 8.0f;
          const float g = type[i] == 3 ? 13.0f : 23.0f;
          const BallisticLaunch launch = LaunchTowards(d, g, h);
          shots.push_back({pos[i], launch.velocity, launch.time, target[i]});
        } else {
          Hit(target[i], 1);
        }
      }
      for (std::size_t s = 0; s < shots.size();) {
        Shot& shot = shots[s];
        shot.vel.y -= dt * 13;
        shot.time -= dt;
        shot.pos += shot.vel * dt;
        if (shot.time < 0 || (shot.vel.y <= 0 && shot.pos.y <= 0.2f)) {
          Hit(shot.target, 1);
          // The last shot fills the gap and s stays put, so the moved shot is still stepped this
          // frame.
          shots[s] = shots.back();
          shots.pop_back();
        } else {
          ++s;
        }
      }
    }
    return frames;
  }
};

void BM_CityBattle(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  Scene scene;
  Reference reference;
  std::array<int, 2> budget{};
  std::vector<float> deltas;
  double project = 0;
  double plain = 0;
  int referenceFrames = 0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    const std::array<int, 2> lost = scene.Run(eng, budget, deltas);
    project += bench::SecondsSince(start);
    start = bench::Clock::now();
    // Must follow the project's run, which fills the budget and the frame delta used here.
    reference.Start(budget);
    referenceFrames = reference.Run(deltas.front());
    plain += bench::SecondsSince(start);
    // Zero reports means the frame cap was reached; a time is only worth comparing when both sides
    // did the whole budget.
    if (scene.reports != 1 || lost != budget || reference.lost != budget)
      throw std::runtime_error("the two runs lost different figures: reports " +
                               std::to_string(scene.reports) + ", budget " + std::to_string(budget[0]) + "/" +
                               std::to_string(budget[1]) + ", project " + std::to_string(lost[0]) + "/" +
                               std::to_string(lost[1]) + ", reference " + std::to_string(reference.lost[0]) +
                               "/" + std::to_string(reference.lost[1]));
  }
  // The two fights take different numbers of frames: the ratio is of the time per frame.
  state.counters["frames"] = static_cast<double>(deltas.size());
  state.counters["reference_frames"] = referenceFrames;
  // Run clears deltas at each fight, so both frame counts are those of the last iteration.
  bench::SetRatio(state, project / static_cast<double>(deltas.size()), plain / referenceFrames);
}
BENCHMARK(BM_CityBattle)->Unit(benchmark::kMillisecond);

}  // namespace
