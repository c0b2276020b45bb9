#include "assets/ZipHelper.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include "assets/BundleConfig.h"
#include "core/ClientContext.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Crc32.h"
#include "platform/engine/Debug.h"
#include "platform/engine/LittleEndian.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/UnnamedFile.h"
#include "platform/engine/WorkerThread.h"

namespace fs = std::filesystem;

namespace {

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

struct PackEntry {
  std::string name;  // below the target; a folder's without its "/"
  bool folder = false;
  uint64_t size = 0;  // a file's own size, as the archive gives it
};

uint64_t MaxUnpackBytes() {
  const int mib =
      engine::SettingsStore::GetInt(ZipHelper::kMaxUnpackMiBSetting, ZipHelper::kDefaultMaxUnpackMiB);
  return static_cast<uint64_t>(mib > 0 ? mib : ZipHelper::kDefaultMaxUnpackMiB) << 20;
}

// A folder beside the target folder ("<target><suffix>"), on the same file system.
fs::path Beside(const std::string& target, const char* suffix) {
  std::string path = target;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return fs::path(path + suffix);
}

struct RemovedOnReturn {
  fs::path folder;
  ~RemovedOnReturn() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

// Moves the staged entries into the target, each file replacing the one there: a file staged
// unnamed (its descriptor in `unnamed` at the entry's index, if any) is linked into place, else
// the file of its name in the staging folder is renamed there. Should a move fail (a file where a
// folder must go, a folder where a file must go, an error of the file system), every file moved
// so far is taken out again, every replaced one put back and every folder made removed: the
// target is as it was. The reason of a failure, or none.
std::optional<std::string> MoveIn(const std::vector<PackEntry>& entries, const fs::path& staging,
                                  const std::string& targetPath, const std::vector<int>& unnamed) {
  const fs::path target(targetPath);
  const fs::path replaced = Beside(targetPath, ".replaced");
  std::error_code ec;
  fs::remove_all(replaced, ec);
  const RemovedOnReturn replacedGone{replaced};
  struct Moved {
    fs::path path;
    std::optional<fs::path> previous;  // where the file it replaced waits
  };
  std::vector<Moved> moved;
  std::vector<fs::path> madeFolders;
  // Folders found or made on the way: the move in makes folders and moves files only, so one
  // found standing stays so, and is not looked at again for the next entry in it.
  std::unordered_set<std::string> standing;
  auto makeFolder = [&](const fs::path& folder) -> bool {
    if (standing.contains(folder.native())) return true;
    // A link there was checked with the names: it stays inside the target.
    if (fs::exists(fs::symlink_status(folder, ec))) {
      if (!fs::is_directory(fs::status(folder, ec))) return false;
    } else {
      if (!fs::create_directory(folder, ec) || ec) return false;
      madeFolders.push_back(folder);
    }
    standing.insert(folder.native());
    return true;
  };
  // The folders from the target down to the given relative folder, made where missing.
  auto makeFolders = [&](const fs::path& relative) -> bool {
    fs::path at = target;
    for (const auto& part : relative) {
      at /= part;
      if (!makeFolder(at)) return false;
    }
    return true;
  };
  std::optional<std::string> why;
  std::unordered_set<std::string> done;  // a name the archive holds twice was written once
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const PackEntry& entry = entries[index];
    const fs::path relative(entry.name);
    if (!entry.folder && !done.insert(entry.name).second) continue;
    if (entry.folder) {
      if (!makeFolders(relative)) why = "the folder " + entry.name + " cannot be made in place";
    } else if (!makeFolders(relative.parent_path())) {
      why = "the folder of " + entry.name + " cannot be made in place";
    } else {
      const fs::path path = target / relative;
      Moved move{path, std::nullopt};
      const int fd = index < unnamed.size() ? unnamed[index] : -1;
      // An unnamed file is linked at once where its place is free (the link never replaces
      // anything); only when something stands there is it looked at and set aside first.
      if (fd >= 0 && engine::LinkUnnamed(fd, path)) {
        moved.push_back(std::move(move));
        continue;
      }
      if (fd >= 0 && errno != EEXIST) {
        why = "cannot move " + entry.name +
              " in place: " + std::error_code(errno, std::generic_category()).message();
        break;
      }
      const auto status = fs::symlink_status(path, ec);
      if (fs::is_directory(status)) {
        why = "a folder stands where " + entry.name + " goes";
      } else if (fs::exists(status)) {
        move.previous = replaced / relative;
        fs::create_directories(move.previous->parent_path(), ec);
        fs::rename(path, *move.previous, ec);
        if (ec) why = "cannot set " + entry.name + " aside: " + ec.message();
      }
      if (!why) {
        if (fd < 0) {
          fs::rename(staging / relative, path, ec);
        } else {
          ec.clear();
          if (!engine::LinkUnnamed(fd, path)) ec = std::error_code(errno, std::generic_category());
        }
        if (ec) {
          why = "cannot move " + entry.name + " in place: " + ec.message();
          if (move.previous) fs::rename(*move.previous, path, ec);
        } else {
          moved.push_back(std::move(move));
        }
      }
    }
    if (why) break;
  }
  if (!why) return std::nullopt;
  for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
    fs::remove(it->path, ec);
    if (it->previous) fs::rename(*it->previous, it->path, ec);
  }
  for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it) fs::remove(*it, ec);
  return why;
}

