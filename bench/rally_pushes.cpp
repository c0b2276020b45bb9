// Rally pushes into an open rally detail window: 10,000 RALLY_CHANGE bodies of a 30-member rally
// (each with new arrival times), decoded by the push handler and raised to the window, which
// updates each member's row in place (its army text, size, name and countdown). Two runs of the
// same bodies in the same iterations:
//   project:   UserRallyManager::OnRecvRallyJoin with the body, as the connection hands it over;
//   reference: the same bodies decoded into a world::RallyTeamInfo alone.
// Printed: the mean time per 10,000 pushes and the ratio (project / reference, lower is better),
// noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "march/UserRallyManager.h"
#include "march/ViewRallBattleTeamDetail.h"
#include "net/SocketConnectEventArgs.h"
#include "net/proto/DataHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WallClock.h"
#include "tests/ui/UIFixture.h"

namespace {

constexpr int kPushes = 10'000;
constexpr int kMembers = 30;
constexpr int64_t kNow = 1'800'000'000;

world::RallyTeamInfo Team(int shift) {
  world::RallyTeamInfo team;
  team.set_teamid(41);
  team.set_leaderuid(5);
  team.set_leadername("leader");
  team.set_targetuid(9);
  team.set_targetname("target");
  team.set_rallycapacity(100000);
  team.set_rallycreatetime(static_cast<int>(kNow - 10));
  team.set_rallystarttime(static_cast<int>(kNow + 600));
  for (int i = 0; i < kMembers; ++i) {
    world::RallyMemberInfo& member = *team.add_member();
    member.set_uid(1000 + i);
    member.set_name("member");
    member.set_marchid(5000 + i);
    member.set_marchstarttime(static_cast<int>(kNow - 5));
    member.set_arrivetime(static_cast<int>(kNow + 30 + (i + shift) % 60));
    common::ArmyInfo& army = *member.add_army();
    army.set_armyid(101);
    army.set_armynum(100 + i);
  }
  team.set_rallysize(kMembers * 100);
  return team;
}

std::vector<uint8_t> Encode(const world::RallyTeamInfo& team) {
  std::vector<uint8_t> bytes(team.ByteSizeLong());
  team.SerializeToArray(bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

struct Window : uitest::UIRootFixture {
  Window() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    StartUIRoot();
    window = ViewRallBattleTeamDetail::ShowRallyTeamDetail(ViewRallBaseInfo::EmBattleType::Attack, Team(0));
    for (int i = 0; i < 10; ++i) Frame(0.02);  // every member's row is made
  }
  engine::Ref<ViewRallBattleTeamDetail> window;
};

void BM_RallyChangePushes(benchmark::State& state) {
  ClientContext context;
  engine::WallClock::PinSeconds(static_cast<double>(kNow) + 0.5);
  Window open;
  if (!open.window || open.window->_dicRallyMember.size() != kMembers) {
    state.SkipWithError("the detail window did not make its 30 rows");
    engine::WallClock::Unpin();
    return;
  }
  std::vector<std::vector<uint8_t>> bodies;
  bodies.reserve(kPushes);
  for (int i = 0; i < kPushes; ++i) bodies.push_back(Encode(Team(i)));
  double project = 0, reference = 0;
  Network::SocketConnectEventArgs e;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    for (const auto& body : bodies) {
      e.bytesData = body;
      e.bytesSize = static_cast<int>(body.size());
      UserRallyManager::OnRecvRallyJoin(&e);
    }
    project += bench::SecondsSince(start);

    start = bench::Clock::now();
    for (const auto& body : bodies) {
      auto team = Network::DataHelper::BytesToObject<world::RallyTeamInfo>(body);
      benchmark::DoNotOptimize(team);
    }
    reference += bench::SecondsSince(start);
  }
  engine::WallClock::Unpin();
  bench::SetRatio(state, project, reference);
}
BENCHMARK(BM_RallyChangePushes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
