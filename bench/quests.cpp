// Quest pushes while the quest window (its city page) and the HUD quest tip are shown, beside the
// same records decoded into a plain map, timed in the same iterations; the benchmark prints the
// time per push and the ratio (client / plain, lower is better). Noted in docs/PERFORMANCE.md.
//
// Each iteration: 2,000 pushes 10140 over 200 quests, in bursts of 20 a frame (a frame of a
// quarter second after each burst, so that each burst's merged change refreshes the page and the
// tip once). The plain form decodes the same bodies into a map by quest id. A second plain form
// also does the page's and the tip's choice after each burst over plain rows (ratio_page): the
// complete quests, the recommended one, five a category, each row's text and state copied, the
// tip's quest; it runs no frame.
#include <benchmark/benchmark.h>

#include <algorithm>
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

// The page's and the tip's choice over plain rows, as the windows make it after a change.
struct PlainPage {
  struct Quest {
    int id, order, recommend, category;
    std::string text;
  };
  struct Row {
    int id = 0, state = 0;
    std::string text;
  };
  std::vector<Quest> byOrder, byRecommend;  // the table's rows in each order
  std::vector<Row> rows;
  Row tip;

  explicit PlainPage(int quests) {
    for (int id = 1; id <= quests; ++id) byOrder.push_back({id, id, id, 1 + id % 6, "quest_des"});
    byRecommend = byOrder;
  }
  static int State(const std::map<int, response::UserQuest>& records, int id) {
    const auto found = records.find(id);
    return found == records.end() ? 0 : found->second.state();
  }
  void Fill(Row& row, const Quest& quest, int state) {
    row.id = quest.id;
    row.state = state;
    row.text = quest.text;
  }
  void Refresh(const std::map<int, response::UserQuest>& records) {
    std::vector<const Quest*> complete;
    for (std::size_t i = byOrder.size(); i-- > 0;)
      if (State(records, byOrder[i].id) == 1) complete.push_back(&byOrder[i]);
    const Quest* recommended = nullptr;
    for (const Quest& quest : byRecommend) {
      if (State(records, quest.id) == 0) {
        recommended = &quest;
        break;
      }
    }
    std::size_t used = 0;
    const auto add = [&](const Quest& quest) {
      if (used == rows.size()) rows.emplace_back();
      Fill(rows[used++], quest, State(records, quest.id));
    };
    if (recommended) add(*recommended);
    std::sort(complete.begin(), complete.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (std::size_t i = 0; i < complete.size() && i < 5; ++i) add(*complete[i]);
    std::map<int, int> perCategory;
    for (const Quest& quest : byOrder)
      if (&quest != recommended && perCategory[quest.category]++ < 5) add(quest);
    rows.resize(used);
    const Quest* shown = complete.empty() ? recommended : complete.back();
    if (shown) Fill(tip, *shown, State(records, shown->id));
  }
};

void BM_QuestPushes(benchmark::State& state) {
  QuestWindows world;
  if (!world.Shown()) {
    state.SkipWithError("the quest window and the tip did not open");
    return;
  }
  double project = 0, reference = 0, referencePage = 0;
  std::size_t plainSize = 0;
  PlainPage page(kQuests);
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

    plain.clear();
    start = bench::Clock::now();
    for (int i = 0; i < kPushes; ++i) {
      const auto record = Network::DataHelper::BytesToObject<response::UserQuest>(world.bodies[i]);
      if (record) plain[record->questid()] = *record;
      if ((i + 1) % kBurst == 0) page.Refresh(plain);
    }
    referencePage += bench::SecondsSince(start);
  }
  if (page.rows.empty()) state.SkipWithError("the plain page chose no rows");
  if (plainSize != CMissionManage::userQuestDic().size()) state.SkipWithError("the stores differ");
  bench::SetRatio(state, project, reference);
  state.counters["reference_page_us"] = 1e6 * referencePage / static_cast<double>(state.iterations());
  state.counters["ratio_page"] = project / referencePage;
  state.counters["us_per_push"] = 1e6 * project / static_cast<double>(state.iterations()) / kPushes;
}
BENCHMARK(BM_QuestPushes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
