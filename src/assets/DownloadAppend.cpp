/*
 * Downloads the files of a server index in the background. On the main thread, Start picks the
 * server and runs a coroutine that fetches the index, reads the local record and builds the list
 * of names; it starts the worker last, because the worker uses those documents and maps without a
 * lock. The worker waits for the start flag and the network, then takes the names in order and
 * records each file whose size is right. Both threads end through _Destroy, which tells them apart
 * by t_worker.
 */
#include "assets/DownloadAppend.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "assets/BundleConfig.h"
#include "assets/XMLManage.h"
#include "core/GlobalData.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Connectivity.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/widgets/UILabel.h"

namespace fs = std::filesystem;

namespace {
// The download whose worker runs on this thread, set by the worker itself when it starts: the
// worker cannot tell itself apart by `m_Thread`, which the main thread may still be assigning.
thread_local const DownloadAppend* t_worker = nullptr;
}  // namespace

// ============================================================================================
// [SECTION] Engine steps
// ============================================================================================

std::string DownloadAppend::s_sPersistentIndexPath() {
  return engine::Paths::persistentDataPath() + "/" + kIndexFile;
}

// A std::thread destroyed while still joinable terminates the process, so the worker is joined
// before the members go.
DownloadAppend::~DownloadAppend() {
  StopWorker();
}

void DownloadAppend::Start() {
  // The worker posts its hand-overs through this pointer, so it is set before the coroutine that
  // starts the thread.
  m_engine = &engine::Engine::Current();
  // The content server: the one set on the component, else the next of GlobalData's content
  // servers, else the setting.
  if (m_baseUrl.empty()) m_baseUrl = GlobalData::innerUpdateCdnUrl().value_or("");
  if (m_baseUrl.empty()) m_baseUrl = engine::SettingsStore::GetString(kBaseAddressSetting);
  StartCoroutine(IndexTask());
}

void DownloadAppend::Update() {
  // The worker reads just the stored value. It starts at 0, so no download begins before the first
  // poll that finds a local-area network.
  if (engine::Time::frameCount() % 200 == 0)
    m_currentReachNetWork = static_cast<int>(engine::Connectivity::internetReachability());
}

void DownloadAppend::OnDestroy() {
  StopWorker();
}

void DownloadAppend::StopWorker() {
  {
    // The flag is set under the mutex that Sleep waits with; otherwise the signal could fall
    // between Sleep's check and its wait and be missed.
    std::lock_guard lock(m_stopMutex);
    m_stopping = true;
  }
  m_stopSignal.notify_all();
  // A thread cannot join itself. After the first join the thread is no longer joinable, so
  // OnDestroy and the destructor can both come through here.
  if (m_Thread.joinable() && m_Thread.get_id() != std::this_thread::get_id()) m_Thread.join();
}

void DownloadAppend::_Destroy() {
  if (t_worker != this) {
    // The main thread: stop the index task and the worker, then remove the component.
    m_ended = true;
    StopAllCoroutines();
    StopWorker();
    // Both threads may get here; the exchange lets just the first of them ask for the removal.
    if (!m_removalPosted.exchange(true)) engine::Object::Destroy(engine::Ref<engine::Object>(this), 0);
    return;
  }
  // The worker: it ends by returning; the removal is handed to the main thread.
  m_stopping = true;
  if (!m_removalPosted.exchange(true) && m_engine) {
    m_engine->mainThread().Post([self = std::move(m_selfForWorker)] {
      if (self) engine::Object::Destroy(engine::Ref<engine::Object>(self.Get()), 0);
    });
  }
  // Only now: whoever sees the end also finds the removal on its way to the main thread.
  m_ended = true;
}

// ============================================================================================
// [SECTION] Index
// ============================================================================================

