// The foundry's two busiest paths, each against a plain reference in the same iterations:
//   ark:   the collection ark's equipment page with an equipment space of 200 and 200 pieces:
//          the list (every piece's row looked up, sorted by item id) and, apart, the whole page
//          (the list, 50 rows of four slots and the lock row copied and filled, and the frame
//          that destroys the copies of the last build); reference: sorting 200 plain records
//          by item id;
//   forge: 1,000 refreshes of the forge window over an equipment table of 2,000 rows (400 lines
//          of five qualities), each for the next row: its line, its cells, texts, effects,
//          materials, prerequisite, price and time; reference: one pass over 2,000 plain rows
//          per refresh, collecting the row's line.
// Printed: the mean time per run and the ratio (project / reference, lower is better), noted in
// docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "data/EquipmentTables.h"
#include "data/TableDefine.h"
#include "hero/CUserEquipmentManager.h"
#include "hero/ViewEquipmentCollectArk.h"
#include "hero/ViewFoundryEquipment.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "tests/data/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"

namespace {

constexpr int kPieces = 200;
constexpr int kLines = 400;
constexpr int kQualities = 5;
constexpr int kRefreshes = 1000;

std::shared_ptr<EquipmentData> Row(int id, int group, int type, int quality) {
  auto row = std::make_shared<EquipmentData>();
  row->id = id;
  row->group_id = group;
  row->name = "equip_name_110001";
  row->type = type;
  row->quality = quality;
  row->lord_level = quality * 5;
  row->coin_cost = 100 * quality;
  row->create_cost = "3101|2,3106|1";
  row->time_cost = 600 * quality;
  row->buff = "101|500,102|7";
  row->icon = "equip_110001";
  return row;
}

struct World {
  World() {
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
    tabletest::LoadSampleTables();
    ui.StartUIRoot();
  }
  ClientContext context;
  uitest::UIRootFixture ui;
};

// ---- the ark ----------------------------------------------------------------------------------

struct Piece {
  int equipId;
  int itemId;
};

struct Ark {
  Ark() {
    std::vector<std::shared_ptr<EquipmentData>> rows;
    for (int i = 0; i < kPieces; ++i) rows.push_back(Row(5000 + i, 50 + i, 1 + i % 6, 1 + i % 5));
    testsupport::SetTableRows(TableDefine::equipment, rows);
    std::mt19937 random(7);
    response::LoginResponse reply;
    for (int i = 0; i < kPieces; ++i) {
      auto* piece = reply.add_userequipment();
      piece->set_equipid(i + 1);
      piece->set_itemid(5000 + static_cast<int>(random() % kPieces));
      plain.push_back({piece->equipid(), piece->itemid()});
    }
    reply.set_equipspace(kPieces);
    CUserEquipmentManager::LoginReceive(reply);
    auto window = ViewEquipmentCollectArk::ShowViewEquipmentCollectArk();
    world.ui.Frame();
    page = window->m_typePanelList[0]->gameObject().GetComponent<CollectArkEquipment>();
  }
  World world;
  engine::Ref<CollectArkEquipment> page;
  std::vector<Piece> plain;
};

double SortPlain(const std::vector<Piece>& plain) {
  const auto start = bench::Clock::now();
  std::vector<Piece> sorted = plain;
  std::sort(sorted.begin(), sorted.end(), [](const Piece& a, const Piece& b) { return a.itemId < b.itemId; });
  benchmark::DoNotOptimize(sorted.data());
  return bench::SecondsSince(start);
}

// Times `build` against the plain sort in the same iterations.
template <class Build>
void RunArk(benchmark::State& state, Build&& build) {
  Ark ark;
  double project = 0.0, reference = 0.0;
  for (auto _ : state) {
    const auto start = bench::Clock::now();
    build(ark);
    project += bench::SecondsSince(start);
    reference += SortPlain(ark.plain);
  }
  bench::SetRatio(state, project, reference);
}

void BM_ArkList(benchmark::State& state) {
  RunArk(state, [](Ark& ark) {
    ark.page->Init();
    benchmark::DoNotOptimize(ark.page->m_equipmentCellList.data());
  });
}
BENCHMARK(BM_ArkList)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_ArkPage(benchmark::State& state) {
  RunArk(state, [](Ark& ark) {
    ark.page->Init();
    ark.page->OnRefresh();
    ark.world.ui.Frame();  // the last build's copies destroyed
  });
}
BENCHMARK(BM_ArkPage)->Iterations(200)->Unit(benchmark::kMicrosecond);

// ---- the forge window ----------------------------------------------------------------------------

struct PlainRow {
  int id;
  int group;
  int quality;
};

void BM_ForgeRefreshes(benchmark::State& state) {
  World world;
  std::vector<std::shared_ptr<EquipmentData>> rows;
  std::vector<PlainRow> plain;
  for (int line = 0; line < kLines; ++line)
    for (int quality = 1; quality <= kQualities; ++quality) {
      rows.push_back(Row(100000 + line * 10 + quality, line, 1 + line % 6, quality));
      plain.push_back({rows.back()->id, line, quality});
    }
  testsupport::SetTableRows(TableDefine::equipment, rows);
  auto view = ViewFoundryEquipment::ShowViewFoundryEquipment(rows[0], ForgeType::Forge);
  world.ui.Frame();
  double project = 0.0, reference = 0.0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    for (int i = 0; i < kRefreshes; ++i) {
      view->m_equipmentData = rows[static_cast<std::size_t>(i * 7) % rows.size()];
      view->GetEquipGroup();
      view->RefreshUI();
    }
    world.ui.Frame();  // the effect rows of the refreshes destroyed
    project += bench::SecondsSince(start);
    start = bench::Clock::now();
    for (int i = 0; i < kRefreshes; ++i) {
      const PlainRow& shown = plain[static_cast<std::size_t>(i * 7) % plain.size()];
      std::map<int, const PlainRow*> line;
      for (const PlainRow& row : plain)
        if (row.group == shown.group) line[row.quality] = &row;
      benchmark::DoNotOptimize(line.size());
    }
    reference += bench::SecondsSince(start);
  }
  bench::SetRatio(state, project, reference);
}
BENCHMARK(BM_ForgeRefreshes)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
