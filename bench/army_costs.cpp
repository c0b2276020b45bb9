// The training and healing cost calculator (CalculateSoliderResource) beside the same arithmetic
// over plain arrays, timed in the same iterations; the benchmark prints ratio (calculator /
// plain, lower is better). And the cost of one army push while the hospital window is open with
// sixteen rows. The figures are noted in docs/PERFORMANCE.md.
//
// Costs: for each of 100,000 resource records, the training count and the one-kind heal count
// of each of the sixteen soldier kinds (11 to 44) and the diamond price of the record's amounts
// taken as needs. The plain form keeps the sixteen kinds' costs in arrays read out of the table
// beforehand and prices shortfalls with the same formula.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "SameRunRatio.h"
#include "army/CalculateSoliderResource.h"
#include "army/ViewHospital.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/SoldierTables.h"
#include "data/TableDefine.h"
#include "platform/engine/Debug.h"
#include "tests/data/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"
#include "ui/UINodeManager.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kKinds = 16;

int KindId(int index) {
  return (index / 4 + 1) * 10 + index % 4 + 1;
}

std::vector<std::shared_ptr<SoldierClientData>> Rows() {
  std::vector<std::shared_ptr<SoldierClientData>> rows;
  for (int i = 0; i < kKinds; ++i) {
    auto row = std::make_shared<SoldierClientData>();
    row->id = KindId(i);
    row->type = row->id / 10;
    const int level = row->id % 10;
    row->food = 40 * level + 10 * row->type;
    row->wood = 30 * level;
    row->stone = row->type >= 3 ? 10 * level : 0;
    row->iron = row->type % 2 == 0 ? 20 * level : 0;
    row->silver = level >= 3 ? 5 * level : 0;
    row->heal_food = row->food / 2;
    row->heal_wood = row->wood / 2;
    row->heal_stone = row->stone / 2;
    row->heal_iron = row->iron / 2;
    row->heal_silver = row->silver / 2;
    row->time_heal = 3 * level;
    rows.push_back(row);
  }
  return rows;
}

std::vector<common::UserResource> Records() {
  std::vector<common::UserResource> records;
  for (int i = 0; i < kRecords; ++i) {
    common::UserResource r;
    r.set_wood(1000 + i % 9973 * 37);
    r.set_stone(500 + i % 7919 * 11);
    r.set_ore(i % 5 == 0 ? 0 : 300 + i % 6007 * 13);
    r.set_food(2000 + i % 10007 * 41);
    r.set_silver(i % 3 == 0 ? 0 : i % 997 * 3);
    records.push_back(r);
  }
  return records;
}

// The plain form: wood, stone, ore, food, silver.
using Five = std::array<int64_t, 5>;

Five Of(const common::UserResource& r) {
  return {r.wood(), r.stone(), r.ore(), r.food(), r.silver()};
}

int64_t Most(const Five& stock, const Five& unit) {
  int64_t most = 2147483647;
  for (std::size_t i = 0; i < 5; ++i)
    if (unit[i] > 0) most = std::min(most, std::max<int64_t>(stock[i], 0) / unit[i]);
  return most;
}

int64_t Price(float coefficient, float exponent, int64_t shortfall) {
  if (shortfall <= 0) return 0;
  return static_cast<int64_t>(std::ceil(coefficient * std::pow(static_cast<float>(shortfall), exponent)));
}

struct Plain {
  std::array<Five, kKinds> train{}, heal{};
  Five own{};

  // The same sums the calculator's three functions make for one record.
  int64_t Sum(const common::UserResource& record) const {
    const Five stock = Of(record);
    int64_t sum = 0;
    for (int k = 0; k < kKinds; ++k) {
      const int64_t trained = Most(stock, train[k]);
      const int64_t healed = std::max<int64_t>(std::min<int64_t>(50, Most(stock, heal[k])), 0);
      sum += trained + healed;
      for (std::size_t i = 0; i < 5; ++i)
        sum += stock[i] - trained * train[k][i] + stock[i] - healed * heal[k][i];
    }
    // silver, food, wood, stone, ore needed against the stock
    sum += Price(0.04f, 0.855f, stock[4] - own[4]) + Price(0.006f, 0.855f, stock[3] - own[3]) +
           Price(0.01f, 0.897f, stock[0] - own[0]) + Price(0.01f, 0.897f, stock[1] - own[1]) +
           Price(0.01f, 0.897f, stock[2] - own[2]);
    return sum;
  }
};