// Writes the files of a pack into the staging folder on up to kThreads threads, each with an
// archive handle of its own, taking the entries in the archive's order. Each entry is held to its
// own size as it is written. The first failure (by the entries' order) ends the work.
class Staging {
 public:
  static constexpr unsigned kThreads = 3;

  Staging(const std::string& sourceFile, const std::vector<PackEntry>& entries,
          const std::vector<fs::path>& stagedPaths, const std::atomic<bool>& stopping)
      : m_source(sourceFile),
        m_entries(entries),
        m_paths(stagedPaths),
        m_stopping(stopping),
        m_done(entries.size(), false) {
    const auto threads = std::min<std::size_t>(kThreads, std::max<std::size_t>(entries.size(), 1));
    for (std::size_t t = 0; t < threads; ++t) m_threads.emplace_back([this] { Run(); });
  }
  ~Staging() { Join(); }
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

  // Waits until the entry is written; false once the work has failed before it.
  bool WaitFor(std::size_t index) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_done[index] || m_failedAt <= index; });
    return m_done[index];
  }
  // Waits for the threads; the reason of the first failure, or none.
  std::optional<std::string> Finish() {
    Join();
    if (m_failedAt == kNone) return std::nullopt;
    return m_why;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  void Join() {
    for (auto& thread : m_threads)
      if (thread.joinable()) thread.join();
  }

  void Run() {
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(m_source.c_str(), ZIP_RDONLY, &error));
    std::vector<char> buffer(ZipHelper::kBlockSize);
    while (true) {
      const std::size_t index = m_next++;
      if (index >= m_entries.size()) return;
      std::optional<std::string> why;
      if (!archive) {
        why = fmt::format("cannot open {} (libzip error {})", m_source, error);
      } else if (!m_entries[index].folder) {
        why = Write(archive.get(), index, buffer);
      }
      std::lock_guard lock(m_mutex);
      if (why) {
        if (index < m_failedAt) {
          m_failedAt = index;
          m_why = *why;
        }
      } else {
        m_done[index] = true;
      }
      m_changed.notify_all();
      if (m_failedAt != kNone) return;
    }
  }

  std::optional<std::string> Write(zip_t* archive, std::size_t index, std::vector<char>& buffer) {
    const PackEntry& entry = m_entries[index];
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive, index, 0));
    if (!file) return "cannot open entry " + entry.name;
    std::ofstream out(m_paths[index], std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + entry.name;
    uint64_t copied = 0;
    while (true) {
      if (m_stopping) return std::string("stopped");
      {
        std::lock_guard lock(m_mutex);
        if (m_failedAt < index) return std::string("stopped");  // an entry before it failed
      }
      const zip_int64_t n = zip_fread(file.get(), buffer.data(), buffer.size());
      if (n < 0) return "entry " + entry.name + " cannot be read (damaged)";
      if (n == 0) break;
      // Its own size bounds an entry as it is written, whatever its data would go on to give.
      // (With the sizes' sum checked before, this holds the whole unpacking to the setting too.)
      copied += static_cast<uint64_t>(n);
      if (copied > entry.size)
        return fmt::format("entry {} holds more than its {} bytes", entry.name, entry.size);
      out.write(buffer.data(), n);
      if (!out) return "cannot write " + entry.name;
    }
    out.close();
    if (!out) return "cannot write " + entry.name;
    if (copied != entry.size)
      return fmt::format("entry {} holds {} of its {} bytes", entry.name, copied, entry.size);
    return std::nullopt;
  }

  const std::string& m_source;
  const std::vector<PackEntry>& m_entries;
  const std::vector<fs::path>& m_paths;
  const std::atomic<bool>& m_stopping;
  std::atomic<std::size_t> m_next{0};
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<bool> m_done;            // guarded by m_mutex
  std::size_t m_failedAt = kNone;      // the first failed entry; guarded by m_mutex
  std::string m_why;                   // its reason; guarded by m_mutex
  std::vector<std::thread> m_threads;  // last: they start once the rest is made
};

