// The send-march window under soldier choices: the window opened for a gather over 30 soldier
// kinds (shown on the template's 12 recycled rows) and 20 heroes, then quick select and 10,000
// slider moves on the rows in turn, each lowering or raising its kind's count: every move runs the
// row's picker, the panel's caps of every row, its total, and the window's slowest speed, march
// time and load. Two runs of the same moves in the same iterations:
//   project:   the window as built, each move through a row slider's change;
//   reference: the 30 kinds in a std::vector, each move setting one count within its room and
//              recomputing every cap, the total, the slowest speed and the load.
// Printed: the mean time per quick select and 10,000 moves and the ratio (project / reference,
// lower is better), noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/SoldierTables.h"
#include "data/TableDefine.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewSelectArmy.h"
#include "platform/engine/Debug.h"
#include "player/BufferType.h"
#include "player/RoleInfo.h"
#include "tests/hero/HeroRows.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"

namespace {

constexpr int kKinds = 30;
constexpr int kHeroes = 20;
constexpr int kMoves = 10'000;
constexpr int kRows = 12;
constexpr int64_t kFree = 50;
constexpr int64_t kMaximum = 1000;
constexpr int kSizeBuff = 71, kSlotBuff = 72;

int ArmyId(int i) {
  return 201 + i;
}
int Speed(int i) {
  return 30 + i % 7;
}
int Load(int i) {
  return 5 + i % 4;
}
// Each move's slider value: a row lowered to a fifth, then raised to four fifths.
float Value(int move) {
  return (move / kRows) % 2 == 0 ? 0.2f : 0.8f;
}

struct Window : uitest::UIRootFixture {
  Window() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    StartUIRoot();
    std::vector<std::shared_ptr<SoldierClientData>> soldiers;
    auto& armies = GlobalData::LstArmy();
    armies.clear();
    for (int i = kKinds - 1; i >= 0; --i) {
      response::UserArmy army;
      army.set_armyid(ArmyId(i));
      army.set_freecount(kFree);
      armies.push_back(army);
      auto row = std::make_shared<SoldierClientData>();
      row->id = ArmyId(i);
      row->name = "soldier";
      row->speed = Speed(i);
      row->load = Load(i);
      soldiers.push_back(row);
    }
    testsupport::SetTableRows(TableDefine::soldier_client, soldiers);
    testsupport::SetEffectBuffs(
        {testsupport::EffectBuff(kSizeBuff, static_cast<int>(BufferType::MARCH_SIZE), 1),
         testsupport::EffectBuff(kSlotBuff, static_cast<int>(BufferType::MARCH_SLOTS), 1)});
    testsupport::GiveBuff(kSizeBuff, kMaximum);
    testsupport::GiveBuff(kSlotBuff, 5);
    std::vector<std::shared_ptr<RpgHeroClientData>> heroes;
    std::vector<std::shared_ptr<MilitaryRankData>> ranks;
    std::vector<common::UserHero> owned;
    for (int i = 0; i < kHeroes; ++i) {
      auto hero = herotest::HeroRow(1000 + i, 1 + i % 3);
      heroes.push_back(hero);
      ranks.push_back(herotest::RankRow(hero->militaryRank));
      owned.push_back(herotest::Record(1000 + i, 1 + i % 50));
    }
    testsupport::SetTableRows(TableDefine::rpg_hero, heroes);
    testsupport::SetTableRows(TableDefine::military_rank, ranks);
    GlobalData::RoleData()->HeroManager.InitAllHero(owned);
    GlobalData::RoleData()->X = 120;
    GlobalData::RoleData()->Y = 342;
    window = ViewMarchTroops::ShowMarchTroops(EmCropsType::GATHER, 140, 362);
    for (int i = 0; i < 3; ++i) Frame();  // the start: heroes and soldiers picked at once
  }
  engine::Ref<ViewMarchTroops> window;
};

// The reference: the kinds' counts in a vector, the caps, total, slowest speed and load
// recomputed after every change.
struct Plain {
  struct Kind {
    int id;
    int64_t free, count = 0, cap = 0;
    int speed, load;
  };
  std::vector<Kind> kinds;
  int64_t total = 0, load = 0;
  float slowest = 0;

  Plain() {
    for (int i = 0; i < kKinds; ++i) kinds.push_back({ArmyId(i), kFree, 0, 0, Speed(i), Load(i)});
  }
  void Recompute() {
    total = 0;
    load = 0;
    slowest = std::numeric_limits<float>::max();
    for (const Kind& kind : kinds) {
      total += kind.count;
      load += kind.count * kind.load;
      if (kind.count > 0) slowest = std::min(slowest, static_cast<float>(kind.speed));
    }
    for (Kind& kind : kinds)
      kind.cap = std::min(kind.free, std::max<int64_t>(kMaximum - (total - kind.count), 0));
  }
  void QuickSelect() {
    int64_t room = kMaximum;
    for (Kind& kind : kinds) {
      kind.count = std::clamp<int64_t>(room, 0, kind.free);
      room -= kind.count;
    }
    Recompute();
  }
  void Move(std::size_t at, float value) {
    Kind& kind = kinds[at];
    const auto wanted =
        static_cast<int64_t>(std::ceil(static_cast<double>(value) * static_cast<double>(kind.free)));
    kind.count = std::min(wanted, kind.cap);
    Recompute();
    benchmark::DoNotOptimize(total);
    benchmark::DoNotOptimize(load);
    benchmark::DoNotOptimize(slowest);
  }
};

void BM_SendMarchSliderMoves(benchmark::State& state) {
  ClientContext context;
  Window open;
  const auto panel = ViewSelectArmy::Instance();
  if (!open.window || !panel || panel->userArmyList.size() != kKinds) {
    state.SkipWithError("the send window did not list its 30 soldier kinds");
    return;
  }
  std::vector<engine::Ref<widgets::UISlider>> sliders;
  std::vector<std::size_t> kindOfRow;
  for (int key : panel->m_itemOrder) {
    const auto& row = panel->ItemBaseDic[key];
    if (!row || !row->ArmyData() || !row->m_viewMultipleSelectSolider) continue;
    sliders.push_back(row->m_viewMultipleSelectSolider->Bar_Select);
    kindOfRow.push_back(static_cast<std::size_t>(row->ArmyData()->armyid() - ArmyId(0)));
  }
  if (sliders.size() != kRows) {
    state.SkipWithError("the send window did not bind its 12 rows");
    return;
  }
  Plain plain;
  double project = 0, reference = 0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    panel->QuickSelectAll();
    for (int i = 0; i < kMoves; ++i) sliders[static_cast<std::size_t>(i % kRows)]->Set(Value(i), true);
    project += bench::SecondsSince(start);

    start = bench::Clock::now();
    plain.QuickSelect();
    for (int i = 0; i < kMoves; ++i) plain.Move(kindOfRow[static_cast<std::size_t>(i % kRows)], Value(i));
    reference += bench::SecondsSince(start);
  }
  if (open.window->m_selectSoliderTotal != plain.total) state.SkipWithError("the two totals differ");
  bench::SetRatio(state, project, reference);
}
BENCHMARK(BM_SendMarchSliderMoves)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
