/*
 * Runs a resource update as a state machine shared by the frame step and two workers.
 * StartDownload resets the state and fetches the version lists; when the last one is in,
 * downloadSucess calls DownLoadBundle, which compares them with the installed lists and either
 * installs at once or queues the changed files. The worker callbacks leave counters and m_state
 * under m_mutex, and Update turns these into progress reports, the start of unpacking and the
 * final callback. New lists replace the installed ones only after the queued files are in, so an
 * interrupted run still finds its differences next time.
 */
#include "assets/UpdateResourcesManager.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <unordered_set>

#include "assets/BundleConfig.h"
#include "assets/HttpDownloadHelper.h"
#include "assets/ServerListConfigData.h"
#include "assets/ZipHelper.h"
#include "core/ClientContext.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FileHandle.h"
#include "platform/engine/Md5.h"
#include "platform/engine/Time.h"
#include "ui/UIHooks.h"

namespace fs = std::filesystem;

namespace {

// Held through ClientState and not as a member, so the static address accessors need no manager.
struct UpdateResourcesState {
  std::string downLoadUrl;
};

// A listed name in lower case, but for its space marks: "[-Space-]" is matched with its own case
// when the name is made local, so lower-casing it would leave it in the name.
std::string LowerName(std::string_view name) {
  const std::string_view mark = HttpDownloadHelper::kSpaceMark;
  std::string out;
  out.reserve(name.size());
  for (std::size_t at = 0; at < name.size();) {
    // "UI[-Space-]Main.Bytes" becomes "ui[-Space-]main.bytes": the mark is copied whole and
    // skipped, the rest goes byte by byte.
    if (name.compare(at, mark.size(), mark) == 0) {
      out += mark;
      at += mark.size();
    } else {
      // The unsigned cast matters, since tolower is undefined for the negative values a plain char
      // can hold.
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(name[at++])));
    }
  }
  return out;
}

// Lines ended by LF, CR LF or a lone CR.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into the caller's text, which must outlive them.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // "a\r\nb\n" gives "a", "b" and an empty piece that is dropped below. Only one such piece is
  // dropped, so further blank lines at the end remain.
  while (start <= text.size()) {
    auto end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // At the end of the text the comparison fails and the step of 1 moves start past the size,
    // which ends the loop.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // a trailing line break
  return lines;
}

// Empty fields are kept: two tabs in a row give an empty field between them. A line without a tab
// gives one field, so the result has at least one entry.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const auto tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

bool IsPack(const std::string& name) {
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".zip") == 0;
}

// Looks for a dot after the last slash only, so "v1.2/main" has no extension although its folder
// has a dot.
bool HasNoExtension(const std::string& name) {
  const auto slash = name.find_last_of('/');
  return name.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos;
}

// The error_code form makes a failed query read as absent instead of throwing.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::string PartText(BundlePart part) {
  return std::to_string(static_cast<int>(part));
}

}  // namespace

// ============================================================================================
// [SECTION] Version lists
// ============================================================================================

std::optional<UpDateConfigData> UpDateConfigData::Parse(const std::string& text) {
  const auto lines = Lines(text);
  // An empty file therefore reads as no list, which createOtherPartVersion relies on.
  if (lines.size() < 2) return std::nullopt;
  UpDateConfigData data;
  data.ClinetVertion = std::string(lines[0]);
  data.filelist.reserve(lines.size() - 2);
  data.m_index.reserve(lines.size() - 2);
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const auto fields = Fields(lines[i]);
    if (fields.size() < 3) continue;
    updateFileInfo info;
    info.filename = LowerName(fields[0]);
    info.md5String = std::string(fields[1]);
    const auto size = fields[2];
    // A size that is empty, does not start with a digit or overflows drops the line; characters
    // after the digits are ignored.
    if (std::from_chars(size.data(), size.data() + size.size(), info.size).ec != std::errc{}) continue;
    // The index takes the position the entry is about to get, so it must be filled before the
    // push, and a refused duplicate must not be pushed or later positions would shift.
    if (!data.m_index.emplace(info.filename, data.filelist.size()).second) continue;  // the first wins
    data.filelist.push_back(std::move(info));
  }
  return data;
}