// A stored entry as the stream wrote it.
struct StreamedEntry {
  std::string name;  // as PackEntry's
  bool folder = false;
  uint64_t size = 0;
  uint32_t crc = 0;
  uint16_t method = 0;  // as the archive gives it: stored or deflated
  uint64_t packed = 0;  // its bytes in the archive
  int unnamed = -1;     // a file's descriptor while it is staged unnamed, else -1 (staged by name)
};

// The little-endian field of a zip header at its offset.
uint16_t Le16(std::string_view header, std::size_t at) {
  return static_cast<uint16_t>(engine::GetLittleEndian(header, at, 2));
}
uint32_t Le32(std::string_view header, std::size_t at) {
  return static_cast<uint32_t>(engine::GetLittleEndian(header, at, 4));
}

// Reads the archive's entries, checking every name and size before anything is written: a name
// that is not one below the target, an entry whose size cannot be read, entries larger in all
// than the setting. The reason it refuses the archive, or none.
std::optional<std::string> ReadEntries(zip_t* archive, const std::string& sourceFile,
                                       const std::string& targetPath, std::vector<PackEntry>& entries) {
  entries.clear();
  const zip_int64_t total = zip_get_num_entries(archive, 0);
  if (total < 0) return "cannot read the entries of " + sourceFile;
  uint64_t announced = 0;
  const uint64_t limit = MaxUnpackBytes();
  for (zip_int64_t i = 0; i < total; ++i) {
    const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!raw) return fmt::format("entry {} has no name", i);
    PackEntry entry;
    entry.name = raw;
    entry.folder = !entry.name.empty() && entry.name.back() == '/';
    if (entry.folder) entry.name.pop_back();
    if (!BundleConfig::BundlePath(targetPath, entry.name))
      return fmt::format("entry \"{}\" is refused: it is not a name below the folder", raw);
    if (!entry.folder) {
      zip_stat_t stat;
      zip_stat_init(&stat);
      if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
          !(stat.valid & ZIP_STAT_SIZE))
        return "cannot read the size of entry " + entry.name;
      entry.size = stat.size;
      announced += entry.size;
      if (announced > limit)
        return fmt::format("the entries hold more than the {} bytes an unpacking may write", limit);
    }
    entries.push_back(std::move(entry));
  }
  return std::nullopt;
}

}  // namespace

class ZipHelper::Stream {
 public:
  static constexpr std::size_t kMaxPendingBytes = 4u << 20;
  static constexpr std::size_t kMaxUnnamed = 4096;

