// The resource update from the loopback content server: 200 files of 64 KiB transferred,
// checked against their MD5 and installed one by one, and one 20 MiB pack transferred, checked
// and unpacked, against plain libcurl fetches of the same bytes to memory over kept connections
// in the same run.
// Counters: update_MiB_per_s, plain_MiB_per_s and ratio (update time / plain time); for
// reference, plain_to_disk_MiB_per_s and ratio_to_disk: the plain fetches with each body written
// to a new file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "assets/UpdateResourcesManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Md5.h"
#include "platform/engine/Paths.h"
#include "platform/http/HttpClient.h"
#include "tests/support/HttpContentServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZipWriter.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kFileBytes = 64 * 1024;

std::string Random(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(n, '\0');
  for (auto& b : bytes) b = static_cast<char>(random());
  return bytes;
}

struct Release {
  std::vector<std::pair<std::string, std::string>> files;  // what the client transfers
  std::vector<std::string> plainNames;                     // what the plain side fetches
  uint64_t bytes = 0;
};

std::string List(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string text = "2\n#\n";
  for (const auto& [name, bytes] : files)
    text += name + "\t" + engine::Md5::Of(bytes) + "\t" + std::to_string(bytes.size()) + "\n";
  return text;
}

// 200 files; with pack, a 20 MiB pack of 320 entries is listed beside them, so the update takes
// the pack transfer (the pack only) and unpacks it.
Release Publish(support::HttpContentServer& server, bool pack, const std::string& scratch) {
  Release release;
  for (int i = 0; i < 200; ++i)
    release.files.emplace_back("f" + std::to_string(i) + ".data", Random(kFileBytes, i));
  auto listed = release.files;
  if (pack) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < 320; ++i)
      entries.emplace_back("p/" + std::to_string(i) + ".data", Random(kFileBytes, 1000 + i));
    const std::string path = scratch + "/pack.zip";
    testsupport::WriteZip(path, entries);
    std::ifstream in(path, std::ios::binary);
    listed.emplace_back("bundleassets.zip", std::string((std::istreambuf_iterator<char>(in)), {}));
    server.Put("/r/bundleassets.zip", listed.back().second);
    release.plainNames = {"bundleassets.zip"};
    release.bytes = listed.back().second.size();
  } else {
    for (const auto& [name, bytes] : release.files) {
      release.plainNames.push_back(name);
      release.bytes += bytes.size();
    }
  }
  for (const auto& [name, bytes] : release.files) server.Put("/r/" + name, bytes);
  server.Put("/r/version_0.txt", List(listed));
  return release;
}

double UpdateRun(const std::string& writable) {
  std::filesystem::remove_all(writable + "/BundleAssets");
  UpdateResourcesManager manager;
  bool done = false;
  manager.DownLoadSucessCallBack = [&](BundlePart) { done = true; };
  manager.DownLoadFailedCallBack = [&](BundlePart) { done = true; };
  const auto start = Clock::now();
  manager.StartDownload(BundlePart::BundlePart0);
  while (!done) {
    manager.Update();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double PlainRun(const std::string& base, const std::vector<std::string>& names) {
  const http::ConnectionScope connections;  // kept connections, as the update's list has
  const auto start = Clock::now();
  for (const auto& name : names) benchmark::DoNotOptimize(http::HttpClient::Get(base + name).body.size());
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The same fetches, each body written to a new file: the disk's share of the update's cost.
double PlainToDiskRun(const std::string& base, const std::vector<std::string>& names,
                      const std::string& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const http::ConnectionScope connections;
  const auto start = Clock::now();
  for (const auto& name : names) {
    const auto body = http::HttpClient::Get(base + name).body;
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(body.data(), static_cast<std::streamsize>(body.size()));
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Run(benchmark::State& state, bool pack) {
  engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);
  support::HttpContentServer server;
  testsupport::TempFolder writable, scratch;
  engine::Paths::SetWritableFolder(writable.String());
  engine::Paths::SetPackagedFolder(scratch.String());
  const Release release = Publish(server, pack, scratch.String());
  UpdateResourcesManager::SetdownLoadUrl(server.BaseUrl() + "r/");
  double updateSeconds = 0, plainSeconds = 0, diskSeconds = 0;
  for (auto _ : state) {
    const double u = UpdateRun(writable.String());
    state.SetIterationTime(u);
    updateSeconds += u;
    plainSeconds += PlainRun(server.BaseUrl() + "r/", release.plainNames);
    diskSeconds += PlainToDiskRun(server.BaseUrl() + "r/", release.plainNames, scratch.String() + "/plain");
  }
  const double mib = static_cast<double>(state.iterations()) * static_cast<double>(release.bytes) / (1 << 20);
  state.counters["update_MiB_per_s"] = mib / updateSeconds;
  state.counters["plain_MiB_per_s"] = mib / plainSeconds;
  state.counters["plain_to_disk_MiB_per_s"] = mib / diskSeconds;
  state.counters["ratio"] = updateSeconds / plainSeconds;
  state.counters["ratio_to_disk"] = updateSeconds / diskSeconds;
}

void BM_UpdateTwoHundredFiles(benchmark::State& state) {
  Run(state, false);
}
void BM_UpdateTwentyMiBPack(benchmark::State& state) {
  Run(state, true);
}

BENCHMARK(BM_UpdateTwoHundredFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UpdateTwentyMiBPack)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