std::optional<UpDateConfigData> UpDateConfigData::Read(const std::string& path) {
  const auto text = engine::ReadWholeFile(path);
  if (!text) return std::nullopt;
  return Parse(*text);
}

// Expects a name already lowered as Parse does it. The pointer goes into filelist and lasts only
// while that vector is unchanged.
const updateFileInfo* UpDateConfigData::Find(const std::string& name) const {
  const auto found = m_index.find(name);
  return found == m_index.end() ? nullptr : &filelist[found->second];
}

std::vector<updateFileInfo> UpdateResourcesManager::getDiffList(
    const std::optional<UpDateConfigData>& installed, const std::optional<UpDateConfigData>& fetched,
    const FinishedTable& finished) {
  std::vector<updateFileInfo> diff;
  if (!fetched) return diff;
  // Equal version strings end the comparison for the whole part; no MD5 is looked at then.
  if (installed && installed->ClinetVertion == fetched->ClinetVertion) return diff;
  for (const auto& file : fetched->filelist) {
    const auto done = finished.find(file.filename);
    // A finished entry counts only if its MD5 is the one now listed, so a record from an earlier
    // list does not hide a newer file.
    if (done != finished.end() && engine::Md5::SameHex(done->second, file.md5String)) continue;
    // Without an installed list every file not yet finished is taken as changed.
    if (installed) {
      const auto* old = installed->Find(file.filename);
      if (old && engine::Md5::SameHex(old->md5String, file.md5String)) continue;
    }
    diff.push_back(file);
  }
  return diff;
}

UpdateResourcesManager::FinishedTable UpdateResourcesManager::ReadFinished() {
  FinishedTable table;
  const auto text = engine::ReadWholeFile(BundleConfig::localPathRoot() + kFinishedFile);
  if (!text) return table;
  // A line without a tab is skipped, so a record cut off within its name only means that the file
  // is fetched again.
  for (const auto line : Lines(*text)) {
    const auto fields = Fields(line);
    if (fields.size() >= 2) table.emplace(std::string(fields[0]), std::string(fields[1]));
  }
  return table;
}

std::string UpdateResourcesManager::VersionFile(BundlePart part, bool old) {
  return fmt::format(
      fmt::runtime(old ? BundleConfig::resourceOldVersionFileName : BundleConfig::resourceVersionFileName),
      PartText(part));
}

// ============================================================================================
// [SECTION] Main thread
// ============================================================================================

UpdateResourcesManager::~UpdateResourcesManager() {
  // The callbacks given to both helpers capture this, so the workers must end before the members
  // are destroyed.
  HttpDownloadHelper::Stop();
  ZipHelper::Stop();
}

std::string UpdateResourcesManager::downLoadUrl() {
  return ClientState<UpdateResourcesState>().downLoadUrl;
}

void UpdateResourcesManager::SetdownLoadUrl(std::string url) {
  ClientState<UpdateResourcesState>().downLoadUrl = std::move(url);
}

// Takes m_mutex itself, and the mutex is not recursive, so a caller holding it would deadlock.
// m_state, m_downLoadPart and UnzipFileName are left alone: the callers set the state, and
// DownLoadBundle empties the pack name.
void UpdateResourcesManager::clear() {
  HttpDownloadHelper::clear();
  std::lock_guard lock(m_mutex);
  DownLoadList.clear();
  DownLoadIndex.clear();
  DownLoadBundleCount = 0;
  DownLoadTotalSize = 0;
  CurDownLoadTotalSize = 0;
  DownLoadProgressValue = 0;
  m_currentFileBytes = 0;
  DownLoadFileTips.clear();
  downLoadPerent = 1;
  m_DownLoadDefault = false;
  isDownLoadVersion = false;
}