int64_t LeftSum(const common::UserResource& left) {
  return left.wood() + left.stone() + left.ore() + left.food() + left.silver();
}

void BM_Costs(benchmark::State& state) {
  ClientContext context;
  const auto rows = Rows();
  testsupport::SetTableRows(TableDefine::soldier_client, rows);
  common::UserResource own;
  own.set_wood(20000);
  own.set_stone(20000);
  own.set_ore(20000);
  own.set_food(20000);
  own.set_silver(2000);
  GlobalData::ResourceChange(own);
  Plain plain;
  plain.own = Of(own);
  for (int k = 0; k < kKinds; ++k) {
    const auto& row = *rows[static_cast<std::size_t>(k)];
    plain.train[static_cast<std::size_t>(k)] = {row.wood, row.stone, row.iron, row.food, row.silver};
    plain.heal[static_cast<std::size_t>(k)] = {row.heal_wood, row.heal_stone, row.heal_iron, row.heal_food,
                                               row.heal_silver};
  }
  const auto records = Records();
  double projectSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    int64_t sum = 0;
    auto start = bench::Clock::now();
    common::UserResource left;
    for (const auto& record : records) {
      for (int k = 0; k < kKinds; ++k) {
        sum += CalculateSoliderResource::SoliderTrainCount(KindId(k), 0, record, left);
        sum += LeftSum(left);
        sum += CalculateSoliderResource::SoliderHealCount(KindId(k), 50, record, left);
        sum += LeftSum(left);
      }
      sum += CalculateSoliderResource::SoliderGold(record.silver(), record.food(), record.wood(),
                                                   record.stone(), record.ore());
    }
    projectSeconds += bench::SecondsSince(start);
    start = bench::Clock::now();
    for (const auto& record : records) sum -= plain.Sum(record);
    plainSeconds += bench::SecondsSince(start);
    if (sum != 0) state.SkipWithError("the calculator and the plain arrays disagree");
    benchmark::DoNotOptimize(sum);
  }
  bench::SetRatio(state, projectSeconds, plainSeconds);
}
BENCHMARK(BM_Costs)->Unit(benchmark::kMillisecond);

// The hospital window open with sixteen wounded kinds; each iteration one army push (the record
// of one kind with a new wounded count), which resets, refills and preselects every row.
struct Hospital : uitest::UIRootFixture {
  Hospital() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    tabletest::LoadSampleTables();
    StartUIRoot();
    testsupport::SetTableRows(TableDefine::soldier_client, Rows());
    common::UserResource own;
    own.set_wood(200000);
    own.set_stone(200000);
    own.set_ore(200000);
    own.set_food(200000);
    own.set_silver(20000);
    GlobalData::ResourceChange(own);
    GlobalData::LstArmy().clear();  // the benchmark runs more than once in one process
    for (int k = 0; k < kKinds; ++k) {
      response::UserArmy army;
      army.set_armyid(KindId(k));
      army.set_wounded(100 + k);
      GlobalData::LstArmy().push_back(army);
    }
    for (int i = 0; i < 3; ++i) Frame();  // the UI root settles before the first window opens
    ViewHospital::ShowHosptital(nullptr);
    for (int i = 0; i < 3; ++i) Frame();
    window = registry->GetUINode<ViewHospital>(UIMANAGE_MUTEX::Hospital);
  }
  engine::Ref<ViewHospital> window;
};

void BM_HospitalArmyPush(benchmark::State& state) {
  Hospital world;
  if (!world.window || world.window->_dicSoliderSelect.size() != kKinds) {
    state.SkipWithError("the hospital did not open with sixteen rows");
    return;
  }
  int push = 0;
  for (auto _ : state) {
    response::UserArmy army = GlobalData::LstArmy()[static_cast<std::size_t>(push % kKinds)];
    army.set_wounded(100 + push % 50);
    ++push;
    GlobalData::UpdateArmy(army);
  }
  benchmark::DoNotOptimize(world.window->_treatNum);
}
BENCHMARK(BM_HospitalArmyPush)->Unit(benchmark::kMicrosecond);

}  // namespace
