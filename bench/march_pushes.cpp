// March pushes into the kingdom map: 10,000 MARCH_INFO bodies, each another player's march with
// new times, decoded, stored in the map's march table and drawn (its arrow and figure scheduled
// for the next frame), into a map that already knows and shows 2,000 marches (and, in a second
// run, 20). The scheduled objects are dropped at the frame after each run: making the models is
// the asset pools' work, not the table's. The reference decodes the same bodies into a
// std::unordered_map<int64_t, world::MarchInfo>; both run in the same iterations. The ratios
// (project / reference) are noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "SameRunRatio.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "net/proto/DataHelper.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WallClock.h"

namespace {

constexpr int kPushes = 10'000;
constexpr int64_t kNow = 1'800'000'000;

world::MarchInfo Record(int64_t id, int64_t start) {
  world::MarchInfo m;
  m.set_marchid(id);
  m.set_uid(900000 + id);
  m.set_marchtype(static_cast<int>(EmMarchType::Battle));
  m.set_state(static_cast<int>(EmMarchState::MARCHING));
  m.mutable_startpoint()->set_x(static_cast<int>(id % 500));
  m.mutable_startpoint()->set_y(static_cast<int>(id % 1000));
  m.mutable_target()->set_x(250);
  m.mutable_target()->set_y(500);
  m.set_marchstarttime(static_cast<int>(start));
  m.set_marcharrive(static_cast<int>(start + 3600));
  m.set_tag("TAG");
  m.set_name("player");
  return m;
}

std::vector<uint8_t> Encode(const world::MarchInfo& m) {
  std::vector<uint8_t> bytes(m.ByteSizeLong());
  m.SerializeToArray(bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

void MarchPushes(benchmark::State& state) {
  const int known = static_cast<int>(state.range(0));
  engine::Engine eng;
  engine::WallClock::PinSeconds(kNow);
  std::mt19937 random(41);
  std::vector<std::vector<uint8_t>> bodies;
  bodies.reserve(kPushes);
  for (int i = 0; i < kPushes; ++i)
    bodies.push_back(
        Encode(Record(static_cast<int64_t>(random() % static_cast<unsigned>(known)) + 1, kNow + i % 60)));
  double project = 0, reference = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto holder = engine::GameObject::Create("Kindom");
    holder->AddComponent<MapManager>();
    MapManager::DicMapMarch().clear();
    for (int64_t id = 1; id <= known; ++id) MapManager::UpdateMapMarchInfo(Record(id, kNow));
    std::unordered_map<int64_t, world::MarchInfo> plain;
    for (int64_t id = 1; id <= known; ++id) plain[id] = Record(id, kNow);
    state.ResumeTiming();

    auto start = bench::Clock::now();
    for (const auto& body : bodies) {
      auto march = Network::DataHelper::BytesToObject<world::MarchInfo>(body);
      if (march) MapManager::UpdateMapMarchInfo(std::move(*march));
    }
    project += bench::SecondsSince(start);

    start = bench::Clock::now();
    for (const auto& body : bodies) {
      auto march = Network::DataHelper::BytesToObject<world::MarchInfo>(body);
      if (march) plain[march->marchid()] = std::move(*march);
    }
    reference += bench::SecondsSince(start);

    state.PauseTiming();
    MapManager::Instance().Reset();  // the map goes: the scheduled objects are dropped
    eng.Step();
    engine::Object::Destroy(holder);
    eng.Step();
    benchmark::DoNotOptimize(plain.size());
    state.ResumeTiming();
  }
  engine::WallClock::Unpin();
  bench::SetRatio(state, project, reference);
}
BENCHMARK(MarchPushes)->Arg(2000)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