void UpdateResourcesManager::StartDownload(BundlePart part) {
  // A list of a previous attempt that is still ending is waited for, so that its callbacks
  // cannot reach this attempt's state.
  HttpDownloadHelper::Stop();
  ZipHelper::Stop();
  // With the transfer stopped, nothing else uses the record stream, so this thread may close it.
  CloseFinished();
  clear();
  HttpDownloadHelper::init([this](const std::string& name) { downloadSucess(name); },
                           [this](const std::string& text) { downloadProgress(text); },
                           [this](const std::string& name) { downloadFailed(name); });
  // Gives the helper the listed MD5 and size of a file. While the version lists are fetched the
  // index is empty, so they have no entry. The lookup locks, which is one reason why transfers are
  // started with the lock released.
  HttpDownloadHelper::SetListLookup([this](const std::string& name) -> std::optional<ListedFile> {
    std::lock_guard lock(m_mutex);
    const auto found = DownLoadIndex.find(name);
    if (found == DownLoadIndex.end()) return std::nullopt;
    const auto& file = DownLoadList[found->second];
    return ListedFile{file.md5String, file.size};
  });
  {
    std::lock_guard lock(m_mutex);
    startTime = std::chrono::steady_clock::now();
    m_downLoadPart = part;
  }
  // Only a folder without an installed part 0 list is seeded, so the packaged list never replaces
  // that of a later update.
  if (!checkOtherPartExists(BundlePart::BundlePart0)) {
    // Seed the bundle folder from the packaged one: the installed list of part 0, then the
    // main manifest. A missing packaged file is skipped.
    for (const std::string& name :
         {VersionFile(BundlePart::BundlePart0, true), std::string(BundleConfig::mainManifestFile)}) {
      const auto bytes = engine::ReadWholeFile(BundleConfig::appOutputPath() + name);
      if (!bytes) continue;
      if (auto error = engine::WriteFileAtomically(BundleConfig::localPathRoot() + name, *bytes,
                                                   engine::FileAccess::Shared))
        engine::Debug::LogError("cannot seed " + name + ": " + *error);
    }
  }
  DownLoadVersion(part);
}

void UpdateResourcesManager::DownLoadVersion(BundlePart part) {
  // Part 0's list is fetched whichever part was asked for. Part 1's joins when requested or
  // already present, so an update of part 0 keeps an installed part 1 in step.
  std::vector<std::string> names{VersionFile(BundlePart::BundlePart0, false)};
  if (part == BundlePart::BundlePart1 || checkOtherPartExists(BundlePart::BundlePart1))
    names.push_back(VersionFile(BundlePart::BundlePart1, false));
  {
    // Set before the transfer starts, because its callbacks may run at once: downloadSucess counts
    // DownLoadBundleCount down and uses isDownLoadVersion to tell lists from bundles.
    std::lock_guard lock(m_mutex);
    isDownLoadVersion = true;
    m_state = DownLoadState::version;
    DownLoadBundleCount = static_cast<int>(names.size());
  }
  HttpDownloadHelper::DownLoadAsyn(std::move(names), downLoadUrl());
}