  Stream(std::string packFile, const std::string& targetPath)
      : m_packFile(std::move(packFile)),
        m_target(targetPath),
        m_staging(Beside(targetPath, ".unzip")),
        m_unnamedFolder(m_staging.parent_path()),
        m_limit(MaxUnpackBytes()) {
    // The staging folder itself is made only for an entry staged by name: unnamed entries are
    // opened in the folder it goes in, and a folder made and removed costs the file system work
    // (the freeing of its block) each time.
    std::error_code ec;
    fs::remove_all(m_staging, ec);
    fs::create_directories(m_unnamedFolder, ec);
    if (ec || !fs::is_directory(m_unnamedFolder, ec)) {
      m_gaveUp = true;  // no thread: what is fed is dropped
      return;
    }
    m_queue.emplace([this](std::string_view bytes) { return Consume(bytes); }, kMaxPendingBytes);
  }
  // Stops the thread and removes what it staged.
  ~Stream() {
    m_queue.reset();
    CloseFile();
    for (const StreamedEntry& entry : m_entries)
      if (entry.unnamed >= 0) ::close(entry.unnamed);  // an entry not linked into place is gone
    if (m_inflating) inflateEnd(&m_inflate);
    std::error_code ec;
    fs::remove_all(m_staging, ec);
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  void Feed(engine::PieceQueue::Piece piece) {
    if (m_queue) m_queue->Push(std::move(piece));
  }

  // Whether this stream is of the pack at packFile unpacked into targetPath.
  bool IsOf(const std::string& packFile, const std::string& targetPath) const {
    return fs::path(packFile).lexically_normal() == fs::path(m_packFile).lexically_normal() &&
           Beside(targetPath, ".unzip").lexically_normal() == m_staging.lexically_normal();
  }

  // Waits until every byte fed is written; whether the staged entries are those the archive
  // lists, in its order, each with the same name, sizes, method and CRC.
  bool Staged(zip_t* archive, const std::vector<PackEntry>& entries) {
    if (m_queue) m_queue->Drain();
    if (m_gaveUp || !m_complete || m_entries.size() != entries.size()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const StreamedEntry& staged = m_entries[i];
      const PackEntry& entry = entries[i];
      if (staged.name != entry.name || staged.folder != entry.folder || staged.size != entry.size)
        return false;
      if (entry.folder) continue;
      zip_stat_t stat;
      zip_stat_init(&stat);
      if (zip_stat_index(archive, i, 0, &stat) != 0) return false;
      const auto needed = ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD | ZIP_STAT_COMP_SIZE;
      if ((stat.valid & needed) != needed || stat.comp_method != staged.method ||
          stat.comp_size != staged.packed || stat.crc != staged.crc)
        return false;
    }
    return true;
  }

  // Waits until every byte fed is written, then opens the whole pack (at readable, a name of the
  // same file) and makes the unpacking's checks: its entries' names and sizes, and that the staged
  // entries are the archive's. When all hold, the archive is kept open for the unpacking, which
  // then goes straight to the move in; else nothing is kept and the unpacking makes them itself.
  void Check(const std::string& readable) {
    m_checked.reset();
    // Every byte was fed: once they are written the stream's thread is ended here, not in the
    // unpacking.
    if (m_queue) m_queue->Drain();
    m_queue.reset();
    if (m_gaveUp || !m_complete) return;
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(readable.c_str(), ZIP_RDONLY, &error));
    std::vector<PackEntry> entries;
    if (!archive || ReadEntries(archive.get(), m_packFile, m_target, entries) ||
        !Staged(archive.get(), entries))
      return;
    m_checked = std::move(archive);
    m_checkedEntries = std::move(entries);
  }
  // The archive Check kept, with its entries; false when none was kept.
  bool TakeChecked(std::unique_ptr<zip_t, ArchiveCloser>& archive, std::vector<PackEntry>& entries) {
    if (!m_checked) return false;
    archive = std::move(m_checked);
    entries = std::move(m_checkedEntries);
    return true;
  }

  // Per entry, the descriptor of its unnamed staged file, or -1 (a folder, a file staged by name).
  // They stay open, and the files staged, while the stream lives.
  std::vector<int> Unnamed() const {
    std::vector<int> fds;
    fds.reserve(m_entries.size());
    for (const StreamedEntry& entry : m_entries) fds.push_back(entry.unnamed);
    return fds;
  }

 private:
  static constexpr uint32_t kLocalHeader = 0x04034b50;
  static constexpr uint32_t kCentralHeader = 0x02014b50;
  static constexpr uint32_t kEndOfDirectory = 0x06054b50;
  static constexpr std::size_t kLocalHeaderBytes = 30;
  static constexpr uint16_t kStore = 0;
  static constexpr uint16_t kDeflate = 8;

