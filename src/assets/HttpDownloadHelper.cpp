#include "assets/HttpDownloadHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>

#include "assets/BundleConfig.h"
#include "core/ClientContext.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Md5.h"
#include "platform/engine/Md5Worker.h"
#include "platform/engine/SettingsStore.h"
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
  // Hashes a body while the rest of it arrives; made and used by the transfer thread only (and
  // declared before it, so that the transfer thread is joined before it goes).
  std::unique_ptr<engine::Md5Worker> hasher;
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
  for (std::size_t i = 0; i < fileList.size(); ++i) {
    const std::string& name = fileList[i];
    {
      std::lock_guard lock(state.mutex);
      state.m_DownloadIndex = static_cast<int>(i);
    }
    const std::string folder =
        IsPack(name) ? BundleConfig::localDownloadPathRoot() : BundleConfig::localPathRoot();
    engine::Debug::Log("downLoading file: ---" + name + "Start.");
    const bool ok = Download(name, baseUrl, folder);
    engine::Debug::Log("downLoading file: ---" + name + "end.");
    downloadFinishDelegate callback;
    {
      std::lock_guard lock(state.mutex);
      callback = ok ? state.m_finishDownload : state.m_failedDownload;
    }
    if (callback) callback(name);
    if (!ok) return false;
  }
  return true;
}

bool HttpDownloadHelper::Download(const std::string& fileName, const std::string& baseUrl,
                                  const std::string& downDirectory) {
  auto& state = State();
  if (HasIdeograph(fileName)) {
    engine::Debug::LogError(fmt::format("DownLoad Bundle Assets ---{}--- Error!", fileName));
    return true;
  }
  const std::string localName = LocalName(fileName);
  const auto path = BundleConfig::BundlePath(downDirectory, localName);
  if (!path) {
    engine::Debug::LogError(
        fmt::format("DownLoad refused: \"{}\" is not a name below {}", fileName, downDirectory));
    return false;
  }
  std::error_code ec;
  fs::create_directories(path->parent_path(), ec);
  const fs::path partial = path->string() + ".download";
  std::ofstream out(partial, std::ios::binary | std::ios::trunc);
  if (!out) {
    engine::Debug::LogError(fmt::format("DownLoad cannot write {}", partial.string()));
    return false;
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
  auto fail = [&](const std::string& why) {
    out.close();
    fs::remove(partial, ec);
    engine::Debug::LogError(fmt::format("DownLoad {} failed: {}", fileName, why));
    return false;
  };

  const int64_t length = GetLength(address);
  if (length < 0) return fail("the server announces no length");
  if (static_cast<uint64_t>(length) > cap)
    return fail(fmt::format("the server announces {} bytes, more than the {} {}", length, cap,
                            listed ? "its list gives" : "a version list may have"));
  uint64_t stored = 0;
  // A large body (a pack) is hashed on a thread of its own while it arrives; a small one in line,
  // where handing its few pieces over would cost more than the hash.
  engine::Md5 inlineMd5;
  const bool hashAside = listed && static_cast<uint64_t>(length) >= kHashAsideBytes;
  if (hashAside && !state.hasher) state.hasher = std::make_unique<engine::Md5Worker>();
  if (hashAside) state.hasher->HexDigest();  // drops what a file cut off before left behind
  auto hash = [&](std::string_view piece) {
    if (hashAside) {
      state.hasher->Update(piece);
    } else if (listed) {
      inlineMd5.Update(piece);
    }
  };
  std::string progressText = fileName + "|";  // "name|bytes", rebuilt after each block
  const std::size_t prefix = progressText.size();
  if (length > 0) {
    http::Options options;
    options.receiveBufferBytes = kPieceBytes;
    const auto response = http::HttpClient::GetStream(
        address,
        [&](std::string_view piece) {
          if (state.stopping) return false;
          if (stored + piece.size() > static_cast<uint64_t>(length)) return false;  // longer than announced
          out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
          if (!out) return false;
          hash(piece);
          if (!progress) {
            stored += piece.size();
            return true;
          }
          for (std::size_t at = 0; at < piece.size(); at += kBlockSize) {
            stored += std::min(kBlockSize, piece.size() - at);
            progressText.resize(prefix);
            progressText += std::to_string(stored);
            progress(progressText);
          }
          return true;
        },
        kPieceBytes, options);
    if (!response.error.empty()) return fail(response.error);
  }
  out.close();
  if (!out) return fail("cannot write the file");
  if (stored != static_cast<uint64_t>(length)) return fail(fmt::format("{} of {} bytes", stored, length));
  if (listed &&
      !engine::Md5::SameHex(hashAside ? state.hasher->HexDigest() : inlineMd5.HexDigest(), listed->md5))
    return fail("its bytes do not match the list's MD5 " + listed->md5);
  fs::rename(partial, *path, ec);
  if (ec) return fail("cannot move it in place: " + ec.message());
  return true;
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