void UpdateResourcesManager::Update() {
  // The shared fields are copied under the lock and the callbacks run without it, since they may
  // call getters that lock again.
  DownLoadState state;
  float value = 0;
  std::string tips;
  {
    std::lock_guard lock(m_mutex);
    state = m_state;
    const auto now = std::chrono::steady_clock::now();
    // Closes the speed window on the first frame at least a second after it opened; a long pause
    // between frames stretches the window.
    if (now - m_speedWindowStart >= std::chrono::seconds(1)) {
      m_lastSecondReads = DownLoadSpeed;
      DownLoadSpeed = 0;
      m_speedWindowStart = now;
    }
    // In a pack run downLoadPerent is 0.5, so the transfer fills the lower half and unpacking the
    // upper: half transferred shows 0.25, half unpacked 0.75. Without a pack the transfer covers
    // the full range.
    value = state == DownLoadState::doing ? DownLoadProgressValue * downLoadPerent
                                          : UnzipProgressValue * 0.5f + 0.5f;
    tips = DownLoadFileTips;
  }
  switch (state) {
    case DownLoadState::doing:
      if (DownLoadProgressCallBack)
        DownLoadProgressCallBack(value, tips, "Downloading ...", getDownLoadSpeedTips());
      // Called on every frame spent in this state, not once per download.
      if (StartDownloadCallBack) StartDownloadCallBack();
      break;
    case DownLoadState::doingUnzip:
      if (DownLoadProgressCallBack)
        DownLoadProgressCallBack(value, "", "Extracting ...", getDownLoadSpeedTips());
      break;
    case DownLoadState::startUnzip: {
      std::string pack;
      {
        // The state moves on before the worker starts. Otherwise the next frame would start it
        // again, or this write could cover the end state set by unZipZipFinish.
        std::lock_guard lock(m_mutex);
        pack = BundleConfig::localDownloadPathRoot() + UnzipFileName;
        m_state = DownLoadState::doingUnzip;
      }
      ZipHelper::SetFinishUnzip([this](bool ok) { unZipZipFinish(ok); });
      ZipHelper::DecompressionAsyn(pack, BundleConfig::localPathRoot(),
                                   [this](float v) { showUnzipProgress(v); });
      break;
    }
    case DownLoadState::scuess:
    case DownLoadState::failed: {
      // The state returns to nothing before the callback, so each end is reported once and a
      // callback that calls StartDownload does not have its new state overwritten.
      const BundlePart part = downLoadPart();
      clear();
      {
        std::lock_guard lock(m_mutex);
        m_state = DownLoadState::nothing;
      }
      const auto& callback = state == DownLoadState::scuess ? DownLoadSucessCallBack : DownLoadFailedCallBack;
      if (callback) callback(part);
      break;
    }
    case DownLoadState::nothing:
    case DownLoadState::version: break;
  }
}

// The figure counts downloadProgress calls, not bytes: 300 gives "300kb/s", and 2500 gives "2M/s"
// by whole division. It takes the lock, so Update calls it after releasing its own.
std::string UpdateResourcesManager::getDownLoadSpeedTips() {
  int reads;
  {
    std::lock_guard lock(m_mutex);
    reads = m_lastSecondReads;
  }
  return reads < 1024 ? fmt::format("{}kb/s", reads) : fmt::format("{}M/s", reads / 1024);
}

bool UpdateResourcesManager::checkOtherPartExists(BundlePart part) {
  return Exists(BundleConfig::localPathRoot() + VersionFile(part, true));
}

// The empty file marks the part as wanted. DownLoadVersion then fetches its list, and since the
// empty one parses as none, getDiffList returns all its files that are not recorded as finished.
void UpdateResourcesManager::createOtherPartVersion(BundlePart part) {
  if (checkOtherPartExists(part)) return;
  if (auto error = engine::WriteFileAtomically(BundleConfig::localPathRoot() + VersionFile(part, true), "",
                                               engine::FileAccess::Shared))
    engine::Debug::LogError("cannot create the list of part " + PartText(part) + ": " + *error);
}

void UpdateResourcesManager::openDownLoad() {
  const std::string root = BundleConfig::localPathRoot();
  const std::string list = root + VersionFile(BundlePart::BundlePart0, true);
  if (Exists(list)) {
    std::error_code ec;
    // The list is the only source of the bundle names, so it is deleted after the files: a stop
    // midway leaves it for another call. Names for which BundlePath gives no path are skipped.
    if (const auto installed = UpDateConfigData::Read(list)) {
      for (const auto& file : installed->filelist) {
        if (auto path = BundleConfig::BundlePath(root, HttpDownloadHelper::LocalName(file.filename)))
          fs::remove(*path, ec);
      }
    }
    // With this list gone, the next StartDownload seeds the folder again from the packaged one.
    fs::remove(list, ec);
    fs::remove(root + BundleConfig::mainManifestFile, ec);
  }
  // Without a server list record or an OpenURL hook no page opens, but the app quits all the same.
  if (const auto* config = ServerListConfigData::Current(); config && UIHooks::Current().OpenURL)
    UIHooks::Current().OpenURL(config->ClientDownLoadAddress());
  engine::Application::Quit();
}

// ============================================================================================
// [SECTION] Transfer thread
// ============================================================================================

