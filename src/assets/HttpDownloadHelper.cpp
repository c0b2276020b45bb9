#include "assets/HttpDownloadHelper.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>

#include "assets/BundleConfig.h"
#include "assets/ZipHelper.h"
#include "core/ClientContext.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Md5.h"
#include "platform/engine/Md5Worker.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/UnnamedFile.h"
#include "platform/engine/WorkerThread.h"
#include "platform/http/HttpClient.h"

namespace fs = std::filesystem;

namespace {

struct DownloadState {
  std::mutex mutex;  // guards everything below but the worker
  downloadFinishDelegate m_finishDownload;
  downloadFinishDelegate m_failedDownload;
  downloadProgressDelegate progress;
  downloadListLookup listed;
  int m_DownLoadCount = 0;
  int m_DownloadIndex = 0;
  std::optional<std::vector<std::string>> downloadFiles;
  std::optional<std::string> m_baseUrl;
  std::mt19937 random{std::random_device{}()};
  std::atomic<bool> stopping{false};
  // Hashes the listed bodies, a file's while the next one is asked for; made and used by the
  // transfer thread only (and declared before it, so that the transfer thread is joined before
  // it goes).
  std::unique_ptr<engine::Md5Worker> hasher;
  // The transfer thread's buffers: a file's writes, gathered into few system calls, and the
  // bytes of a body to hash (a large one's handed to the hasher in pieces of up to kPieceBytes,
  // each shared with the pack's stream and written to the file from there).
  std::vector<char> fileBuffer;
  std::string toHash;
  engine::PiecePool pieces;
  std::shared_ptr<std::string> gathering;  // a large body's next piece
  std::string spareBytes;                  // a held file's buffer once hashed, for the next file's bytes
  std::unique_ptr<engine::WorkerThread> worker = std::make_unique<engine::WorkerThread>();

  void Reset() {
    m_DownLoadCount = 0;
    m_DownloadIndex = 0;
    downloadFiles.reset();
    m_baseUrl.reset();
  }
};

DownloadState& State() {
  return ClientState<DownloadState>();
}

// The address form of a name: spaces written as %20.
std::string AddressName(const std::string& name) {
  std::string out;
  for (char c : name) out += c == ' ' ? std::string("%20") : std::string(1, c);
  return out;
}

std::string SpacesOf(const std::string& name) {
  std::string out = name;
  const std::string mark = HttpDownloadHelper::kSpaceMark;
  for (auto at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 1))
    out.replace(at, mark.size(), " ");
  return out;
}

bool IsPack(const std::string& name) {
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".zip") == 0;
}

uint64_t MaxUnlistedBytes() {
  const int mib = engine::SettingsStore::GetInt(HttpDownloadHelper::kMaxUnlistedMiBSetting,
                                                HttpDownloadHelper::kDefaultMaxUnlistedMiB);
  return static_cast<uint64_t>(mib > 0 ? mib : HttpDownloadHelper::kDefaultMaxUnlistedMiB) << 20;
}

}  // namespace

void HttpDownloadHelper::init(downloadFinishDelegate finishDelegate,
                              downloadProgressDelegate progressDelegate,
                              downloadFinishDelegate failedDelegate) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.m_finishDownload = std::move(finishDelegate);
  state.progress = std::move(progressDelegate);
  state.m_failedDownload = std::move(failedDelegate);
  state.Reset();
}

void HttpDownloadHelper::SetListLookup(downloadListLookup lookup) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.listed = std::move(lookup);
}

void HttpDownloadHelper::DownLoadAsyn(std::vector<std::string> fileNames, std::string baseUrl) {
  auto& state = State();
  state.stopping = false;
  // The state was made on the main thread, so the transfer thread may reach it.
  state.worker->Post(
      [fileNames = std::move(fileNames), baseUrl = std::move(baseUrl)] { DownloadAll(fileNames, baseUrl); });
}

void HttpDownloadHelper::DownLoadAsyn(std::string fileName, std::string baseUrl) {
  DownLoadAsyn(std::vector<std::string>{std::move(fileName)}, std::move(baseUrl));
}

