// Unpacks a whole-resource pack (a zip archive) into the bundle folder on a worker thread,
// reporting progress after each entry and success or failure once at the end. Every entry name
// and size is checked before anything is written: an absolute name, one holding "..", one that
// would land outside the target folder, or entries larger in all than a setting refuse the whole
// pack. The entries are written into a folder beside the target (on a few threads), each held to
// its own size as it is written, and moved in only when every one is good; a refused pack leaves
// the target as it was.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

using ZipFinishUnZipDelegate = std::function<void(bool ok)>;
using unzipProgressDelegate = std::function<void(float value)>;  // 0 to 1

class ZipHelper {
 public:
  // Entries are read and written in blocks of this size.
  static constexpr std::size_t kBlockSize = 256 * 1024;
  // The most an unpacking may write, in MiB.
  static constexpr const char* kMaxUnpackMiBSetting = "HotUpdateMaxUnpackMiB";
  static constexpr int kDefaultMaxUnpackMiB = 1024;

  // The finish call of the next unpacking; set by the caller before each one.
  static void SetFinishUnzip(ZipFinishUnZipDelegate finish);
  // Runs Decompress on the worker thread and passes its result to the finish call there.
  static void DecompressionAsyn(std::string inFile, std::string outFile, unzipProgressDelegate progress);
  // True when every entry was written; false (logged), with the target as it was, for an archive
  // that cannot be opened or read, a refused entry name, an entry beyond its size or the setting,
  // a file that cannot be written, or an entry that cannot be moved in.
  static bool Decompress(const std::string& sourceFile, const std::string& targetPath,
                         const unzipProgressDelegate& deleg);
  // Ends the running unpacking at its next block and waits for the thread. Not from a callback.
  static void Stop();
  static void WaitIdle();
};