void UpdateResourcesManager::downloadSucess(const std::string& name) {
  // The outcome is decided under the lock and carried out after it, because clear, DownLoadBundle
  // and Install lock for themselves.
  bool listsIn = false;
  bool ended = false;  // the last file of the list
  bool install = false;
  std::optional<std::pair<std::string, std::string>> record;
  {
    std::lock_guard lock(m_mutex);
    --DownLoadBundleCount;
    if (isDownLoadVersion) {
      // With two lists requested, the first to arrive stops here and the second moves on to the
      // comparison.
      if (DownLoadBundleCount > 0) return;
      isDownLoadVersion = false;
      listsIn = true;
    } else {
      const auto found = DownLoadIndex.find(name);
      // Adds the listed size, not the bytes received, so the sum matches DownLoadTotalSize once
      // all files are in.
      if (found != DownLoadIndex.end()) CurDownLoadTotalSize += DownLoadList[found->second].size;
      m_currentFileBytes = 0;  // counted in the finished entries now
      // The pack unpacked is the pack transferred, wherever the list puts it among the files; it
      // is never recorded as finished, since only its unpacking installs it.
      const bool pack = m_DownLoadDefault && IsPack(name);
      if (pack) UnzipFileName = HttpDownloadHelper::LocalName(name);
      ended = DownLoadBundleCount <= 0;
      // The last file gets no record: without a pack Install deletes the whole record next, and in
      // a pack run the unpacking decides the outcome.
      if (!ended) {
        if (found != DownLoadIndex.end() && !pack)
          record.emplace(name, DownLoadList[found->second].md5String);
      } else if (m_DownLoadDefault) {
        // Unpacking is not started here; Update sees startUnzip on its next frame and launches it
        // from the main thread.
        m_state = UnzipFileName.empty() ? DownLoadState::failed : DownLoadState::startUnzip;
      } else {
        install = true;
      }
    }
  }
  if (listsIn) {
    // Drops the counters of the list phase before DownLoadBundle fills them for the files.
    clear();
    DownLoadBundle();
  } else if (record) {
    AppendFinished(record->first, record->second);
  } else if (ended) {
    CloseFinished();
    if (install) Install();
  }
}

void UpdateResourcesManager::downloadFailed(const std::string& name) {
  engine::Debug::LogError("DownLoad failed: " + name);
  // The record is closed but not deleted, so the next attempt skips the files already in it.
  CloseFinished();
  std::lock_guard lock(m_mutex);
  m_state = DownLoadState::failed;
}

void UpdateResourcesManager::downloadProgress(const std::string& text) {
  // Without a progress callback nothing is counted here, so TransferredBytes then moves only as
  // whole files finish.
  if (!DownLoadProgressCallBack) return;
  // The text is a name, a bar and the bytes so far, as in "ui/main.bytes|2048". Splitting at the
  // last bar keeps a name that contains one whole.
  const auto bar = text.find_last_of('|');
  if (bar == std::string::npos) return;
  uint64_t bytes = 0;
  std::from_chars(text.data() + bar + 1, text.data() + text.size(), bytes);
  std::lock_guard lock(m_mutex);
  // The total is 0 while the version lists are fetched; returning avoids a division by zero.
  if (DownLoadTotalSize == 0) return;
  ++DownLoadSpeed;
  m_currentFileBytes = bytes;
  // With 3000 bytes in finished files, 1000 of the current one and 8000 in all, the value is 0.5.
  DownLoadProgressValue = static_cast<float>(static_cast<double>(CurDownLoadTotalSize + bytes) /
                                             static_cast<double>(DownLoadTotalSize));
  DownLoadFileTips.assign(text, 0, bar);  // in its own room: no allocation per block
}