namespace {

// What became of one file's transfer.
enum class Fetched {
  Failed,
  Finished,
  Held,  // its bytes are in beside its place; their digest is still being taken
};

// A file's bytes written beside its place and put there only once they are whole and good: in an
// unnamed file of its folder where the file system has them (nothing of it is left should the
// process end, and no name is made and moved), else in "<name>.download". Writes are gathered in
// the given buffer, which is free again once Finish has returned.
class PendingFile {
 public:
  PendingFile() = default;
  PendingFile(PendingFile&& other) noexcept
      : m_path(std::move(other.m_path)),
        m_fd(std::exchange(other.m_fd, -1)),
        m_named(other.m_named),
        m_buffer(other.m_buffer),
        m_used(std::exchange(other.m_used, 0)) {}
  PendingFile& operator=(PendingFile&& other) noexcept {
    if (this != &other) {
      Discard();
      m_path = std::move(other.m_path);
      m_fd = std::exchange(other.m_fd, -1);
      m_named = other.m_named;
      m_buffer = other.m_buffer;
      m_used = std::exchange(other.m_used, 0);
    }
    return *this;
  }
  ~PendingFile() { Discard(); }

  // Whether the file can be written; path is its place, whose folder exists.
  bool Open(const fs::path& path, std::vector<char>& buffer) {
    Discard();
    m_path = path;
    m_buffer = &buffer;
    m_used = 0;
    m_fd = engine::OpenUnnamed(path.parent_path());
    m_named = m_fd < 0;  // a file system without unnamed files
    if (m_named) m_fd = ::open(Partial().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return m_fd >= 0;
  }
  bool Write(std::string_view bytes) {
    if (m_used + bytes.size() > m_buffer->size() && !Flush()) return false;
    if (bytes.size() >= m_buffer->size()) return WriteAll(bytes);
    std::memcpy(m_buffer->data() + m_used, bytes.data(), bytes.size());
    m_used += bytes.size();
    return true;
  }
  // Writes what is gathered; false on a write error.
  bool Finish() { return Flush(); }
  // Puts the file in its place, replacing what is there; the reason it could not, or none.
  std::optional<std::string> Place() {
    std::optional<std::string> why;
    if (m_named) {
      if (::close(std::exchange(m_fd, -1)) != 0) return Discarded("cannot write the file");
    } else if (!Link(m_path)) {
      // A file already there is replaced in one step, through the name beside it.
      if (errno != EEXIST) return Discarded(std::string("cannot move it in place: ") + std::strerror(errno));
      ::unlink(Partial().c_str());
      if (!Link(Partial())) return Discarded(std::string("cannot move it in place: ") + std::strerror(errno));
      ::close(std::exchange(m_fd, -1));
      m_named = true;
    } else {
      ::close(std::exchange(m_fd, -1));
      return std::nullopt;
    }
    std::error_code ec;
    fs::rename(Partial(), m_path, ec);
    if (ec) return Discarded("cannot move it in place: " + ec.message());
    m_path.clear();
    return std::nullopt;
  }
  // A name by which the bytes written so far can be read.
  std::string ReadablePath() const {
    return m_named ? Partial().string() : "/proc/self/fd/" + std::to_string(m_fd);
  }
  // Drops the bytes written; nothing of the file is left.
  void Discard() {
    if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
    if (m_named && !m_path.empty()) {
      std::error_code ec;
      fs::remove(Partial(), ec);
    }
    m_path.clear();
    m_used = 0;
  }

 private:
  fs::path Partial() const { return m_path.string() + ".download"; }
  bool Link(const fs::path& to) const { return engine::LinkUnnamed(m_fd, to); }
  std::string Discarded(std::string why) {
    Discard();
    return why;
  }
  bool Flush() {
    const bool ok = WriteAll(std::string_view(m_buffer->data(), m_used));
    m_used = 0;
    return ok;
  }
  bool WriteAll(std::string_view bytes) const { return engine::WriteAll(m_fd, bytes); }

  fs::path m_path;  // its place; empty once placed or dropped
  int m_fd = -1;
  bool m_named = false;  // written under its ".download" name
  std::vector<char>* m_buffer = nullptr;
  std::size_t m_used = 0;  // bytes gathered in the buffer
};

// A listed file whose bytes are in beside its place, their digest not yet known: it is checked,
// moved in and reported before any byte of the next file is kept, so that its digest is taken
// while the next file is asked for (a small body's by the transfer thread while it waits for the
// answer, a large one's on the hashing thread while it arrives).
struct HeldFile {
  std::string name;
  PendingFile file;
  std::string md5;
  bool aside = false;  // hashed on the hashing thread
  std::string bytes;   // else its body, until hashed
  std::optional<std::string> digest;
  ZipHelper::StreamPtr stream;  // a pack's entries, staged while it arrived
};

// Takes a held file's digest, unless it is taken already.
void Digest(HeldFile& held) {
  if (held.digest) return;
  auto& state = State();
  held.digest = held.aside ? state.hasher->HexDigest() : engine::Md5::Of(held.bytes);
  held.bytes.clear();
  state.spareBytes.swap(held.bytes);  // its buffer serves a later file
}

// Waits for a held file's digest and moves the file in when it matches the list's; whether it did.
// A file that fails is removed. A pack unpacked next (nothing written after it) has its archive
// checked while its digest is still being taken.
bool Settle(HeldFile& held, bool unpackedNext) {
  std::string why;
  if (unpackedNext && held.stream && !held.digest) ZipHelper::Check(*held.stream, held.file.ReadablePath());
  Digest(held);
  if (!engine::Md5::SameHex(*held.digest, held.md5)) {
    why = "its bytes do not match the list's MD5 " + held.md5;
  } else if (auto placed = held.file.Place()) {
    why = *placed;
  } else {
    if (held.stream) ZipHelper::Prestage(std::move(held.stream));  // before the pack is reported
    return true;
  }
  held.stream.reset();
  held.file.Discard();
  engine::Debug::LogError(fmt::format("DownLoad {} failed: {}", held.name, why));
  return false;
}

void Report(const std::string& name, bool ok) {
  auto& state = State();
  downloadFinishDelegate callback;
  {
    std::lock_guard lock(state.mutex);
    callback = ok ? state.m_finishDownload : state.m_failedDownload;
  }
  if (callback) callback(name);
}

// Fetches one file below downDirectory. `before` is asked once the answer's headers are in and
// before any byte of the body is kept (false: the transfer stops and the file fails); a file
// whose bytes must match a listed digest comes back held, with its digest still being taken.
// A listed pack (streamPack) has its entries staged for its unpacking while it arrives.
Fetched Fetch(const std::string& fileName, const std::string& baseUrl, const std::string& downDirectory,
              const std::function<bool()>& before, const std::function<void()>& whileWaiting, bool streamPack,
              std::optional<HeldFile>& held) {
  auto& state = State();
  if (HttpDownloadHelper::HasIdeograph(fileName)) {
    engine::Debug::LogError(fmt::format("DownLoad Bundle Assets ---{}--- Error!", fileName));
    return Fetched::Finished;
  }
  const std::string localName = HttpDownloadHelper::LocalName(fileName);
  const auto path = BundleConfig::BundlePath(downDirectory, localName);
  if (!path) {
    engine::Debug::LogError(
        fmt::format("DownLoad refused: \"{}\" is not a name below {}", fileName, downDirectory));
    return Fetched::Failed;
  }
  std::error_code ec;
  fs::create_directories(path->parent_path(), ec);
  state.fileBuffer.resize(HttpDownloadHelper::kPieceBytes);
  PendingFile out;
  if (!out.Open(*path, state.fileBuffer)) {
    engine::Debug::LogError(fmt::format("DownLoad cannot write {}.download", path->string()));
    return Fetched::Failed;
  }
  int number;
  downloadProgressDelegate progress;
  std::optional<ListedFile> listed;
  {
    std::lock_guard lock(state.mutex);
    number = std::uniform_int_distribution<int>(0, 99999)(state.random);
    progress = state.progress;
    if (state.listed) listed = state.listed(fileName);
  }
  const uint64_t cap = listed ? listed->size : MaxUnlistedBytes();
  const std::string address = fmt::format("{}{}?{}", baseUrl, AddressName(SpacesOf(fileName)), number);
  bool aside = false;   // a large listed body, hashed on the hashing thread while it arrives
  bool hashed = false;  // pieces of this file went to the hashing thread
  ZipHelper::StreamPtr stream;
  // A large body's gathered piece: shared by the hasher and the pack's stream, then written. The
  // hasher has it first: its digest is what the update waits for, and it should not wait behind
  // the stream's queue or the file's write.
  auto handOver = [&] {
    engine::PieceQueue::Piece piece = std::move(state.gathering);
    if (!piece || piece->empty()) return true;
    state.hasher->Update(piece);
    hashed = true;
    if (stream) ZipHelper::Feed(*stream, piece);
    return out.Write(*piece);
  };
  auto fail = [&](const std::string& why) {
    stream.reset();
    out.Discard();
    state.toHash.clear();
    state.gathering.reset();
    if (hashed) state.hasher->HexDigest();  // drops what was hashed of this file
    engine::Debug::LogError(fmt::format("DownLoad {} failed: {}", fileName, why));
    return Fetched::Failed;
  };
  auto tooLong = [&](int64_t length) {
    return fmt::format("the server announces {} bytes, more than the {} {}", length, cap,
                       listed ? "its list gives" : "a version list may have");
  };

  // A file its list gives is held to the list's size and digest, so the length its GET announces
  // is enough. One no list gives (a version list) is held to the length a HEAD announced before.
  int64_t length = -1;
  if (!listed) {
    length = HttpDownloadHelper::GetLength(address);
    if (length < 0) return fail("the server announces no length");
    if (static_cast<uint64_t>(length) > cap) return fail(tooLong(length));
    if (length == 0 && !before()) return fail("the file before it failed");
  }
  std::string refused;  // why the answer's length refused it
  const auto check = [&](int64_t announced) {
    if (!before()) {
      refused = "the file before it failed";
    } else if (listed && announced < 0) {
      refused = "the server announces no length";
    } else if (listed && static_cast<uint64_t>(announced) > cap) {
      refused = tooLong(announced);
    } else {
      if (listed) length = announced;
      aside = listed && static_cast<uint64_t>(length) >= HttpDownloadHelper::kHashAsideBytes;
      if (aside && !state.hasher) state.hasher = std::make_unique<engine::Md5Worker>();
      if (aside && streamPack && IsPack(fileName))
        stream = ZipHelper::BeginStream(path->string(), BundleConfig::localPathRoot());
      state.toHash.clear();  // the file before is settled
      return true;
    }
    return false;
  };
  uint64_t stored = 0;
  std::string progressText = fileName + "|";  // "name|bytes", rebuilt after each block
  const std::size_t prefix = progressText.size();
  if (length != 0) {
    http::Options options;
    options.receiveBufferBytes = HttpDownloadHelper::kPieceBytes;
    const auto response = http::HttpClient::GetStream(
        address,
        [&](std::string_view piece) {
          if (state.stopping) return false;
          if (stored + piece.size() > static_cast<uint64_t>(length)) return false;  // longer than announced
          if (aside) {
            if (!state.gathering) {
              state.gathering = state.pieces.Take();
              state.gathering->reserve(HttpDownloadHelper::kPieceBytes);
            }
            *state.gathering += piece;
            if (state.gathering->size() >= HttpDownloadHelper::kPieceBytes && !handOver()) return false;
          } else {
            if (!out.Write(piece)) return false;
            if (listed) state.toHash += piece;
          }
          if (!progress) {
            stored += piece.size();
            return true;
          }
          for (std::size_t at = 0; at < piece.size(); at += HttpDownloadHelper::kBlockSize) {
            stored += std::min(HttpDownloadHelper::kBlockSize, piece.size() - at);
            progressText.resize(prefix);
            progressText += std::to_string(stored);
            progress(progressText);
          }
          return true;
        },
        HttpDownloadHelper::kPieceBytes, options, http::StreamHooks{check, whileWaiting});
    if (!refused.empty()) return fail(refused);
    if (!response.error.empty()) return fail(response.error);
  }
  if (aside && !handOver()) return fail("cannot write the file");
  if (!out.Finish()) return fail("cannot write the file");
  if (stored != static_cast<uint64_t>(length)) return fail(fmt::format("{} of {} bytes", stored, length));
  if (listed) {
    held = HeldFile{fileName, std::move(out),   listed->md5, aside, std::move(state.spareBytes),
                    {},       std::move(stream)};
    if (!aside) held->bytes.swap(state.toHash);
    state.toHash.clear();
    return Fetched::Held;
  }
  if (auto why = out.Place()) return fail(*why);
  return Fetched::Finished;
}

}  // namespace

bool HttpDownloadHelper::DownloadAll(const std::vector<std::string>& fileList, const std::string& baseUrl) {
  auto& state = State();
  {
    std::lock_guard lock(state.mutex);
    state.Reset();
    state.m_DownLoadCount = static_cast<int>(fileList.size());
    state.m_baseUrl = baseUrl;
    state.downloadFiles = fileList;
  }
  std::error_code ec;
  fs::create_directories(BundleConfig::localPathRoot(), ec);
  const http::ConnectionScope connections;  // the list's requests share kept connections
  std::optional<HeldFile> held;             // the file before, its digest still being taken
  bool heldFailed = false;
  // A small held body is hashed while the next file's answer is waited for.
  const std::function<void()> whileWaiting = [&] {
    if (held && !held->aside) Digest(*held);
  };
  // Checks, moves in and reports the held file; false once it failed. The last one is settled
  // once nothing follows it.
  auto settleHeld = [&](bool last) {
    if (held) {
      HeldFile file = std::move(*held);
      held.reset();
      heldFailed = !Settle(file, last);
      Report(file.name, !heldFailed);
    }
    return !heldFailed;
  };
  const std::function<bool()> settle = [&] { return settleHeld(false); };
  for (std::size_t i = 0; i < fileList.size(); ++i) {
    const std::string& name = fileList[i];
    {
      std::lock_guard lock(state.mutex);
      state.m_DownloadIndex = static_cast<int>(i);
    }
    const std::string folder =
        IsPack(name) ? BundleConfig::localDownloadPathRoot() : BundleConfig::localPathRoot();
    engine::Debug::Log("downLoading file: ---" + name + "Start.");
    std::optional<HeldFile> next;
    const Fetched fetched = Fetch(name, baseUrl, folder, settle, whileWaiting, true, next);
    engine::Debug::Log("downLoading file: ---" + name + "end.");
    if (!settle()) {
      // The file before failed: the list stops there, and this one is dropped unreported.
      if (next) next->file.Discard();
      ZipHelper::DropStream();
      return false;
    }
    if (fetched == Fetched::Held) {
      held = std::move(next);
      continue;
    }
    Report(name, fetched == Fetched::Finished);
    if (fetched == Fetched::Failed) {
      ZipHelper::DropStream();  // a pack before it is not unpacked
      return false;
    }
  }
  if (settleHeld(true)) return true;
  ZipHelper::DropStream();
  return false;
}

bool HttpDownloadHelper::Download(const std::string& fileName, const std::string& baseUrl,
                                  const std::string& downDirectory) {
  std::optional<HeldFile> held;
  const Fetched fetched = Fetch(
      fileName, baseUrl, downDirectory, [] { return true; }, {}, false, held);
  return fetched == Fetched::Held ? Settle(*held, false) : fetched == Fetched::Finished;
}

int64_t HttpDownloadHelper::GetLength(const std::string& fileUrl) {
  const auto response = http::HttpClient::Head(fileUrl);
  if (!response.ok()) return -1;
  return response.contentLength;
}

void HttpDownloadHelper::clear() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (state.downloadFiles) state.Reset();
}