  // False once the stream has given up or reached the archive's directory.
  bool Consume(std::string_view bytes) {
    while (!bytes.empty()) {
      if (m_left > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(m_left, bytes.size()));
        if (!WriteData(bytes.substr(0, n))) return GiveUp();
        bytes.remove_prefix(n);
        m_left -= n;
        if (m_left == 0 && !EndEntry()) return GiveUp();
        continue;
      }
      // The next header: its signature, then its fixed part, then its name and extra field.
      std::size_t need = m_head.size() < 4 ? 4 : kLocalHeaderBytes;
      if (m_head.size() >= kLocalHeaderBytes) need = kLocalHeaderBytes + Le16(m_head, 26) + Le16(m_head, 28);
      const std::size_t n = std::min(need - m_head.size(), bytes.size());
      m_head.append(bytes.substr(0, n));
      bytes.remove_prefix(n);
      if (m_head.size() < need) continue;
      if (m_head.size() == 4) {
        const uint32_t signature = Le32(m_head, 0);
        if (signature == kCentralHeader || signature == kEndOfDirectory) {
          m_complete = true;
          return false;
        }
        if (signature != kLocalHeader) return GiveUp();
        continue;
      }
      if (m_head.size() == kLocalHeaderBytes) continue;  // the name's length is known now
      if (!BeginEntry()) return GiveUp();
      m_head.clear();
    }
    return true;
  }

  bool BeginEntry() {
    const std::string_view h = m_head;
    const uint16_t flags = Le16(h, 6);
    const uint16_t method = Le16(h, 8);
    const uint32_t crc = Le32(h, 14);
    const uint32_t packed = Le32(h, 18);
    const uint32_t size = Le32(h, 22);
    const uint16_t nameBytes = Le16(h, 26);
    // Encrypted, sizes given after the data, another method than store or deflate, or sizes of
    // the 64-bit form.
    if ((flags & 0x9) != 0 || (method != kStore && method != kDeflate) || packed == 0xFFFFFFFFu ||
        size == 0xFFFFFFFFu || (method == kStore && packed != size))
      return false;
    StreamedEntry entry;
    entry.name.assign(h.substr(kLocalHeaderBytes, nameBytes));
    entry.folder = !entry.name.empty() && entry.name.back() == '/';
    if (entry.folder) entry.name.pop_back();
    entry.size = size;
    entry.crc = crc;
    entry.method = method;
    entry.packed = packed;
    if (entry.folder && size != 0) return false;
    m_written += size;
    if (m_written > m_limit || !m_names.insert(entry.name).second) return false;
    const auto staged = BundleConfig::BundlePath(m_staging.string(), entry.name);
    if (!staged) return false;
    m_crc = 0;
    m_left = packed;
    m_out = 0;
    m_deflated = method == kDeflate;
    m_entries.push_back(std::move(entry));
    if (m_entries.back().folder) return m_left == 0;  // folders are made in the target by the move in
    if (m_deflated) {
      if (!m_inflating) {
        if (inflateInit2(&m_inflate, -MAX_WBITS) != Z_OK) return false;
        m_inflating = true;
      } else if (inflateReset(&m_inflate) != Z_OK) {
        return false;
      }
      m_ended = false;
    }
    // Unnamed while descriptors are to be had (no name is made for it now, nor taken out of the
    // staging folder by the move in), else by its name in the staging folder.
    if (m_unnamedLeft > 0) {
      m_file = engine::OpenUnnamed(m_unnamedFolder);
      if (m_file >= 0) {
        --m_unnamedLeft;
        m_entries.back().unnamed = m_file;
      } else {
        m_unnamedLeft = 0;
      }
    }
    if (m_file < 0) {
      // Entries come folder by folder: the folder made last is not looked at again.
      fs::path folder = staged->parent_path();
      if (folder.native() != m_madeFolder.native()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) return false;
        m_madeFolder = std::move(folder);
      }
      m_file = ::open(staged->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    if (m_file < 0) return false;
    return m_left > 0 || EndEntry();
  }

  // The entry's data as it is stored in the pack.
  bool WriteData(std::string_view bytes) {
    if (!m_deflated) return Write(bytes);
    if (m_ended) return false;  // data after the end of the deflated stream
    m_inflate.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    m_inflate.avail_in = static_cast<uInt>(bytes.size());
    m_buffer.resize(ZipHelper::kBlockSize);
    while (m_inflate.avail_in > 0 && !m_ended) {
      m_inflate.next_out = reinterpret_cast<Bytef*>(m_buffer.data());
      m_inflate.avail_out = static_cast<uInt>(m_buffer.size());
      const int result = inflate(&m_inflate, Z_NO_FLUSH);
      if (result != Z_OK && result != Z_STREAM_END) return false;
      m_ended = result == Z_STREAM_END;
      const std::size_t n = m_buffer.size() - m_inflate.avail_out;
      if (n > 0 && !Write(std::string_view(m_buffer.data(), n))) return false;
    }
    return m_inflate.avail_in == 0;
  }

  // Bytes of the entry's own content, held to its size.
  bool Write(std::string_view bytes) {
    m_out += bytes.size();
    if (m_out > m_entries.back().size) return false;
    m_crc = engine::Crc32(bytes, m_crc);
    return engine::WriteAll(m_file, bytes);
  }

  bool EndEntry() {
    const StreamedEntry& entry = m_entries.back();
    if (entry.folder) return true;
    // An unnamed file stays open until it is linked into place or dropped.
    const bool closed = entry.unnamed >= 0 || ::close(m_file) == 0;
    m_file = -1;
    return closed && (!m_deflated || m_ended) && m_out == entry.size && m_crc == entry.crc;
  }

  void CloseFile() {
    if (m_file < 0) return;
    if (!m_entries.empty() && m_entries.back().unnamed == m_file) m_entries.back().unnamed = -1;
    ::close(m_file);
    m_file = -1;
  }

  // How many entries may be staged unnamed, each holding a descriptor until the move in: at most
  // a quarter of the process's limit, so that the rest of the client still opens its files and
  // connections.
  static std::size_t UnnamedAllowed() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kMaxUnnamed;
    return std::min<std::size_t>(kMaxUnnamed, static_cast<std::size_t>(limit.rlim_cur / 4));
  }

  bool GiveUp() {
    CloseFile();
    m_gaveUp = true;
    return false;
  }

  const std::string m_packFile;
  const std::string m_target;
  const fs::path m_staging;
  const fs::path m_unnamedFolder;  // where unnamed entries are opened: the staging folder's own
  const uint64_t m_limit;
  // The stream thread's, read by Staged once it is done.
  std::string m_head;   // the header being read
  uint64_t m_left = 0;  // bytes of the current entry's data still to come
  uint64_t m_written = 0;
  uint32_t m_crc = 0;
  uint64_t m_out = 0;       // bytes of the current entry's content written
  bool m_deflated = false;  // the current entry is deflated
  bool m_ended = false;     // its deflated stream has ended
  z_stream m_inflate{};
  bool m_inflating = false;  // m_inflate is set up
  std::vector<char> m_buffer;
  int m_file = -1;
  std::vector<StreamedEntry> m_entries;
  std::unordered_set<std::string> m_names;
  fs::path m_madeFolder;  // the staging folder made last
  // The archive as Check opened and checked it, and its entries.
  std::unique_ptr<zip_t, ArchiveCloser> m_checked;
  std::vector<PackEntry> m_checkedEntries;
  bool m_complete = false;  // the archive's directory was reached
  bool m_gaveUp = false;
  std::size_t m_unnamedLeft = UnnamedAllowed();
  // Writes the pieces fed; none when the staging folder could not be made. Last: its thread
  // starts once the rest is made.
  std::optional<engine::PieceQueue> m_queue;
};

