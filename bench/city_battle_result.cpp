// A city-area battle's replay from the wire to the filled result window: a body of command 201
// with 10,000 steps is decoded, loaded into the corps battle by the intake (camera constants,
// both camps, every step's kills and targets) and reported, which fills the result window with
// both sides' losses. Two runs in the same iterations:
//   project:   decode, CityBattleReplayManager::PlayReport and the result window it opens;
//   reference: libprotobuf decoding the same body and a plain loop summing the kills per camp
//              and filling the 2 x 9 target lists.
// Printed: the mean time per body of each and the ratio (project / reference, lower is better),
// noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "assets/BundleManager.h"
#include "battle/RegisterRPG.h"
#include "citybattle/CityBattleReplayManager.h"
#include "citybattle/ViewCityBattleResult.h"
#include "core/GlobalData.h"
#include "data/SoldierTables.h"
#include "net/proto/fight.pb.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "platform/widgets/UILabel.h"
#include "tests/support/TableRows.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr int kSteps = 10000;
constexpr int kTypes = 8;

std::string Body() {
  fight::FightReplayLog log;
  log.set_result(fight::GLORIOUS_VICTORY);
  for (int type = 1; type <= kTypes; ++type)
    for (auto* member : {log.mutable_attacker(), log.mutable_defender()}) {
      auto* army = member->add_armyunit();
      army->set_armyid(type * 10);
      army->set_armynum(1000000);
    }
  for (int i = 0; i < kSteps; ++i) {
    auto* step = log.add_steps();
    step->set_round(i / 16 + 1);
    step->set_step(i % 16 + 1);
    step->set_role(i % 2 == 0 ? fight::ATTACKER : fight::DEFENDER);
    step->set_armyid((i % kTypes + 1) * 10);
    step->set_targetarmyid(((i / kTypes) % kTypes + 1) * 10);
    step->set_killed(1 + i % 7);
  }
  return log.SerializeAsString();
}

struct Reference {
  std::array<int64_t, 2> losses{};
  std::array<std::array<std::array<int, 18>, 9>, 2> targets{};
  std::array<std::array<int, 9>, 2> last{};

  void Run(const std::string& body, const std::array<int, 100>& typeOf) {
    fight::FightReplayLog log;
    if (!log.ParseFromString(body)) throw std::runtime_error("reference: the body does not decode");
    losses = {0, 0};
    for (auto& camp : last) camp.fill(-1);
    for (const auto& step : log.steps()) {
      const int camp = step.role() == fight::DEFENDER ? 1 : 0;
      losses[camp == 1 ? 0 : 1] += step.killed();
      const int acting = typeOf[static_cast<size_t>(step.armyid() % 100)];
      const int target = typeOf[static_cast<size_t>(step.targetarmyid() % 100)];
      auto& list = targets[static_cast<size_t>(camp)][static_cast<size_t>(acting)];
      int& end = last[static_cast<size_t>(camp)][static_cast<size_t>(acting)];
      bool known = false;
      for (int k = 0; k <= end; ++k) known = known || list[static_cast<size_t>(k)] == target;
      if (!known && end < 17) list[static_cast<size_t>(++end)] = target;
    }
  }
};

void BM_ReplayToResultWindow(benchmark::State& state) {
  engine::Engine eng;
  testsupport::TempFolder writable;
  const char* build = std::getenv("VARNHOLD_BINARY_DIR");
  engine::Paths::SetPackagedFolder(
      ((build ? std::filesystem::path(build) : testsupport::BinaryDir()) / "packaged").string());
  engine::Paths::SetWritableFolder(writable.String());
  std::vector<std::shared_ptr<SoldierClientData>> rows;
  std::array<int, 100> typeOf{};
  for (int type = 1; type <= kTypes; ++type) {
    auto row = std::make_shared<SoldierClientData>();
    row->id = type * 10;
    row->type = type;
    rows.push_back(row);
    typeOf[static_cast<size_t>(type * 10)] = type;
  }
  testsupport::SetTableRows(TableDefine::soldier_client, rows);
  auto root = engine::GameObject::Create("UIRoot");
  root->AddComponent<BundleManager>();
  auto registry = root->AddComponent<UINodeManager>();
  auto ui = root->AddComponent<UIManager>();
  auto panels = GlobalData::NewGameObject("DefaultUI");
  panels->SetName("Panels");
  panels->transform().SetParent(&root->transform(), false);
  ui->InitCom();
  RegisterRPG::RegisterBaseAiCorps();

  const std::string body = Body();
  Reference reference;
  double project = 0;
  double plain = 0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    fight::FightReplayLog log;
    if (!log.ParseFromString(body)) throw std::runtime_error("project: the body does not decode");
    CityBattleReplayManager::PlayReport(log);
    auto window = registry->GetUINode<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult);
    project += bench::SecondsSince(start);
    start = bench::Clock::now();
    reference.Run(body, typeOf);
    plain += bench::SecondsSince(start);
    if (!window || !window->_labLeft || window->_labLeft->text() != std::to_string(reference.losses[0]) ||
        window->_labRight->text() != std::to_string(reference.losses[1]))
      throw std::runtime_error("the result window does not show the reference's losses");
    benchmark::DoNotOptimize(reference.targets);
  }
  bench::SetRatio(state, project, plain);
  engine::AssetBundle::UnloadAllAssetBundles(true);
}
BENCHMARK(BM_ReplayToResultWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
