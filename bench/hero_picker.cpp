// The hero picker under selection changes: the wall's hero lineup opened over 100 owned heroes
// with five slots, then 1,000 selection changes (a hero added, the same hero removed, in turn),
// each of which sorts the choice and redraws every grid card and every slot. Two runs of the
// same changes in the same iterations:
//   project:   the lineup window as built, each change through the picker's SelectHeroChange;
//   reference: 100 plain flags and five slot ids, each change setting the flags of the chosen
//              heroes and the five ids in the same order.
// Printed: the mean time per 1,000 changes and the ratio (project / reference, lower is better),
// noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "hero/ViewHeroArraySelect.h"
#include "platform/engine/Debug.h"
#include "player/RoleInfo.h"
#include "tests/hero/HeroRows.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"

namespace {

constexpr int kOwned = 100;
constexpr int kChanges = 1000;
constexpr int kSlots = 5;

int HeroId(int i) {
  return 1000 + i;
}

struct Lineup : uitest::UIRootFixture {
  Lineup() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    StartUIRoot();
    std::vector<std::shared_ptr<RpgHeroClientData>> heroes;
    std::vector<std::shared_ptr<MilitaryRankData>> ranks;
    std::vector<common::UserHero> owned;
    for (int i = 0; i < kOwned; ++i) {
      auto hero = herotest::HeroRow(HeroId(i), 1 + i % 3);
      heroes.push_back(hero);
      ranks.push_back(herotest::RankRow(hero->militaryRank));
      owned.push_back(herotest::Record(HeroId(i), 1 + i % 50));
    }
    testsupport::SetTableRows(TableDefine::rpg_hero, heroes);
    testsupport::SetTableRows(TableDefine::military_rank, ranks);
    GlobalData::RoleData()->HeroManager.InitAllHero(owned);
    SelectHeroClass::selectHeroType() = SelectHeroType::CityWallDefend;
    window = ViewHeroArraySelect::ShowViewHeroArraySelect({}, kSlots, {}, {});
    for (int i = 0; i < 5; ++i) Frame();
  }
  engine::Ref<ViewHeroArraySelect> window;
};

// The reference: flags and slot ids set in the same order as the picker's choice.
struct Plain {
  std::array<bool, kOwned> flags{};
  std::array<int, kSlots> slots{};
  std::vector<int> chosen;
  void Change(bool add, int index) {
    if (add)
      chosen.push_back(index);
    else
      chosen.erase(std::find(chosen.begin(), chosen.end(), index));
    std::sort(chosen.begin(), chosen.end());
    for (int at = 0; at < kOwned; ++at)
      flags[static_cast<std::size_t>(at)] = std::find(chosen.begin(), chosen.end(), at) != chosen.end();
    for (std::size_t slot = 0; slot < kSlots; ++slot)
      slots[slot] = slot < chosen.size() ? HeroId(chosen[slot]) : -1;
    benchmark::DoNotOptimize(flags);
    benchmark::DoNotOptimize(slots);
  }
};

void BM_HeroPickerSelectionChanges(benchmark::State& state) {
  ClientContext context;
  Lineup lineup;
  if (!lineup.window || !lineup.window->m_viewSelectHero ||
      lineup.window->m_viewSelectHero->itemTrList.size() != kOwned) {
    state.SkipWithError("the lineup did not make its 100 cards");
    return;
  }
  auto& picker = *lineup.window->m_viewSelectHero;
  // Four heroes stay chosen; the changes add and remove a fifth, walking through the others.
  for (int i = 0; i < 4; ++i) picker.SelectHeroChange(true, GlobalData::GetUserHeroByID(HeroId(i)));
  Plain plain;
  for (int i = 0; i < 4; ++i) plain.Change(true, i);
  double projectSeconds = 0, referenceSeconds = 0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    for (int i = 0; i < kChanges; ++i) {
      const int index = 4 + (i / 2) % (kOwned - 4);
      picker.SelectHeroChange(i % 2 == 0, GlobalData::GetUserHeroByID(HeroId(index)));
    }
    projectSeconds += bench::SecondsSince(start);
    start = bench::Clock::now();
    for (int i = 0; i < kChanges; ++i) plain.Change(i % 2 == 0, 4 + (i / 2) % (kOwned - 4));
    referenceSeconds += bench::SecondsSince(start);
  }
  bench::SetRatio(state, projectSeconds, referenceSeconds);
}
BENCHMARK(BM_HeroPickerSelectionChanges)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
