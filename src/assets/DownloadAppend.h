// The extra-resource download: fetches the content server's index "AppendIndex.xml" (RC4
// enciphered XML listing every extra file with its checksum text and size), compares it with the
// local record of completed files, and once started downloads the files one at a time on a
// low-priority worker thread, only on a local-area network, resuming partial files and checking
// each file's size before recording it. DownLoadTipsMessage rotates tip texts on its label.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

namespace widgets {
class UILabel;
}

class DownloadAppend : public engine::Behaviour {
 public:
  static constexpr const char* kIndexFile = "AppendIndex.xml";
  static constexpr const char* kFinishSetting = "FinishDownLoad";
  static constexpr const char* kBaseAddressSetting = "AppendDownloadAddress";  // the content server
  static constexpr const char* kEmptyRecord = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Files />";
  static constexpr int kLocalAreaNetwork = 2;
  static constexpr std::size_t bufferSize = 1024;

  // The record's path below the persistent folder.
  static std::string s_sPersistentIndexPath();

  ~DownloadAppend() override;

  // The worker begins downloading at its next check.
  void StartDownLoad() { m_startDownload = true; }
  // Stops the index task and the worker and removes the component (on the main thread).
  void _Destroy();

  // The content server's base address, ending in "/": set before Start, else the next of
  // GlobalData's content-server addresses, else the setting kBaseAddressSetting.
  std::string m_baseUrl;
  // The throttles: waits for the start and the network, the pause before each file and after
  // each piece (tests shorten them).
  int m_waitMilliseconds = 3000;
  int m_pauseMilliseconds = 500;
  int m_pieceMilliseconds = 2;

  // ---- State, for the engine's steps and tests ----
  std::map<std::string, pugi::xml_node> m_FileDict;        // index elements by name
  std::optional<std::vector<std::string>> m_UpdateIdList;  // names to download, index order, once each
  int m_iDownlodingIndex = -1;
  pugi::xml_document m_PersistentIndexXml;
  std::map<std::string, pugi::xml_node> m_PersistentFileDict;
  bool m_bDownLoadFail = false;
  std::atomic<bool> m_startDownload{false};
  std::atomic<int> m_currentReachNetWork{0};
  bool finished() const { return m_ended.load(); }  // the component has ended its work

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override { _Destroy(); }
  void OnDestroy() override;

 private:
  engine::Task IndexTask();
  void _ParseIndexXml(std::string bytes);
  void _DownloadFiles();
  bool _DownloadNextFile();  // false when the chain has ended
  void _Download(const std::string& address, const std::string& name);
  void _RecordProgress(uint64_t total);
  bool Sleep(int milliseconds);  // false when the work is to end
  bool WaitForLocalArea();
  void StopWorker();

  pugi::xml_document m_index;
  std::string filePath;
  std::thread m_Thread;
  std::mutex m_stopMutex;
  std::condition_variable m_stopSignal;
  std::atomic<bool> m_stopping{false};
  std::atomic<bool> m_ended{false};
  std::atomic<bool> m_removalPosted{false};
  engine::Engine* m_engine = nullptr;  // whose main thread takes the hand-overs
  // A handle to this component made on the main thread before the worker starts. The worker's
  // removal moves it into the action it posts, so that no handle count is taken or given back on
  // the worker: handles are counted on the main thread only.
  engine::Ref<DownloadAppend> m_selfForWorker;
};

// Shows one of its texts at random at once and then every Duration seconds.
class DownLoadTipsMessage : public engine::Behaviour {
 public:
  engine::Ref<widgets::UILabel> messageLabel;
  float Duration = 3;
  std::vector<std::string> messageText;
  std::string shownText;  // what the label shows

 protected:
  void Start() override;

 private:
  engine::Task Rotate();
  void ShowTip();
  std::mt19937 m_random{std::random_device{}()};
};