void UpdateResourcesManager::DownLoadBundle() {
  const auto finished = ReadFinished();
  std::vector<updateFileInfo> diff;
  // A name listed in both parts is fetched once, with part 0's entry.
  std::unordered_set<std::string> inDiff;
  for (BundlePart part : {BundlePart::BundlePart0, BundlePart::BundlePart1}) {
    const std::string fetchedPath = BundleConfig::localPathRoot() + VersionFile(part, false);
    // Stops instead of skipping, so part 1 is compared only when part 0's list is there too.
    if (!Exists(fetchedPath)) break;
    const auto fetched = UpDateConfigData::Read(fetchedPath);
    if (!fetched) {
      // A published list always has its version and comment lines: one that reads as no list
      // (cut off, or not a list at all) would install as the part's list having fetched nothing.
      engine::Debug::LogError("DownLoad failed: " + VersionFile(part, false) + " is not a version list");
      std::error_code ec;
      // Removed because reNameVersion installs whatever fetched list it finds, and a later run
      // must not pick this one up.
      fs::remove(fetchedPath, ec);
      std::lock_guard lock(m_mutex);
      m_state = DownLoadState::failed;
      return;
    }
    const auto installed = UpDateConfigData::Read(BundleConfig::localPathRoot() + VersionFile(part, true));
    for (auto& file : getDiffList(installed, fetched, finished)) {
      if (inDiff.insert(file.filename).second) diff.push_back(std::move(file));
    }
  }
  if (diff.empty()) {
    // The lists are installed even with nothing to fetch, so the next comparison can stop at equal
    // versions.
    Install();
    return;
  }
  // With 100 changed files, one a .zip, the pack and the files without an extension are fetched
  // and the rest is left to the pack. With 99, the other 98 are fetched singly and the pack is
  // skipped.
  bool pack =
      static_cast<int>(diff.size()) >= kPackThreshold &&
      std::any_of(diff.begin(), diff.end(), [](const updateFileInfo& f) { return IsPack(f.filename); });
  std::vector<updateFileInfo> remaining;
  for (auto& file : diff) {
    const bool keep =
        pack ? (IsPack(file.filename) || HasNoExtension(file.filename)) : !IsPack(file.filename);
    if (keep) remaining.push_back(std::move(file));
  }
  if (remaining.empty()) {
    // Only packs changed in a small difference: nothing the client loads is out of date.
    Install();
    return;
  }
  std::vector<std::string> names;
  {
    // The list, index and count must be complete before DownLoadAsyn, since the callbacks use
    // them. The lock ends before that call because the callbacks take it too.
    std::lock_guard lock(m_mutex);
    m_DownLoadDefault = pack;
    downLoadPerent = pack ? 0.5f : 1.0f;
    // clear leaves this name in place; one from an earlier run could send a run without a pack to
    // unpacking.
    UnzipFileName.clear();
    DownLoadTotalSize = 0;
    DownLoadList = std::move(remaining);
    DownLoadIndex.clear();
    for (std::size_t i = 0; i < DownLoadList.size(); ++i) {
      DownLoadTotalSize += DownLoadList[i].size;
      DownLoadIndex.emplace(DownLoadList[i].filename, i);
      names.push_back(DownLoadList[i].filename);
    }
    DownLoadBundleCount = static_cast<int>(names.size());
    m_state = DownLoadState::doing;
  }
  HttpDownloadHelper::DownLoadAsyn(std::move(names), downLoadUrl());
}

void UpdateResourcesManager::AppendFinished(const std::string& name, const std::string& md5) {
  // The record stays open while the list runs; each line goes to the system at once, so that an
  // update ended mid-list finds every file recorded before.
  if (!m_finished.is_open()) {
    const std::string path = BundleConfig::localPathRoot() + kFinishedFile;
    std::error_code ec;
    // A record left by an earlier run does not end in a line break, so the first new entry must
    // bring one or it would join the last line.
    m_finishedEmpty = !fs::exists(path, ec) || fs::file_size(path, ec) == 0;
    m_finished.open(path, std::ios::binary | std::ios::app);
  }
  // The break goes before an entry, not after it: "a TAB md5", then CR LF and "b TAB md5".
  m_finished << (m_finishedEmpty ? "" : "\r\n") << name << '\t' << md5;
  m_finished.flush();
  // Checked after the flush, so a failed write shows here. The update goes on; a missing record
  // only costs another fetch if the run is interrupted.
  if (m_finished) {
    m_finishedEmpty = false;
    return;
  }
  engine::Debug::LogError("cannot record " + name + " in " + kFinishedFile);
  CloseFinished();  // opened again for the next record
}

