// Bundles against plain files: opening and instantiating a 200-object window template beside
// reading the same bytes from a plain file and parsing them with pugixml, and loading 1,000
// small text assets through the asset pools beside plain reads of the same bytes. The window's
// reference runs in a loop of its own after the window's iterations (nothing of the bench's
// work between its rounds), and again as a program of its own (plain/window_reader.cpp,
// program_ratio), whose time no layout of the bench's heap can move; the text assets' reference runs
// in the same iterations. Each prints ratio (project / reference, lower is better) beside its
// time. Ratios are noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "SameRunRatio.h"
#include "assets/AssetPool.h"
#include "assets/BundleLoader.h"
#include "assets/BundleManager.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/BundleManifest.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "tests/support/TempFolder.h"

extern "C" char** environ;

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::SecondsSince;
using bench::SetRatio;

class BenchLabel : public engine::Behaviour {
 public:
  std::string text;
  int fontSize = 0;
  glm::vec4 color{1.0f};
};

class BenchSprite : public engine::Behaviour {
 public:
  std::string spriteName;
  float fill = 1.0f;
};

constexpr int kTextAssets = 1000;

// A window of 200 objects: 10 rows of 19 items below a root, each with a label or a sprite.
std::string WindowTemplate() {
  std::string xml = "<Template>\n<GameObject name=\"ViewBench\" layer=\"5\">\n";
  xml += "  <Component type=\"BenchSprite\" spriteName=\"bg\"/>\n";
  int made = 1;
  for (int row = 0; made < 200; ++row) {
    xml += fmt::format("  <GameObject name=\"Row{}\"><Transform position=\"0 {} 0\"/>\n", row, -40 * row);
    ++made;
    for (int item = 0; item < 18 && made < 200; ++item, ++made) {
      if (item % 2 == 0)
        xml += fmt::format(
            "    <GameObject name=\"Label{}\"><Transform position=\"{} 0 0\"/>"
            "<Component type=\"BenchLabel\" text=\"Item {}\" fontSize=\"20\" color=\"1 1 0.5 "
            "1\"/></GameObject>\n",
            item, 30 * item, item);
      else
        xml += fmt::format(
            "    <GameObject name=\"Icon{}\"><Transform position=\"{} 0 0\" scale=\"0.5 0.5 1\"/>"
            "<Component type=\"BenchSprite\" spriteName=\"icon_{}\" fill=\"0.5\"/></GameObject>\n",
            item, 30 * item, item);
    }
    xml += "  </GameObject>\n";
  }
  return xml + "</GameObject>\n</Template>\n";
}

// The files of both benchmarks, written once: bundles below packaged/BundleAssets and the same
// bytes as plain files below plain/.
struct Fixture {
  Fixture() {
    engine::Paths::SetPackagedFolder((root / "packaged").string());
    engine::Paths::SetWritableFolder((root / "writable").string());
    engine::ComponentRegistry::Register<BenchLabel>("BenchLabel")
        .Field("text", &BenchLabel::text)
        .Field("fontSize", &BenchLabel::fontSize)
        .Field("color", &BenchLabel::color);
    engine::ComponentRegistry::Register<BenchSprite>("BenchSprite")
        .Field("spriteName", &BenchSprite::spriteName)
        .Field("fill", &BenchSprite::fill);

    const auto bundles = root / "packaged/BundleAssets";
    window = WindowTemplate();
    engine::BundleWriter view;
    view.Add("ViewBench.prefab", engine::AssetKind::Template, window);
    view.Write(bundles / "prefabs/ui/viewbench.prefab.data");
    folder.Write("plain/ViewBench.prefab", window);

    engine::BundleManifestData manifest;
    manifest.Set("prefabs/ui/viewbench.prefab.data", {});
    for (int i = 0; i < kTextAssets; ++i) {
      const auto name = fmt::format("t{:04}", i);
      const auto text =
          fmt::format("<Root><Data id=\"{}\" name=\"row {}\" value=\"{}\"/></Root>", i, i, i * 7);
      const auto bundle = BundleLoader::NormaliseName("Table/" + name + ".xml");
      engine::BundleWriter writer;
      writer.Add(name + ".xml", engine::AssetKind::Bytes, text);
      writer.Write(bundles / bundle);
      manifest.Set(bundle, {});
      folder.Write("plain/Table/" + name + ".xml", text);
      names.push_back(name);
    }
    engine::BundleWriter manifestWriter;
    manifestWriter.Add("AssetBundleManifest", engine::AssetKind::Manifest, manifest.Serialize());
    manifestWriter.Write(bundles / "BundleAssets");
  }
  testsupport::TempFolder folder;  // removed with everything in it at the end
  const fs::path root = folder.Path();
  std::string window;
  std::vector<std::string> names;
};

