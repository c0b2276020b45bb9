// Trap pushes while the trap factory (its twelve trap rows) and the older training window in trap
// mode are shown, beside the same work done plainly, timed in the same iterations; the benchmark
// prints ratio (client / plain, lower is better). The figures are noted in docs/PERFORMANCE.md.
//
// Each iteration: 1,000 trap pushes (one record of one of the twelve traps with a new count, as
// the push handler applies it), each redrawing the factory's capacity label, the rows and the
// training window through the trap change event. The plain form keeps twelve counters and, per
// push, writes the same labels directly: the capacity label, the twelve rows' counts and the
// training window's most.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "army/CUserTrapManage.h"
#include "army/ViewCityWallTrapFactory.h"
#include "army/ViewSoliderBase.h"
#include "army/ViewTrainSoldierOld.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableDefine.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "tests/data/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"
#include "ui/UINodeManager.h"

namespace {

constexpr int kTraps = 12;
constexpr int kPushes = 1000;
constexpr int kTrapCapacity = 1401;  // the sample table's trap capacity buff

int TrapId(int index) {
  return (index / 4 + 5) * 10 + index % 4 + 1;  // 51-54, 61-64, 71-74
}

struct TrapWindows : uitest::UIRootFixture {
  TrapWindows() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    tabletest::LoadSampleTables();
    StartUIRoot();
    std::vector<std::shared_ptr<SoldierClientData>> rows;
    for (int i = 0; i < kTraps; ++i) {
      auto row = std::make_shared<SoldierClientData>();
      row->id = TrapId(i);
      row->type = row->id / 10;
      row->name = "trap_name_" + std::to_string(row->id);
      row->food = 10;
      row->time_train = 30;
      rows.push_back(row);
    }
    testsupport::SetTableRows(TableDefine::soldier_client, rows);
    testsupport::GiveBuff(kTrapCapacity, 1000000);
    common::UserResource own;
    own.set_food(1000000);
    GlobalData::ResourceChange(own);
    CUserTrapManage::ClearAllData();  // the benchmark runs more than once in one process
    for (int i = 0; i < kTraps; ++i) {
      response::UserTrap trap;
      trap.set_trapid(TrapId(i));
      trap.set_trapamount(10);
      CUserTrapManage::UpdateAddTrap(trap);
    }
    for (int i = 0; i < 3; ++i) Frame();  // the UI root settles before the first window opens
    ViewCityWallTrapFactory::ShowViewCityWallTrapFactory({});
    for (int i = 0; i < 3; ++i) Frame();
    factory = registry->GetUINode<ViewCityWallTrapFactory>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallTrapFactory);
    training = ViewTrainSoldierOld::ShowViewTrainSoldier(
        TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, TrapId(0)), TrainType::Trap,
        {});
    for (int i = 0; i < 3; ++i) Frame();
    if (!factory) return;
    const auto grid = factory->transform().Find("Middle/ViewSoliderType/ScrollView/Grid");
    for (int i = 1; grid && i < grid->childCount(); ++i)
      if (auto row = grid->GetChild(i)->gameObject().GetComponent<ViewSoliderTrainTrap>())
        cells.push_back(row);
  }
  engine::Ref<ViewCityWallTrapFactory> factory;
  engine::Ref<ViewTrainSoldierOld> training;
  std::vector<engine::Ref<ViewSoliderTrainTrap>> cells;
};

void BM_TrapPushes(benchmark::State& state) {
  TrapWindows world;
  if (!world.factory || !world.training || world.cells.size() != kTraps) {
    state.SkipWithError("the trap factory and the training window did not open with twelve rows");
    return;
  }
  // The plain form's labels: the same kinds of label, not shown anywhere.
  auto plainRoot = engine::GameObject::Create("Plain");
  std::array<engine::Ref<widgets::UILabel>, kTraps + 2> labels;
  for (auto& label : labels) {
    auto object = engine::GameObject::Create("Label");
    object->transform().SetParent(&plainRoot->transform(), false);
    label = object->AddComponent<widgets::UILabel>();
  }
  std::array<int64_t, kTraps> counters{};
  counters.fill(10);
  const int64_t capacity = CUserTrapManage::GetTrapCapacity();
  const std::string format = LanguageString::GetLang("trap_001");

  double projectSeconds = 0, plainSeconds = 0;
  int64_t push = 0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    for (int i = 0; i < kPushes; ++i, ++push) {
      response::UserTrap trap;
      trap.set_trapid(TrapId(static_cast<int>(push % kTraps)));
      trap.set_trapamount(static_cast<int>(10 + push % 97));
      CUserTrapManage::OnReceiveUserTrap(trap);
    }
    projectSeconds += bench::SecondsSince(start);
    start = bench::Clock::now();
    for (int i = 0; i < kPushes; ++i) {
      const int64_t p = push - kPushes + i;
      const int index = static_cast<int>(p % kTraps);
      counters[static_cast<std::size_t>(index)] = 10 + p % 97;
      int64_t owned = 0;
      for (int64_t count : counters) owned += count;
      labels[0]->SetText(StringUtils::Format(format, StringUtils::Format("{0}/{1}", owned, capacity)));
      for (int k = 0; k < kTraps; ++k)
        labels[static_cast<std::size_t>(k + 1)]->SetText(
            std::to_string(counters[static_cast<std::size_t>(k)]));
      labels[kTraps + 1]->SetText(std::to_string(capacity - owned));
    }
    plainSeconds += bench::SecondsSince(start);
    // Both end on the same counts.
    int64_t owned = 0;
    for (int64_t count : counters) owned += count;
    if (owned != CUserTrapManage::GetTrapCount()) state.SkipWithError("the store and the counters disagree");
  }
  bench::SetRatio(state, projectSeconds, plainSeconds);
  engine::Object::Destroy(plainRoot);
}
BENCHMARK(BM_TrapPushes)->Unit(benchmark::kMillisecond);

}  // namespace