engine::Task DownloadAppend::IndexTask() {
  auto request = http::HttpRequest::Get(m_baseUrl + kIndexFile);
  co_await request;
  if (!request->response().ok()) {
    engine::Debug::LogWarning("AppendIndex: " + request->response().error);
    _Destroy();
    co_return;
  }
  std::string bytes = request->response().body;
  m_PersistentIndexXml.reset();
  bool haveRecord = false;
  if (auto record = engine::ReadWholeFile(s_sPersistentIndexPath())) {
    const std::string text = GlobalData::GetServerCfgFromBytes(*record, false);
    const auto parsed = m_PersistentIndexXml.load_string(text.c_str());
    if (parsed) {
      haveRecord = true;
    } else {
      engine::Debug::LogError(fmt::format("AppendIndex record: {}", parsed.description()));
    }
  }
  // The empty record still has a "Files" element, which _RecordProgress needs: pugixml appends
  // nothing to a missing node.
  if (!haveRecord) m_PersistentIndexXml.load_string(kEmptyRecord);
  _ParseIndexXml(std::move(bytes));
  // _ParseIndexXml calls _Destroy on an unreadable index, and no worker may start after that.
  if (m_ended) co_return;
  m_selfForWorker = engine::Ref<DownloadAppend>(this);
  m_Thread = std::thread([this] {
    t_worker = this;
    _DownloadFiles();
  });
}

void DownloadAppend::_ParseIndexXml(std::string bytes) {
  const std::string text = GlobalData::GetServerCfgFromBytes(bytes, true);
  // The nodes kept in m_FileDict point into this document, so it is a member and must stay loaded
  // while the worker runs.
  const auto parsed = m_index.load_string(text.c_str());
  if (!parsed) {
    engine::Debug::LogError(fmt::format("AppendIndex: {}", parsed.description()));
    _Destroy();
    return;
  }
  const auto files = XMLManage::GetXElementList(m_index.document_element(), "File");
  // An index without files leaves m_UpdateIdList unset; the worker then ends the component once it
  // has been started.
  if (files.empty()) return;
  m_PersistentFileDict.clear();
  for (auto element : XMLManage::GetXElementList(m_PersistentIndexXml.child("Files"), "File"))
    m_PersistentFileDict.emplace(XMLManage::GetXElementAttributeStr(element, "Name"), element);
  m_UpdateIdList.emplace();
  m_FileDict.clear();
  for (auto element : files) {
    const std::string name = XMLManage::GetXElementAttributeStr(element, "Name");
    const auto recorded = m_PersistentFileDict.find(name);
    // The checksums are compared as text. A changed one means that the local file is of another
    // edition, and resuming would append new bytes to old ones, so it is deleted. A file with no
    // record stays, since it may be a partial download.
    if (recorded != m_PersistentFileDict.end() &&
        XMLManage::GetXElementAttributeStr(recorded->second, "CRC32") !=
            XMLManage::GetXElementAttributeStr(element, "CRC32")) {
      if (auto path = BundleConfig::BundlePath(engine::Paths::persistentDataPath(), name)) {
        std::error_code ec;
        fs::remove(*path, ec);
      }
    }
    // For a name listed twice, the first element counts and the name is queued once.
    if (m_FileDict.emplace(name, element).second) m_UpdateIdList->push_back(name);
  }
}

// ============================================================================================
// [SECTION] Worker
// ============================================================================================

bool DownloadAppend::Sleep(int milliseconds) {
  // wait_for returns the predicate's value, so the result is true when the whole pause has passed
  // and false as soon as m_stopping is set, even if it was set before the call.
  std::unique_lock lock(m_stopMutex);
  return !m_stopSignal.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                [this] { return m_stopping.load(); });
}

bool DownloadAppend::WaitForLocalArea() {
  while (m_currentReachNetWork != kLocalAreaNetwork)
    if (!Sleep(m_waitMilliseconds)) return false;
  return true;
}

// Linux keeps the nice value per thread, so passing the thread id slows this worker and not the
// whole process.
void DownloadAppend::_DownloadFiles() {
  // Below normal priority, so that the game's own work comes first.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
  // When Sleep fails, the worker just returns: the thread that called StopWorker may be waiting to
  // join it.
  while (!m_startDownload)
    if (!Sleep(m_waitMilliseconds)) return;
  if (!m_UpdateIdList || m_UpdateIdList->empty()) {
    _Destroy();
    return;
  }
  if (!WaitForLocalArea()) return;
  // One file at a time: each finished (or failed) file starts the next.
  while (!m_stopping && _DownloadNextFile()) {
  }
}

