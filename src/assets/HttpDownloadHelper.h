// Fetches a list of files over HTTP one after the other on a transfer thread and stores each
// below the bundle folder (packs, ".zip", below the temporary folder). A file is refused before
// any of its body is kept when the server announces more than its list says (or than a setting,
// for the version lists themselves, whose length a HEAD asks first). Its body is streamed to disk
// in the pieces it arrives in with a progress report after each block of 1024 bytes, and it counts
// as finished only when the bytes stored equal the announced length (and, where its list gives
// one, their MD5 equals the list's). A file is written beside its place and moved there only once
// it counts as finished, so a cut-off or corrupted transfer never replaces a good file. A listed
// file's digest is taken while the next one is asked for, and the file is checked, moved in and
// reported before any byte of the next one is kept. The first failure stops the list.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using downloadFinishDelegate = std::function<void(const std::string& fileName)>;
using downloadProgressDelegate = std::function<void(const std::string& progress)>;  // "name|bytes"
// What a version list gives of a file: the MD5 text its bytes must have and its size.
struct ListedFile {
  std::string md5;
  uint64_t size = 0;
};
// A file's entry in the list being fetched, or none for a file no list gives (a version list).
using downloadListLookup = std::function<std::optional<ListedFile>(const std::string& fileName)>;

class HttpDownloadHelper {
 public:
  static constexpr std::size_t kBlockSize = 1024;  // progress is reported per block
  // Bodies are received, written and hashed in pieces of up to this many bytes.
  static constexpr std::size_t kPieceBytes = 256 * 1024;
  // Listed bodies from this size on are hashed on a thread of their own while they arrive; smaller
  // ones by the transfer thread while it waits for the next file's answer.
  static constexpr uint64_t kHashAsideBytes = 1u << 20;
  static constexpr const char* kSpaceMark = "[-Space-]";  // stands for one space in names

  // Main thread: stores the callbacks (called on the transfer thread) and resets the counters.
  static void init(downloadFinishDelegate finishDelegate, downloadProgressDelegate progressDelegate,
                   downloadFinishDelegate failedDelegate);
  // A file the lookup does not give (a version list) is refused beyond this many MiB.
  static constexpr const char* kMaxUnlistedMiBSetting = "HotUpdateMaxListMiB";
  static constexpr int kDefaultMaxUnlistedMiB = 64;

  // The list entries the files are checked against: a file is refused once the server announces
  // or sends more than its listed size, and its bytes must have the listed MD5. Empty: only the
  // cap of kMaxUnlistedMiBSetting applies.
  static void SetListLookup(downloadListLookup lookup);
  // Queues DownloadAll on the transfer thread and returns at once. A list queued from a callback
  // runs once the current list has ended.
  static void DownLoadAsyn(std::vector<std::string> fileNames, std::string baseUrl);
  static void DownLoadAsyn(std::string fileName, std::string baseUrl);
  // Transfer thread: true when every file finished, false at the first failure.
  static bool DownloadAll(const std::vector<std::string>& fileList, const std::string& baseUrl);
  // One file below downDirectory; true when it counts as finished.
  static bool Download(const std::string& fileName, const std::string& baseUrl,
                       const std::string& downDirectory);
  // The length the server announces to a HEAD, or -1.
  static int64_t GetLength(const std::string& fileUrl);
  // Resets counters, list and base address when a list is running.
  static void clear();
  // Ends the running list at its next block, drops queued ones and waits for the thread; the
  // owner of the callbacks calls it before they go. Not from a callback.
  static void Stop();
  // Waits until no list runs or is queued. Not from a callback.
  static void WaitIdle();

  static int m_DownLoadCount();  // files of the running list
  static int m_DownloadIndex();  // index of the file in transfer

  // The local name of a listed name: "[-Space-]" made a space; the main manifest (listed in
  // lower case) under its own name.
  static std::string LocalName(const std::string& name);
  // Whether a name holds a CJK ideograph (U+4E00 to U+9FA5): such files are never fetched.
  static bool HasIdeograph(const std::string& name);
};