void UpdateResourcesManager::CloseFinished() {
  if (m_finished.is_open()) m_finished.close();
  // Drops the error flags a failed write leaves, so they do not carry over to the next record.
  m_finished.clear();
}

void UpdateResourcesManager::Install() {
  // The lists go first: a stop before the record is deleted loses nothing, while the other order
  // could leave old lists with no record and cause every changed file to be fetched again. The
  // state comes last, so success is reported after the disk work.
  reNameVersion();
  DeleteFinished();
  std::lock_guard lock(m_mutex);
  m_state = DownLoadState::scuess;
}

void UpdateResourcesManager::DeleteFinished() {
  std::error_code ec;
  fs::remove(BundleConfig::localPathRoot() + kFinishedFile, ec);
}

void UpdateResourcesManager::reNameVersion() {
  const std::string root = BundleConfig::localPathRoot();
  for (BundlePart part : {BundlePart::BundlePart0, BundlePart::BundlePart1}) {
    std::error_code ec;
    const std::string old = root + VersionFile(part, true);
    const std::string fetched = root + VersionFile(part, false);
    // The installed list goes before its successor is known to exist. This relies on
    // DownLoadVersion fetching part 1's list whenever an installed one is present.
    if (Exists(old)) fs::remove(old, ec);
    if (Exists(fetched)) fs::rename(fetched, old, ec);
  }
}

// ============================================================================================
// [SECTION] Unpacking thread
// ============================================================================================

void UpdateResourcesManager::showUnzipProgress(float value) {
  std::lock_guard lock(m_mutex);
  // Only stored here; Update maps it onto the upper half of the bar.
  UnzipProgressValue = value;
}

void UpdateResourcesManager::unZipZipFinish(bool ok) {
  // After a failure the installed lists and the record stay as they were, so a retry finds the
  // same differences.
  if (ok) {
    reNameVersion();
    DeleteFinished();
  }
  // The pack is held open over its removal, so that the removal takes its name only and its
  // pages are freed once the end is reported rather than before it.
  std::string name;
  {
    // The name is copied so that the lock is not held during the file work, which would block the
    // frame step.
    std::lock_guard lock(m_mutex);
    name = UnzipFileName;
  }
  const std::string pack = BundleConfig::localDownloadPathRoot() + name;
  const engine::FileHandle held(name.empty() ? -1 : ::open(pack.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  std::error_code ec;
  // The whole download folder goes on failure too, so a retry does not meet the pack that failed.
  fs::remove_all(BundleConfig::localDownloadPathRoot(), ec);
  {
    // Set last, because Update may report the end and let a new attempt begin as soon as it sees
    // this state.
    std::lock_guard lock(m_mutex);
    // A pack that cannot be unpacked fails the part, which the start-up check retries.
    m_state = ok ? DownLoadState::scuess : DownLoadState::failed;
  }
}

// ============================================================================================
// [SECTION] Reads under the lock
// ============================================================================================

DownLoadState UpdateResourcesManager::DownLoadStating() const {
  std::lock_guard lock(m_mutex);
  return m_state;
}

BundlePart UpdateResourcesManager::downLoadPart() const {
  std::lock_guard lock(m_mutex);
  return m_downLoadPart;
}

bool UpdateResourcesManager::DownLoadDefault() const {
  std::lock_guard lock(m_mutex);
  return m_DownLoadDefault;
}

// Returns copies, so the result stays valid when a later clear empties the list.
std::vector<std::string> UpdateResourcesManager::DownLoadNames() const {
  std::lock_guard lock(m_mutex);
  std::vector<std::string> names;
  for (const auto& file : DownLoadList) names.push_back(file.filename);
  return names;
}

uint64_t UpdateResourcesManager::TotalBytes() const {
  std::lock_guard lock(m_mutex);
  return DownLoadTotalSize;
}

uint64_t UpdateResourcesManager::TransferredBytes() const {
  std::lock_guard lock(m_mutex);
  // downloadSucess zeroes the current bytes under the same lock in which it adds the listed size,
  // so no file is counted twice.
  return CurDownLoadTotalSize + m_currentFileBytes;
}
