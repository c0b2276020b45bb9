#include "assets/ZipHelper.h"

#include <fmt/format.h>
#include <zip.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

#include "assets/BundleConfig.h"
#include "core/ClientContext.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WorkerThread.h"

namespace fs = std::filesystem;

namespace {

struct ZipState {
  std::mutex mutex;
  ZipFinishUnZipDelegate m_finishUnzip;  // guarded by mutex
  std::atomic<bool> stopping{false};
  std::unique_ptr<engine::WorkerThread> worker = std::make_unique<engine::WorkerThread>();
};

ZipState& State() {
  return ClientState<ZipState>();
}

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool Fail(const std::string& why) {
  engine::Debug::LogError("decompress failed: " + why);
  return false;
}

}  // namespace

void ZipHelper::SetFinishUnzip(ZipFinishUnZipDelegate finish) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.m_finishUnzip = std::move(finish);
}

void ZipHelper::DecompressionAsyn(std::string inFile, std::string outFile, unzipProgressDelegate progress) {
  State().worker->Post(
      [inFile = std::move(inFile), outFile = std::move(outFile), progress = std::move(progress)] {
        const bool ok = Decompress(inFile, outFile, progress);
        auto& state = State();
        ZipFinishUnZipDelegate finish;
        {
          std::lock_guard lock(state.mutex);
          finish = state.m_finishUnzip;
        }
        if (finish) finish(ok);
      });
}

bool ZipHelper::Decompress(const std::string& sourceFile, const std::string& targetPath,
                           const unzipProgressDelegate& deleg) {
  auto& state = State();
  engine::Debug::Log("decompress start");
  int error = 0;
  std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(sourceFile.c_str(), ZIP_RDONLY, &error));
  if (!archive) return Fail(fmt::format("cannot open {} (libzip error {})", sourceFile, error));
  const zip_int64_t total = zip_get_num_entries(archive.get(), 0);
  if (total < 0) return Fail("cannot read the entries of " + sourceFile);

  // Every name is checked before anything is written, so a refused pack leaves the folder as it was.
  std::error_code ec;
  fs::create_directories(targetPath, ec);
  std::vector<std::pair<std::string, fs::path>> entries;
  for (zip_int64_t i = 0; i < total; ++i) {
    const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!raw) return Fail(fmt::format("entry {} has no name", i));
    std::string name = raw;
    const bool folder = !name.empty() && name.back() == '/';
    const std::string checked = folder ? name.substr(0, name.size() - 1) : name;
    auto path = BundleConfig::BundlePath(targetPath, checked);
    if (!path) return Fail(fmt::format("entry \"{}\" is refused: it is not a name below the folder", name));
    entries.emplace_back(folder ? std::string() : name, *path);
  }

  int written = 0;
  std::vector<char> buffer(kBlockSize);
  for (zip_int64_t i = 0; i < total; ++i) {
    const auto& [name, path] = entries[static_cast<std::size_t>(i)];
    if (name.empty()) {
      fs::create_directories(path, ec);
    } else {
      fs::create_directories(path.parent_path(), ec);
      zip_stat_t stat;
      zip_stat_init(&stat);
      if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0)
        return Fail("cannot read entry " + name);
      std::unique_ptr<zip_file_t, EntryCloser> entry(
          zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
      if (!entry) return Fail("cannot open entry " + name);
      const fs::path partial = path.string() + ".unzip";
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      if (!out) return Fail("cannot write " + partial.string());
      zip_uint64_t copied = 0;
      while (true) {
        if (state.stopping) {
          out.close();
          fs::remove(partial, ec);
          return Fail("stopped");
        }
        const zip_int64_t n = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (n < 0) {
          out.close();
          fs::remove(partial, ec);
          return Fail("entry " + name + " cannot be read (damaged)");
        }
        if (n == 0) break;
        copied += static_cast<zip_uint64_t>(n);
        out.write(buffer.data(), n);
      }
      out.close();
      if (!out || ((stat.valid & ZIP_STAT_SIZE) && copied != stat.size)) {
        fs::remove(partial, ec);
        return Fail("cannot write " + path.string());
      }
      fs::rename(partial, path, ec);  // replaces an existing file
      if (ec) return Fail("cannot move " + path.string() + " in place: " + ec.message());
      ++written;
    }
    if (deleg) deleg(static_cast<float>(written) / static_cast<float>(total));
  }
  return true;
}

void ZipHelper::Stop() {
  auto& state = State();
  state.stopping = true;
  state.worker->Stop();
  state.worker = std::make_unique<engine::WorkerThread>();
  state.stopping = false;
}

void ZipHelper::WaitIdle() {
  State().worker->WaitIdle();
}