void HttpDownloadHelper::Stop() {
  auto& state = State();
  state.stopping = true;
  state.worker->Stop();
  state.worker = std::make_unique<engine::WorkerThread>();
  state.stopping = false;
}

void HttpDownloadHelper::WaitIdle() {
  State().worker->WaitIdle();
}

int HttpDownloadHelper::m_DownLoadCount() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.m_DownLoadCount;
}

int HttpDownloadHelper::m_DownloadIndex() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.m_DownloadIndex;
}

std::string HttpDownloadHelper::LocalName(const std::string& name) {
  std::string out = name;
  const std::string mark = kSpaceMark;
  for (auto at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 1))
    out.replace(at, mark.size(), " ");
  // Listed names are lower case; the main manifest keeps the name the bundle manager opens.
  std::string lower = out;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string manifest = BundleConfig::mainManifestFile;
  for (char& c : manifest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == manifest) return BundleConfig::mainManifestFile;
  return out;
}

bool HttpDownloadHelper::HasIdeograph(const std::string& name) {
  for (std::size_t i = 0; i + 2 < name.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(name[i]);
    if ((b0 & 0xF0) != 0xE0) continue;
    const auto b1 = static_cast<unsigned char>(name[i + 1]);
    const auto b2 = static_cast<unsigned char>(name[i + 2]);
    if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) continue;
    const unsigned code = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
    if (code >= 0x4E00 && code <= 0x9FA5) return true;
  }
  return false;
}
