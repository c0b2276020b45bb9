// The hot-update tests' world: the client's two folders, a loopback content server that
// publishes resource releases (version lists with real MD5 texts and sizes, and the files), and
// waiting helpers that step the update until its threads have reported.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "assets/BundleConfig.h"
#include "platform/engine/Md5.h"
#include "platform/engine/Paths.h"
#include "tests/support/HttpContentServer.h"
#include "tests/support/TempFolder.h"

namespace hotupdatetest {

// The files of one part's release, in list order: name and bytes.
using Files = std::vector<std::pair<std::string, std::string>>;

// A version list: the version, a comment line, then "name TAB md5 TAB size" per file.
inline std::string ListText(const std::string& version, const Files& files) {
  std::string text = version + "\n# name md5 size\n";
  for (const auto& [name, bytes] : files)
    text += name + "\t" + engine::Md5::Of(bytes) + "\t" + std::to_string(bytes.size()) + "\n";
  return text;
}

inline Files NumberedFiles(int count, const std::string& prefix = "file", const std::string& salt = "") {
  Files files;
  for (int i = 0; i < count; ++i)
    files.emplace_back(prefix + std::to_string(i) + ".data", "bytes of " + prefix + std::to_string(i) + salt);
  return files;
}

class HotUpdateWorld {
 public:
  std::string resourcePath = "res/";  // below the server's base address

  HotUpdateWorld() {
    engine::Paths::SetPackagedFolder(packaged.String());
    engine::Paths::SetWritableFolder(writable.String());
  }

  std::string ResourceUrl() const { return server.BaseUrl() + resourcePath; }
  std::string ServerPath(const std::string& name) const { return "/" + resourcePath + name; }

  // Publishes a part's list and its files.
  void Publish(int part, const std::string& version, const Files& files) {
    server.Put(ServerPath("version_" + std::to_string(part) + ".txt"), ListText(version, files));
    for (const auto& [name, bytes] : files) server.Put(ServerPath(name), bytes);
  }
  // Writes an installed list of a part into the bundle folder.
  void Installed(int part, const std::string& version, const Files& files) const {
    writable.Write("BundleAssets/version_" + std::to_string(part) + "_old.txt", ListText(version, files));
  }
  std::string Local(const std::string& name) const { return writable.Read("BundleAssets/" + name); }
  bool HasLocal(const std::string& name) const { return writable.Exists("BundleAssets/" + name); }
  int Gets(const std::string& name) const { return server.Gets(ServerPath(name)); }

  support::HttpContentServer server;
  testsupport::TempFolder packaged;
  testsupport::TempFolder writable;
};

// Runs step until done answers true; bounded by a number of rounds, with a short sleep each so
// that the worker threads get on. Returns done().
inline bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done,
                      int rounds = 20000) {
  for (int i = 0; i < rounds && !done(); ++i) {
    step();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return done();
}

}  // namespace hotupdatetest
