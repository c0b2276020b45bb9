// Quest pushes while the quest window (its city page) and the HUD quest tip are shown, beside the
// same records decoded into a plain map, timed in the same iterations; the benchmark prints the
// time per push and the ratio (client / plain, lower is better). Noted in docs/PERFORMANCE.md.
//
// Each iteration: 2,000 pushes 10140 over 200 quests, in bursts of 20 a frame (a frame of a
// quarter second after each burst, so that each burst's merged change refreshes the page and the
// tip once). The plain form decodes the same bodies into a map by quest id.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "core/Game.h"
#include "data/QuestTables.h"
#include "data/TableDefine.h"
#include "net/proto/DataHelper.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "quest/CMissionManage.h"
#include "quest/MissionFiltration.h"
#include "quest/ViewMissionPanel.h"
#include "quest/ViewMissionTips.h"
#include "tests/data/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"
#include "ui/UINodeManager.h"

namespace {

constexpr int kQuests = 200;
constexpr int kPushes = 2000;
constexpr int kBurst = 20;

struct QuestWindows : uitest::UIRootFixture {
  QuestWindows() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    tabletest::LoadSampleTables();
    StartUIRoot();
    std::vector<std::shared_ptr<QuestClientData>> rows;
    for (int id = 1; id <= kQuests; ++id) {
      auto row = std::make_shared<QuestClientData>();
      row->id = id;
      row->order = id;
      row->recommend_order = id;
      row->category = 1 + id % 6;
      row->type = 53;
      row->reward = 1;
      row->des = "quest_des";
      rows.push_back(row);
    }
    testsupport::SetTableRows(TableDefine::quest_client, rows);
    MissionFiltration::isRead() = false;
    holder = engine::GameObject::Create("Main");
    holder->AddComponent<Game>();
    for (int i = 0; i < 3; ++i) Frame();
    ViewMissionPanel::ShowViewMissionPanel();
    ViewMissionTips::ShowViewMissionTips();
    for (int i = 0; i < 3; ++i) Frame();
    for (int i = 0; i < kPushes; ++i) {
      response::UserQuest record;
      record.set_questid(1 + i % kQuests);
      record.set_state(i % 3 == 0 ? 1 : 3);  // complete or in progress
      record.set_amount(i);
      bool zip = false;
      bodies.push_back(Network::DataHelper::ObjectToBytes(record, zip));
    }
  }
  bool Shown() const {
    auto window = registry->GetUINode<ViewMissionPanel>(UIMANAGE_MUTEX::UIMANAGE_ViewMissionPanel);
    return window && window->gameObject().activeInHierarchy() && ViewMissionTips::Instance();
  }
  engine::Ref<engine::GameObject> holder;
  std::vector<std::vector<uint8_t>> bodies;
};

void BM_QuestPushes(benchmark::State& state) {
  QuestWindows world;
  if (!world.Shown()) {
    state.SkipWithError("the quest window and the tip did not open");
    return;
  }
  double project = 0, reference = 0;
  std::size_t plainSize = 0;
  for (auto _ : state) {
    CMissionManage::Clear();
    auto start = bench::Clock::now();
    for (int i = 0; i < kPushes; ++i) {
      const auto record = Network::DataHelper::BytesToObject<response::UserQuest>(world.bodies[i]);
      if (record) CMissionManage::OnReceiveUserQuest(*record);
      if ((i + 1) % kBurst == 0) world.Frame(0.25);
    }
    project += bench::SecondsSince(start);

    std::map<int, response::UserQuest> plain;
    start = bench::Clock::now();
    for (int i = 0; i < kPushes; ++i) {
      const auto record = Network::DataHelper::BytesToObject<response::UserQuest>(world.bodies[i]);
      if (record) plain[record->questid()] = *record;
    }
    reference += bench::SecondsSince(start);
    plainSize = plain.size();
  }
  if (plainSize != CMissionManage::userQuestDic().size()) state.SkipWithError("the stores differ");
  bench::SetRatio(state, project, reference);
  state.counters["us_per_push"] = 1e6 * project / static_cast<double>(state.iterations()) / kPushes;
}
BENCHMARK(BM_QuestPushes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