namespace {

struct ZipState {
  std::mutex mutex;
  ZipFinishUnZipDelegate m_finishUnzip;  // guarded by mutex
  ZipHelper::StreamPtr prestaged;        // guarded by mutex
  std::atomic<bool> stopping{false};
  std::unique_ptr<engine::WorkerThread> worker = std::make_unique<engine::WorkerThread>();
};

ZipState& State() {
  return ClientState<ZipState>();
}

}  // namespace

ZipHelper::StreamPtr ZipHelper::BeginStream(const std::string& packFile, const std::string& targetPath) {
  return StreamPtr(new Stream(packFile, targetPath));
}

void ZipHelper::StreamEnd::operator()(Stream* stream) const {
  delete stream;
}

void ZipHelper::Feed(Stream& stream, engine::PieceQueue::Piece piece) {
  stream.Feed(std::move(piece));
}

void ZipHelper::Check(Stream& stream, const std::string& readable) {
  stream.Check(readable);
}

void ZipHelper::Prestage(StreamPtr stream) {
  auto& state = State();
  StreamPtr previous;
  std::lock_guard lock(state.mutex);
  previous = std::move(state.prestaged);
  state.prestaged = std::move(stream);
}

void ZipHelper::DropStream() {
  auto& state = State();
  StreamPtr dropped;
  std::lock_guard lock(state.mutex);
  dropped = std::move(state.prestaged);
}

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
  // The entries of this pack staged while it arrived, if any; removed with the stream if unused.
  StreamPtr stream;
  {
    std::lock_guard lock(state.mutex);
    stream = std::move(state.prestaged);
  }
  if (stream && !stream->IsOf(sourceFile, targetPath)) stream.reset();
  std::error_code ec;
  std::unique_ptr<zip_t, ArchiveCloser> archive;
  std::vector<PackEntry> entries;
  // A stream that checked its archive while the pack's digest was taken has it open still, with
  // every check below made and its staged entries found to be the archive's.
  bool prestaged = stream && stream->TakeChecked(archive, entries);
  if (prestaged) {
    fs::create_directories(targetPath, ec);
  } else {
    int error = 0;
    archive.reset(zip_open(sourceFile.c_str(), ZIP_RDONLY, &error));
    if (!archive) return Fail(fmt::format("cannot open {} (libzip error {})", sourceFile, error));
    fs::create_directories(targetPath, ec);
    // Every name and size is checked before anything is written.
    if (auto why = ReadEntries(archive.get(), sourceFile, targetPath, entries)) return Fail(*why);
    // Entries staged while the pack arrived are taken as they are when they are the archive's, in
    // its order, with its sizes and CRCs.
    prestaged = stream && stream->Staged(archive.get(), entries);
  }
  const auto total = static_cast<zip_int64_t>(entries.size());

  // The entries are written into a folder beside the target and moved in only once every one
  // is good: a refused pack leaves the target as it was.
  const fs::path staging = Beside(targetPath, ".unzip");
  if (!prestaged) {
    stream.reset();  // what it staged goes before the entries are written from the pack
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec) return Fail("cannot make " + staging.string() + ": " + ec.message());
  }
  const RemovedOnReturn stagingGone{staging};
  // The folders first, in the archive's order; then the files' bytes on threads of their own.
  std::vector<fs::path> stagedPaths;
  std::optional<Staging> work;
  if (!prestaged) {
    stagedPaths.reserve(entries.size());
    for (const PackEntry& entry : entries) {
      const auto staged = BundleConfig::BundlePath(staging.string(), entry.name);
      if (!staged) return Fail("entry " + entry.name + " cannot be placed");
      fs::create_directories(entry.folder ? *staged : staged->parent_path(), ec);
      if (ec)
        return Fail("cannot make the folder " + (entry.folder ? "" : std::string("of ")) + entry.name + ": " +
                    ec.message());
      stagedPaths.push_back(*staged);
    }
    work.emplace(sourceFile, entries, stagedPaths, state.stopping);
  }
  // Progress is still reported per entry and in the archive's order; the last entry is reported
  // once the pack is in: the value 1 comes with the end.
  int written = 0;
  for (zip_int64_t i = 0; i < total; ++i) {
    if (work && !work->WaitFor(static_cast<std::size_t>(i))) break;
    if (!entries[static_cast<std::size_t>(i)].folder) ++written;
    if (deleg && i + 1 < total) deleg(static_cast<float>(written) / static_cast<float>(total));
  }
  if (work) {
    if (auto why = work->Finish()) return Fail(*why);
  }
  if (auto why = MoveIn(entries, staging, targetPath, prestaged ? stream->Unnamed() : std::vector<int>{}))
    return Fail(*why);
  if (deleg && total > 0) deleg(static_cast<float>(written) / static_cast<float>(total));
  return true;
}

void ZipHelper::Stop() {
  auto& state = State();
  DropStream();
  state.stopping = true;
  state.worker->Stop();
  state.worker = std::make_unique<engine::WorkerThread>();
  state.stopping = false;
}

void ZipHelper::WaitIdle() {
  State().worker->WaitIdle();
}
