// The resource update from the loopback content server against a plain client doing the same
// fetches, in the same iterations.
// Files: a release of 300 changed files of 64 KiB. The update fetches the version list, then each
// file (refused on the length its answer announces, its body checked against the list's MD5,
// written beside its place and moved in, recorded as finished).
// Pack: the same release with its whole-resource pack (the same 300 files) listed beside them, so
// the update fetches the list and the pack, checks the pack and unpacks it into the bundle folder.
// Reference: plain libcurl on one kept connection GETs the same addresses (the version list, then
// each file or the pack) and writes each body to a file of its own, nothing else.
// Counters: update_ms and plain_ms per run, ratio (update time / plain time), update_MiB_per_s.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "assets/UpdateResourcesManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Md5.h"
#include "platform/engine/Paths.h"
#include "tests/support/HttpContentServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZipWriter.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFiles = 300;
constexpr std::size_t kFileBytes = 64 * 1024;
constexpr const char* kList = "version_0.txt";

std::string Random(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(n, '\0');
  for (auto& b : bytes) b = static_cast<char>(random());
  return bytes;
}

struct Release {
  std::vector<std::string> plainNames;  // what the update fetches, in its order
  uint64_t bytes = 0;                   // of the fetched bodies
};

std::string List(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string text = "2\n#\n";
  for (const auto& [name, bytes] : files)
    text += name + "\t" + engine::Md5::Of(bytes) + "\t" + std::to_string(bytes.size()) + "\n";
  return text;
}

Release Publish(support::HttpContentServer& server, bool pack, const std::string& scratch) {
  std::vector<std::pair<std::string, std::string>> files;
  for (int i = 0; i < kFiles; ++i)
    files.emplace_back("f" + std::to_string(i) + ".data", Random(kFileBytes, static_cast<unsigned>(i)));
  for (const auto& [name, bytes] : files) server.Put("/r/" + name, bytes);
  auto listed = files;
  if (pack) {
    const std::string path = scratch + "/pack.zip";
    testsupport::WriteZip(path, files);
    std::ifstream in(path, std::ios::binary);
    listed.emplace_back("bundleassets.zip", std::string((std::istreambuf_iterator<char>(in)), {}));
    server.Put("/r/bundleassets.zip", listed.back().second);
  }
  const std::string list = List(listed);
  server.Put(std::string("/r/") + kList, list);
  Release release;
  release.plainNames.push_back(kList);
  release.bytes = list.size();
  for (const auto& [name, bytes] : listed) {
    if (pack != (name == "bundleassets.zip")) continue;
    release.plainNames.push_back(name);
    release.bytes += bytes.size();
  }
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
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (manager.DownLoadStating() != DownLoadState::nothing ||
      !std::filesystem::exists(writable + "/BundleAssets/version_0_old.txt"))
    throw std::runtime_error("the update did not install the release");
  return seconds;
}

std::size_t WriteToFile(char* data, std::size_t size, std::size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

// One easy handle for the run, so its connection is kept; each body written to a new file.
double PlainRun(const std::string& base, const std::vector<std::string>& names, const std::string& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteToFile);
  const auto start = Clock::now();
  for (const auto& name : names) {
    std::FILE* file = std::fopen((folder + "/" + name).c_str(), "wb");
    curl_easy_setopt(curl, CURLOPT_URL, (base + name).c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    const CURLcode code = curl_easy_perform(curl);
    std::fclose(file);
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  curl_easy_cleanup(curl);
  return seconds;
}

void Run(benchmark::State& state, bool pack) {
  engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  support::HttpContentServer server;
  testsupport::TempFolder writable, scratch;
  engine::Paths::SetWritableFolder(writable.String());
  engine::Paths::SetPackagedFolder(scratch.String());
  const Release release = Publish(server, pack, scratch.String());
  const std::string base = server.BaseUrl() + "r/";
  UpdateResourcesManager::SetdownLoadUrl(base);
  double updateSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const double u = UpdateRun(writable.String());
    state.SetIterationTime(u);
    updateSeconds += u;
    plainSeconds += PlainRun(base, release.plainNames, scratch.String() + "/plain");
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["update_ms"] = 1e3 * updateSeconds / runs;
  state.counters["plain_ms"] = 1e3 * plainSeconds / runs;
  state.counters["ratio"] = updateSeconds / plainSeconds;
  state.counters["update_MiB_per_s"] = runs * static_cast<double>(release.bytes) / (1 << 20) / updateSeconds;
}

void BM_UpdateThreeHundredFiles(benchmark::State& state) {
  Run(state, false);
}
void BM_UpdateWithThePack(benchmark::State& state) {
  Run(state, true);
}

BENCHMARK(BM_UpdateThreeHundredFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_UpdateWithThePack)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