bool DownloadAppend::_DownloadNextFile() {
  // The index starts at -1. With two files the calls see 0, 1 and then 2, which is past the end
  // and finishes the chain.
  ++m_iDownlodingIndex;
  const int count = static_cast<int>(m_UpdateIdList->size());
  if (m_iDownlodingIndex < 0 || m_iDownlodingIndex >= count) {
    // The posted action captures nothing, so it can still run after this component has gone.
    if (!m_bDownLoadFail && m_iDownlodingIndex >= count && m_engine)
      m_engine->mainThread().Post([] { engine::SettingsStore::SetInt(kFinishSetting, 1); });
    _Destroy();
    return false;
  }
  if (!Sleep(m_pauseMilliseconds) || !WaitForLocalArea()) return false;
  const std::string& name = (*m_UpdateIdList)[static_cast<std::size_t>(m_iDownlodingIndex)];
  _Download(m_baseUrl + name, name);
  return true;
}

void DownloadAppend::_Download(const std::string& address, const std::string& name) {
  const auto path = BundleConfig::BundlePath(engine::Paths::persistentDataPath(), name);
  if (!path) {
    engine::Debug::LogError("AppendIndex: refused name \"" + name + "\"");
    m_bDownLoadFail = true;
    return;
  }
  filePath = path->string();
  std::error_code ec;
  fs::create_directories(path->parent_path(), ec);
  // The bytes already on disk set the resume point, and append mode keeps them. With 3000 of 10000
  // bytes present, the request starts at offset 3000 and the remaining 7000 bring total to 10000.
  uint64_t total = fs::exists(*path, ec) ? fs::file_size(*path, ec) : 0;
  std::ofstream out(*path, std::ios::binary | std::ios::app);
  if (!out) {
    engine::Debug::LogError("AppendIndex: cannot write " + filePath);
    m_bDownLoadFail = true;
    return;
  }
  const int64_t expected = XMLManage::GetXElementAttributeInt(m_FileDict[name], "FileSize");
  http::Options options;
  if (total > 0) options.rangeFrom = static_cast<int64_t>(total);
  const auto response = http::HttpClient::GetStream(
      address,
      [&](std::string_view piece) {
        if (m_stopping) return false;
        total += piece.size();
        if (expected >= 0 && total > static_cast<uint64_t>(expected)) return false;  // more than listed
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        // This pause limits the speed: pieces of 1024 bytes with 2 ms between them give at most
        // about 512,000 bytes a second. A stop cuts the pause short.
        Sleep(m_pieceMilliseconds);
        return static_cast<bool>(out);
      },
      bufferSize, options);
  // Closing flushes the stream before the file is recorded or removed.
  out.close();
  if (response.status == 416) {  // the asked range lies past the end: the file is complete
    _RecordProgress(total);
    return;
  }
  if (!response.error.empty() || response.contentLength <= 0) {
    engine::Debug::LogError(fmt::format("AppendIndex: {} failed: {}", name,
                                        response.error.empty() ? "no content" : response.error));
    m_bDownLoadFail = true;
    return;
  }
  _RecordProgress(total);
}

void DownloadAppend::_RecordProgress(uint64_t total) {
  const std::string& name = (*m_UpdateIdList)[static_cast<std::size_t>(m_iDownlodingIndex)];
  const auto element = m_FileDict[name];
  const int size = XMLManage::GetXElementAttributeInt(element, "FileSize");
  // A file of the wrong size is deleted rather than resumed, so a later run fetches it from the
  // start.
  if (size < 0 || total != static_cast<uint64_t>(size)) {
    std::error_code ec;
    fs::remove(filePath, ec);
    return;
  }
  // The element belongs to the index document, so a copy goes into the record. Saving after each
  // file keeps earlier completions if the process ends during a later download.
  m_PersistentIndexXml.child("Files").append_copy(element);
  XMLManage::SaveXElementToFile(s_sPersistentIndexPath(), m_PersistentIndexXml);
}

// ============================================================================================
// [SECTION] DownLoadTipsMessage
// ============================================================================================

void DownLoadTipsMessage::Start() {
  StartCoroutine(Rotate());
}

engine::Task DownLoadTipsMessage::Rotate() {
  while (true) {
    ShowTip();
    // Duration is read anew in each round, so a change takes effect from the next wait.
    co_await engine::WaitForSeconds{Duration};
  }
}

void DownLoadTipsMessage::ShowTip() {
  // With no texts, size() - 1 below would wrap round to the largest size_t.
  if (messageText.empty()) return;
  // Both bounds are inclusive: four texts give indices 0 to 3. The same text may come up twice
  // running.
  shownText = messageText[std::uniform_int_distribution<std::size_t>(0, messageText.size() - 1)(m_random)];
  if (messageLabel) messageLabel->SetText(shownText);
}
