// The resource update of one part: fetches the part's version lists, compares them with the
// installed ones, fetches every changed file (or a whole-resource pack that it unpacks), records
// each finished file in "download.txt" so that an interrupted update resumes, checks each
// file's bytes against its list's MD5, and installs the new lists. The transfer and the
// unpacking run on worker threads; the frame step turns what they did into progress reports and
// one success or failure call on the main thread. The fields both sides touch are locked.
#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/ViewVersion.h"

enum class DownLoadState {
  nothing = 0,
  doing = 1,
  version = 2,
  doingUnzip = 3,
  startUnzip = 4,
  scuess = 5,
  failed = 6
};

struct updateFileInfo {
  std::string filename;   // lower case
  std::string md5String;  // as the list gives it
  uint64_t size = 0;      // bytes
  uint64_t downLoadsize = 0;
};

// One read version list: line 1 is its version; from line 3 "name TAB md5 TAB size". Lines end
// in LF, CR LF or CR; names are lower-cased but for their "[-Space-]" marks.
struct UpDateConfigData {
  std::string ClinetVertion;
  std::vector<updateFileInfo> filelist;  // in the order of the lines; the first of a name wins

  // None for no file or a text of fewer than two lines.
  static std::optional<UpDateConfigData> Parse(const std::string& text);
  static std::optional<UpDateConfigData> Read(const std::string& path);
  const updateFileInfo* Find(const std::string& name) const;  // by the index

 private:
  std::unordered_map<std::string, std::size_t> m_index;  // name to position in filelist
};

using DownLoadProgressDelegate = std::function<void(float value, const std::string& filename,
                                                    const std::string& sizeTips, const std::string& speed)>;
using StartDownLoadBundleDelegate = std::function<void()>;

class UpdateResourcesManager {
 public:
  static constexpr const char* kFinishedFile = "download.txt";
  static constexpr int kPackThreshold = 100;  // changed files from which a pack is fetched
  using FinishedTable = std::unordered_map<std::string, std::string>;  // name to MD5

  UpdateResourcesManager() = default;
  // Stops the transfer and the unpacking and waits for their threads.
  ~UpdateResourcesManager();
  UpdateResourcesManager(const UpdateResourcesManager&) = delete;
  UpdateResourcesManager& operator=(const UpdateResourcesManager&) = delete;

  UpdateResourceDelegate DownLoadSucessCallBack;
  UpdateResourceDelegate DownLoadFailedCallBack;
  DownLoadProgressDelegate DownLoadProgressCallBack;
  StartDownLoadBundleDelegate StartDownloadCallBack;

  // Base address of the resource server, ending in "/".
  static std::string downLoadUrl();
  static void SetdownLoadUrl(std::string url);

  // ---- Main thread ----
  void StartDownload(BundlePart part);
  void Update();  // the frame step, once a frame while a part is updated
  // Removes the installed part-0 bundles and list, opens the app download address and quits.
  void openDownLoad();
  static bool checkOtherPartExists(BundlePart part);
  static void createOtherPartVersion(BundlePart part);

  // ---- Transfer thread (attached to the HTTP download) ----
  void downloadSucess(const std::string& name);
  void downloadFailed(const std::string& name);
  void downloadProgress(const std::string& text);
  // ---- Unpacking thread ----
  void showUnzipProgress(float value);
  void unZipZipFinish(bool ok);

  // The files of the fetched list to transfer (see the class comment), in its order.
  static std::vector<updateFileInfo> getDiffList(const std::optional<UpDateConfigData>& installed,
                                                 const std::optional<UpDateConfigData>& fetched,
                                                 const FinishedTable& finished);
  // "download.txt" as a table from name to MD5; the first entry of a name wins.
  static FinishedTable ReadFinished();
  static std::string VersionFile(BundlePart part, bool old);  // "version_{0}.txt" / "_old"
  std::string getDownLoadSpeedTips();

  // Read under the lock, for the frame step's callers and tests.
  DownLoadState DownLoadStating() const;
  BundlePart downLoadPart() const;
  bool DownLoadDefault() const;
  std::vector<std::string> DownLoadNames() const;  // DownLoadList's names in order
  uint64_t TotalBytes() const;                     // the list sizes of the transfer
  uint64_t TransferredBytes() const;  // the finished entries plus the current file's bytes so far

 private:
  void clear();  // under no lock
  void DownLoadVersion(BundlePart part);
  void DownLoadBundle();  // transfer thread, after the lists are in
  static void reNameVersion();
  void Install();  // installs the lists, deletes "download.txt", state scuess
  static void DeleteFinished();
  void AppendFinished(const std::string& name, const std::string& md5);  // transfer thread
  void CloseFinished();  // the transfer thread, or any once it is idle

  mutable std::mutex m_mutex;  // guards the fields below
  BundlePart m_downLoadPart = BundlePart::BundlePart0;
  DownLoadState m_state = DownLoadState::nothing;
  bool isDownLoadVersion = false;
  std::chrono::steady_clock::time_point startTime;
  int DownLoadBundleCount = 0;
  uint64_t DownLoadTotalSize = 0;
  uint64_t CurDownLoadTotalSize = 0;
  float DownLoadProgressValue = 0;
  uint64_t m_currentFileBytes = 0;  // bytes of the file in transfer
  std::string DownLoadFileTips;
  int DownLoadSpeed = 0;  // reads counted in the current second
  bool m_DownLoadDefault = false;
  float downLoadPerent = 1;
  std::string UnzipFileName;
  float UnzipProgressValue = 0;
  std::vector<updateFileInfo> DownLoadList;
  std::unordered_map<std::string, std::size_t> DownLoadIndex;  // name to position in DownLoadList
  // The speed text's window: the count of the last full second.
  std::chrono::steady_clock::time_point m_speedWindowStart = std::chrono::steady_clock::now();
  int m_lastSecondReads = 0;
  // "download.txt" while a list runs, opened at its first record (the transfer thread's).
  std::ofstream m_finished;
  bool m_finishedEmpty = true;  // no record before the next one: it starts without a line break
};
