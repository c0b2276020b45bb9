// Reading an installed and a fetched version list of N lines each and taking their difference,
// as the resource update does once both lists are in: the cost per line should not grow with N.
// Half the fetched files have a new digest. Counter: ns_per_line (parse of both lists and the
// difference, divided by N).
#include <benchmark/benchmark.h>

#include <string>

#include "assets/UpdateResourcesManager.h"
#include "bench/SameRunRatio.h"

namespace {

std::string List(const std::string& version, int lines, bool changed) {
  std::string text = version + "\n# name md5 size\n";
  for (int i = 0; i < lines; ++i) {
    const bool differs = changed && i % 2 == 0;
    text += "bundles/folder" + std::to_string(i % 97) + "/asset" + std::to_string(i) + ".data\t" +
            (differs ? "0123456789abcdef0123456789abcdee" : "0123456789abcdef0123456789abcdef") + "\t" +
            std::to_string(1000 + i) + "\n";
  }
  return text;
}

void ParseAndDifference(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string installedText = List("1", lines, false);
  const std::string fetchedText = List("2", lines, true);
  std::size_t changed = 0;
  const auto start = bench::Clock::now();
  for (auto _ : state) {
    const auto installed = UpDateConfigData::Parse(installedText);
    const auto fetched = UpDateConfigData::Parse(fetchedText);
    const auto diff = UpdateResourcesManager::getDiffList(installed, fetched, {});
    changed = diff.size();
    benchmark::DoNotOptimize(changed);
  }
  const double seconds = bench::SecondsSince(start);
  state.counters["ns_per_line"] =
      1e9 * seconds / static_cast<double>(state.iterations()) / static_cast<double>(lines);
  state.counters["changed"] = static_cast<double>(changed);
}

}  // namespace

BENCHMARK(ParseAndDifference)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(80000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);