Fixture& Files() {
  static Fixture fixture;
  return fixture;
}

std::string ReadPlain(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The same read and parse, `rounds` times, by the plain reader as a program of its own: its
// seconds, or a negative figure when it could not run. Its allocator keeps what it freed (no
// trim, no mapping of its own per large block): by default each round would hand the heap back
// and fault it in again, a cost of the allocator's settings and not of reading the file, and the
// reference is meant to be the plain work's fastest pace.
double PlainProgramSeconds(const fs::path& file, benchmark::IterationCount rounds) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string program = VARNHOLD_PLAIN_WINDOW_READER;
  std::string path = file.string();
  std::string count = std::to_string(rounds);
  char* args[] = {program.data(), path.data(), count.data(), nullptr};
  std::string tunables =
      "GLIBC_TUNABLES=glibc.malloc.trim_threshold=1073741824:glibc.malloc.mmap_threshold=33554432";
  std::vector<char*> env{tunables.data()};
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("GLIBC_TUNABLES=")) env.push_back(*e);
  env.push_back(nullptr);
  pid_t pid = -1;
  const bool started = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, env.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  double seconds = -1;
  if (FILE* in = fdopen(out[0], "r")) {
    if (!started || std::fscanf(in, "%lf", &seconds) != 1) seconds = -1;
    std::fclose(in);
  } else {
    close(out[0]);
  }
  int status = 0;
  if (started && (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0))
    seconds = -1;
  return seconds;
}

void WindowFromBundle(benchmark::State& state) {
  auto& files = Files();
  engine::Engine eng;
  const auto path = (files.root / "packaged/BundleAssets/prefabs/ui/viewbench.prefab.data").string();
  const auto plain = files.root / "plain/ViewBench.prefab";
  auto parent = engine::GameObject::Create("Panels");
  double project = 0, reference = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    auto bundle = engine::AssetBundle::LoadFromFile(path);
    auto view = bundle->LoadAsset<engine::GameObject>("ViewBench.prefab");
    auto copy = engine::Object::Instantiate(view, &parent->transform());
    benchmark::DoNotOptimize(copy.Get());
    project += SecondsSince(start);
    bundle->Unload(true);
    engine::Object::Destroy(engine::Ref<engine::Object>(copy));
    eng.Step();
  }
  const auto rounds = state.iterations();
  for (benchmark::IterationCount i = 0; i < rounds; ++i) {
    const auto start = Clock::now();
    const std::string bytes = ReadPlain(plain);
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_buffer(bytes.data(), bytes.size()));
    reference += SecondsSince(start);
  }
  SetRatio(state, project, reference);
  const double program = PlainProgramSeconds(plain, rounds);
  if (program <= 0) {
    state.SkipWithError("the plain reader program failed");
    return;
  }
  state.counters["program_reference_us"] = 1e6 * program / static_cast<double>(rounds);
  state.counters["program_ratio"] = project / program;
}
BENCHMARK(WindowFromBundle)->Unit(benchmark::kMicrosecond);

void TextAssetsThroughPools(benchmark::State& state) {
  auto& files = Files();
  engine::Engine eng;
  auto manager = engine::GameObject::Create("Boot")->AddComponent<BundleManager>();
  auto& pool = AssetPool::Instance().TableData;
  std::size_t bytes = 0, plainBytes = 0;
  double project = 0, reference = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    for (const auto& name : files.names) {
      pool.LoadAsset<engine::TextAsset>(name, [&](const std::shared_ptr<HandlerParam>& param) {
        if (auto text = param->assetObj.As<engine::TextAsset>()) bytes += text->text().size();
      });
    }
    manager->UnloadAllBundle();  // the next round opens every bundle again
    project += SecondsSince(start);

    start = Clock::now();
    for (const auto& name : files.names)
      plainBytes += ReadPlain(files.root / "plain/Table" / (name + ".xml")).size();
    reference += SecondsSince(start);
  }
  if (bytes != plainBytes) state.SkipWithError("the pools and the plain reads saw different bytes");
  SetRatio(state, project, reference);
}
BENCHMARK(TextAssetsThroughPools)->Unit(benchmark::kMillisecond);

}  // namespace
