// Bundle inputs that used to stall the start: loading every bundle of a dependency chain of 28
// and of a ring of 11 (with the loader's table emptied each round), parsing a bundle of 30,000
// entries whose names share a 200-byte prefix, and refusing a sparse 3 GiB bundle whose header
// describes 7 bytes. Figures are noted in docs/bundles.md.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "assets/BundleManager.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/BundleManifest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LittleEndian.h"
#include "platform/engine/Paths.h"
#include "tests/support/TempFolder.h"

namespace {

// The same string is the bundle's key in the manifest and its path below BundleAssets, so both
// uses must keep calling this; 3 gives t/n03.xml.data.
std::string Name(int i) {
  return fmt::format("t/n{:02}.xml.data", i);
}

// Writes the bundles and their manifest to a temporary folder before the timed loop, so only
// loading and unloading are measured.
void LoadEveryBundle(benchmark::State& state, int length, bool ring) {
  testsupport::TempFolder folder;
  engine::Paths::SetPackagedFolder(folder.String());
  engine::Paths::SetWritableFolder((folder.Path() / "writable").string());
  engine::BundleManifestData manifest;
  for (int i = 0; i < length; ++i) {
    const bool last = i + 1 == length;
    // Each bundle depends on the next one. With length 11, bundle 10 depends on nothing in a chain
    // but on t/n00.xml.data in a ring, which closes the cycle.
    manifest.Set(Name(i), last && !ring ? std::vector<std::string>{}
                                        : std::vector<std::string>{Name(last ? 0 : i + 1)});
    engine::BundleWriter text;
    text.Add(fmt::format("n{:02}.xml", i), engine::AssetKind::Bytes, "text");
    text.Write(folder.Path() / "BundleAssets" / Name(i));
  }
  engine::BundleWriter writer;
  writer.Add("AssetBundleManifest", engine::AssetKind::Manifest, manifest.Serialize());
  writer.Write(folder.Path() / "BundleAssets/BundleAssets");
  // Drops log entries while the loop runs; the sink outlives this function's locals, so it is
  // reset at the end.
  engine::Debug::SetSink([](const engine::LogEntry&) {});
  engine::Engine eng;
  auto manager = engine::GameObject::Create("Boot")->AddComponent<BundleManager>();
  for (auto _ : state) {
    for (int i = 0; i < length; ++i) benchmark::DoNotOptimize(manager->LoadObject(Name(i)).Get());
    // Without this, later rounds would find the bundles already loaded and time only look-ups.
    manager->UnloadAllBundle();
  }
  engine::Debug::SetSink(nullptr);
}
BENCHMARK_CAPTURE(LoadEveryBundle, chain_of_28, 28, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadEveryBundle, ring_of_11, 11, true)->Unit(benchmark::kMillisecond);

// Two names differ only after 200 equal characters, so a comparison of them has to read through
// the whole prefix.
void ParseSharedPrefixNames(benchmark::State& state) {
  constexpr int kEntries = 30000;
  engine::BundleWriter writer;
  for (int i = 0; i < kEntries; ++i)
    writer.Add(std::string(200, 'n') + std::to_string(i), engine::AssetKind::Bytes, "");
  const std::string bytes = writer.Bytes();
  for (auto _ : state) benchmark::DoNotOptimize(engine::BundleFile::Parse(bytes).has_value());
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(ParseSharedPrefixNames)->Unit(benchmark::kMillisecond);

void RefuseSparse3GiB(benchmark::State& state) {
  testsupport::TempFolder folder;
  engine::BundleWriter writer;
  writer.Add("text.xml", engine::AssetKind::Bytes, "<Root/>");
  folder.Write("text.xml.data", writer.Bytes());
  // Growing the file leaves the header as written, still describing the 7 bytes of <Root/>. The
  // shift needs the 64-bit operand: 3 << 30 is 3,221,225,472, too large for a 32-bit int.
  std::filesystem::resize_file(folder.Path() / "text.xml.data", std::uint64_t{3} << 30);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::BundleFile::Read(folder.Path() / "text.xml.data").has_value());
}
BENCHMARK(RefuseSparse3GiB)->Unit(benchmark::kMicrosecond);

}  // namespace
