// The login reply of a late-game player (40 buildings, 20 running queues, 5 producing resources,
// 200 heroes, 1,000 bag items), from its bytes to the applied model: the connection's login
// handler decodes it and runs every manager's login step, then the home city's 40 positions are
// laid out and the frames run until every building stands with its views, and the plates go over
// them. The reference decodes the same bytes with libprotobuf into the generated record alone
// (and lets it go, as the handler does). Both in the same iterations; the city of the iteration
// before is taken down untimed. Printed: the time of each, the ratio (project / reference, lower
// is better), the handler's part (login_us, login_ratio) and the city's (draw_us), and the frames
// the city took; noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <vector>

#include "LateGamePlayer.h"
#include "SameRunRatio.h"
#include "city/BuildInfoViewManage.h"
#include "core/ClientContext.h"

namespace {

constexpr int kMostFrames = 10;

// Whether every stored building stands on its position with its views.
bool CityDrawn() {
  const auto& buildings = CBuildingManage::GetAllBuilding();
  if (buildings.size() != bench::kLateBuildings ||
      BuildInfoViewManage::objectDic().size() != bench::kLateBuildings)
    return false;
  for (CBuilding* building : buildings)
    if (!building->BuildingGObject()) return false;
  return true;
}

void BM_LateGameLogin(benchmark::State& state) {
  ClientContext context;
  bench::LateGameClient client;
  const std::vector<uint8_t> body = bench::LateGameBody(client.now);
  double project = 0, reference = 0, login = 0;
  int frames = 0;
  std::size_t decoded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (client.positions.root) {
      for (auto& plate : client.positions.plates)
        engine::Object::Destroy(engine::Ref<engine::GameObject>(&plate->gameObject()));
      engine::Object::Destroy(client.positions.root);
      BuildInfoViewManage::Clear();  // as the city's leaving does
      client.positions = {};
      client.Frame(1.0 / 30.0);
    }
    state.ResumeTiming();

    auto start = bench::Clock::now();
    client.ApplyLogin(body);
    login += bench::SecondsSince(start);
    client.positions.Place(bench::kLateBuildings);
    for (frames = 0; frames < kMostFrames && !CityDrawn(); ++frames) client.Frame(1.0 / 30.0);
    client.positions.AddPlates(*client.ui);
    client.Frame(1.0 / 30.0);
    project += bench::SecondsSince(start);

    start = bench::Clock::now();
    {
      response::LoginResponse plain;
      plain.ParseFromArray(body.data(), static_cast<int>(body.size()));
      decoded += static_cast<std::size_t>(plain.userherolist_size());
    }
    reference += bench::SecondsSince(start);
  }
  if (!CityDrawn() || client.positions.plates.size() != bench::kLateBuildings ||
      GlobalData::GetAllUserHero().size() != bench::kLateHeroes) {
    state.SkipWithError("the login did not bring the city and the heroes in");
    return;
  }
  benchmark::DoNotOptimize(decoded);
  bench::SetRatio(state, project, reference);
  const double n = static_cast<double>(state.iterations());
  state.counters["login_us"] = 1e6 * login / n;
  state.counters["login_ratio"] = login / reference;
  state.counters["draw_us"] = 1e6 * (project - login) / n;
  state.counters["body_bytes"] = static_cast<double>(body.size());
  state.counters["frames_to_draw"] = frames + 1;
}
BENCHMARK(BM_LateGameLogin)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
