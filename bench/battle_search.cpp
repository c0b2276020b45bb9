// The target searches of a hero battle: 5 heroes against 300 monsters; each frame every unit
// looks for its nearest enemy and one search each around a point, in a cone and in a rectangle
// runs, for 300 frames. Two runs of the same work in the same iterations:
//   project:   the units of the unit registry (CAIFcatoryManage) with their scene objects;
//   reference: a plain struct of arrays (x, z, camp, alive) with the same passes.
// Both must find the same units. Printed: the mean time per run and the ratio (project /
// reference, lower is better), noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "SameRunRatio.h"
#include "battle/CAIFcatoryManage.h"
#include "core/ClientContext.h"
#include "platform/engine/Engine.h"

namespace {

constexpr int kHeroes = 5;
constexpr int kMonsters = 300;
constexpr int kFrames = 300;

glm::vec3 Place(int i) {
  if (i < kHeroes) return {static_cast<float>(i) * 1.5f, 0.0f, 0.0f};
  const int m = i - kHeroes;
  return {static_cast<float>(m % 20) * 2.0f - 20.0f, 0.0f, 6.0f + static_cast<float>(m / 20) * 2.0f};
}

struct Plain {
  std::vector<float> x, z;
  std::vector<int> camp;
  std::vector<uint8_t> alive;
  std::vector<int> found;

  static float D2(float ax, float az, float bx, float bz) {
    const float dx = ax - bx, dz = az - bz;
    return dx * dx + dz * dz;
  }
  // Index of the nearest unit of another camp, -1 when none.
  int Nearest(std::size_t self) const {
    float best = 3.4028235e38f;
    int chosen = -1;
    for (std::size_t j = 0; j < x.size(); ++j) {
      if (!alive[j] || camp[j] == camp[self]) continue;
      const float d = D2(x[self], z[self], x[j], z[j]);
      if (d < best) {
        best = d;
        chosen = static_cast<int>(j);
      }
    }
    return chosen;
  }
  void Around(int searcher, float px, float pz, float distance) {
    found.clear();
    const float limit = distance * distance;
    for (std::size_t j = 0; j < x.size(); ++j)
      if (alive[j] && camp[j] != searcher && D2(px, pz, x[j], z[j]) < limit)
        found.push_back(static_cast<int>(j));
  }
  void Cone(int searcher, float px, float pz, float dx, float dz, float distance, float angle) {
    found.clear();
    const float reach = distance * distance, minCos = std::cos(angle * 0.5f);
    for (std::size_t j = 0; j < x.size(); ++j) {
      if (!alive[j] || camp[j] == searcher) continue;
      const float r2 = D2(px, pz, x[j], z[j]);
      if (!(r2 < reach)) continue;
      const float r = std::sqrt(r2);
      const float c = r > 1e-5f ? (dx * (x[j] - px) + dz * (z[j] - pz)) / r : 0.0f;
      if (c >= minCos) found.push_back(static_cast<int>(j));
    }
  }
  void Rect(int searcher, float px, float pz, float dx, float dz, float distance, float width) {
    found.clear();
    for (std::size_t j = 0; j < x.size(); ++j) {
      if (!alive[j] || camp[j] == searcher) continue;
      const float r2 = D2(px, pz, x[j], z[j]);
      const float r = std::sqrt(r2);
      const float c = r > 1e-5f ? (dx * (x[j] - px) + dz * (z[j] - pz)) / r : 0.0f;
      if (c < 0) continue;
      const float along = c * r;
      if (!(along < distance)) continue;
      if (std::sqrt(std::max(0.0f, r2 - along * along)) < width * 0.5f) found.push_back(static_cast<int>(j));
    }
  }
};

void BM_BattleSearches(benchmark::State& state) {
  ClientContext context;
  engine::Engine eng;
  std::vector<CAIBasePlayer*> units;
  Plain plain;
  for (int i = 0; i < kHeroes + kMonsters; ++i) {
    const bool hero = i < kHeroes;
    CAIBasePlayer* unit = CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero);
    unit->InitAIPlayer(i, 0, 1, 1, 1, hero ? CAIType_Hero : CAIType_Monster, Place(i), hero ? 0 : 1, true, "",
                       false);
    units.push_back(unit);
    plain.x.push_back(Place(i).x);
    plain.z.push_back(Place(i).z);
    plain.camp.push_back(hero ? 0 : 1);
    plain.alive.push_back(1);
  }
  const glm::vec3 from(3, 0, 0), toward(3, 0, 10);
  const float dirLength = std::sqrt(100.0f);
  double projectSeconds = 0, referenceSeconds = 0;
  int64_t projectHits = 0, referenceHits = 0;
  for (auto _ : state) {
    auto begin = bench::Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
      for (CAIBasePlayer* unit : units) {
        CAIBasePlayer* target = nullptr;
        CAIFcatoryManage::SearchNearestEnemy(*unit, target, false, false);
        projectHits += target ? target->m_aiPosId : -1;
      }
      CAIFcatoryManage::SearchPostionAroundEnemys(0, from, 8, false, false);
      projectHits += static_cast<int64_t>(CAIFcatoryManage::m_searchResultPlayers().size());
      CAIFcatoryManage::SearchPostionSectorEnemys(0, from, toward, 12, 1.0f, false, false);
      projectHits += static_cast<int64_t>(CAIFcatoryManage::m_searchResultPlayers().size());
      CAIFcatoryManage::SearchPositionRectEnemys(0, from, toward, 14, 6, false, false);
      projectHits += static_cast<int64_t>(CAIFcatoryManage::m_searchResultPlayers().size());
    }
    projectSeconds += bench::SecondsSince(begin);

    begin = bench::Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
      for (std::size_t i = 0; i < plain.x.size(); ++i) referenceHits += plain.Nearest(i);
      plain.Around(0, from.x, from.z, 8);
      referenceHits += static_cast<int64_t>(plain.found.size());
      plain.Cone(0, from.x, from.z, 0, 10 / dirLength, 12, 1.0f);
      referenceHits += static_cast<int64_t>(plain.found.size());
      plain.Rect(0, from.x, from.z, 0, 10 / dirLength, 14, 6);
      referenceHits += static_cast<int64_t>(plain.found.size());
    }
    referenceSeconds += bench::SecondsSince(begin);
  }
  if (projectHits != referenceHits) throw std::logic_error("the two searches found different units");
  benchmark::DoNotOptimize(projectHits);
  bench::SetRatio(state, projectSeconds, referenceSeconds);
}

BENCHMARK(BM_BattleSearches)->Unit(benchmark::kMillisecond);

}  // namespace
