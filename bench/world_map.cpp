// The kingdom map's point cache over 1,000 settled camera moves: at each move the blocks around
// the new centre that are not fresh get their reply (50 points each, decoded beforehand, as from
// memory) stored, as the cache asks only for those, and every visible cell of the view is looked
// up the way the tile renderer asks (HasCacheData), in a list of cells reused from move to move.
// The reference keeps the points in a plain std::unordered_map keyed X * 10000 + Y, which knows
// no freshness, so it stores all nine replies at every move, and lists the visible cells in a new
// std::vector per move; both run in the same iterations. The ratio (project / reference) is noted
// in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "net/proto/world.pb.h"
#include "world/LoadBigMapInfo.h"
#include "world/PointBlockCache.h"
#include "world/XY.h"

namespace {

constexpr int kMoves = 1000;
constexpr int kViewColumns = 40;  // columns of the view, two map points each
constexpr int kViewRows = 60;

// The 50 points of every block (all of its slots), made once.
struct Replies {
  std::vector<std::vector<PointInfoPtr>> byBlock = std::vector<std::vector<PointInfoPtr>>(103 * 52);

  Replies() {
    for (int y = 0; y < 1024; ++y) {
      for (int x = y % 2; x < 512; x += 2) {
        auto point = std::make_shared<world::PointInfo>();
        point->set_x(x);
        point->set_y(y);
        point->set_pointtype(1 + (x + y) % 4);
        const int cellX = x % 2 ? (x - 1) / 2 : x / 2;
        const int cellY = x % 2 ? (y - 1) / 2 : y / 2;
        byBlock[static_cast<std::size_t>(cellY / 5 * 52 + cellX / 5)].push_back(std::move(point));
      }
    }
  }
  const std::vector<PointInfoPtr>& Of(int row, int column) const {
    return byBlock[static_cast<std::size_t>(row * 52 + column)];
  }
};

// The settled centres: a walk over the map that moves a few blocks at a time.
std::vector<XY> Centres() {
  std::mt19937 random(40);
  std::vector<XY> centres;
  int x = 256, y = 512;
  for (int i = 0; i < kMoves; ++i) {
    x = std::clamp(x + static_cast<int>(random() % 61) - 30, 20, 490);
    y = std::clamp(y + static_cast<int>(random() % 121) - 60, 30, 990);
    centres.emplace_back(x - (x + y) % 2, y);
  }
  return centres;
}

// The visible cells around a centre, as the view lists them (columns outer, bottom row first).
template <class Visit>
void ForVisible(const XY& centre, Visit&& visit) {
  for (int i = centre.X / 2 - kViewColumns / 2; i < centre.X / 2 + kViewColumns / 2; ++i) {
    for (int j = -(centre.Y + kViewRows / 2); j < -(centre.Y - kViewRows / 2); ++j) {
      const int x = 2 * i + (j & 1);
      const int y = -j;
      if (x < 512 && y < 1024 && 2 * i >= 0 && y >= 0) visit(XY(x, y));
    }
  }
}

void BM_SettledMoves(benchmark::State& state) {
  static const Replies replies;
  const std::vector<XY> centres = Centres();
  double project = 0, reference = 0;
  int64_t found = 0;
  for (auto _ : state) {
    {
      ClientContext context;
      std::vector<XY> visible;
      const auto start = bench::Clock::now();
      for (const XY& centre : centres) {
        const int column = centre.X / 2 / 5, row = centre.Y / 2 / 5;
        for (int c = column - 1; c <= column + 1; ++c) {
          for (int r = row - 1; r <= row + 1; ++r) {
            const BigCells* block = LoadBigMapInfo::worldMapsInfo(r, c);
            if (block && block->freshCount != 0) continue;
            for (const PointInfoPtr& point : replies.Of(r, c))
              LoadBigMapInfo::CacheMapInfo(point->x(), point->y(), point, true);
          }
        }
        visible.clear();
        ForVisible(centre, [&](const XY& xy) { visible.push_back(xy); });
        const PointBlockCache& cache = PointBlockCache::Current();  // as the renderer's refresh holds it
        for (const XY& xy : visible) found += cache.HasCacheData(xy.X, xy.Y);
      }
      project += bench::SecondsSince(start);
    }
    {
      std::unordered_map<int64_t, PointInfoPtr> points;
      const auto start = bench::Clock::now();
      for (const XY& centre : centres) {
        const int column = centre.X / 2 / 5, row = centre.Y / 2 / 5;
        for (int c = column - 1; c <= column + 1; ++c)
          for (int r = row - 1; r <= row + 1; ++r)
            for (const PointInfoPtr& point : replies.Of(r, c))
              points[static_cast<int64_t>(point->x()) * 10000 + point->y()] = point;
        std::vector<XY> visible;
        ForVisible(centre, [&](const XY& xy) { visible.push_back(xy); });
        for (const XY& xy : visible) {
          const auto it = points.find(static_cast<int64_t>(xy.X) * 10000 + xy.Y);
          found += it != points.end() && it->second->pointtype() != 0;
        }
      }
      reference += bench::SecondsSince(start);
    }
  }
  benchmark::DoNotOptimize(found);
  bench::SetRatio(state, project, reference);
}
BENCHMARK(BM_SettledMoves)->Unit(benchmark::kMillisecond);

// The look-ups alone: every point of the map stored, then the same 1,000 views' cells (listed
// beforehand) looked up in the cache and in the plain map.
void BM_ViewLookups(benchmark::State& state) {
  static const Replies replies;
  std::vector<XY> cells;
  for (const XY& centre : Centres()) ForVisible(centre, [&](const XY& xy) { cells.push_back(xy); });
  ClientContext context;
  std::unordered_map<int64_t, PointInfoPtr> points;
  for (const auto& block : replies.byBlock) {
    for (const PointInfoPtr& point : block) {
      LoadBigMapInfo::CacheMapInfo(point->x(), point->y(), point, true);
      points[static_cast<int64_t>(point->x()) * 10000 + point->y()] = point;
    }
  }
  double project = 0, reference = 0;
  int64_t found = 0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    const PointBlockCache& cache = PointBlockCache::Current();
    for (const XY& xy : cells) found += cache.HasCacheData(xy.X, xy.Y);
    project += bench::SecondsSince(start);
    start = bench::Clock::now();
    for (const XY& xy : cells) {
      const auto it = points.find(static_cast<int64_t>(xy.X) * 10000 + xy.Y);
      found += it != points.end() && it->second->pointtype() != 0;
    }
    reference += bench::SecondsSince(start);
  }
  benchmark::DoNotOptimize(found);
  bench::SetRatio(state, project, reference);
}
BENCHMARK(BM_ViewLookups)->Unit(benchmark::kMillisecond);

}  // namespace
