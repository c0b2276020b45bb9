// Unpacks a whole-resource pack (a zip archive) into the bundle folder on a worker thread,
// reporting progress after each entry and success or failure once at the end. Every entry name
// and size is checked before anything is written: an absolute name, one holding "..", one that
// would land outside the target folder, or entries larger in all than a setting refuse the whole
// pack. The entries are written into a folder beside the target (on a few threads), each held to
// its own size as it is written, and moved in only when every one is good; a refused pack leaves
// the target as it was. A pack may also be staged while it arrives (ZipHelper::Stream): its
// unpacking then checks the staged entries against the archive and only moves them in.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/PieceQueue.h"

using ZipFinishUnZipDelegate = std::function<void(bool ok)>;
using unzipProgressDelegate = std::function<void(float value)>;  // 0 to 1

class ZipHelper {
 public:
  // Writes the entries of a pack (stored or deflated) into the folder beside the target while the
  // pack arrives, on a thread of its own, each entry's name checked and its bytes held to its size and
  // CRC. Its files are unnamed while the process has descriptors to spare (opened in the folder that
  // holds the target and linked into place by the unpacking, so that no name, nor the folder beside the
  // target, is made for them), the rest by name in the folder beside the target. It gives up quietly
  // at anything it does not follow (another method, an encrypted entry, sizes that only follow the data, a
  // name it refuses, the unpacking's limit): the unpacking then writes the entries from the pack itself, as
  // without a stream. What it staged is removed when it goes, unless the unpacking of its pack took it.
  class Stream;
  struct StreamEnd {
    void operator()(Stream* stream) const;
  };
  using StreamPtr = std::unique_ptr<Stream, StreamEnd>;
  // A stream for the pack that will be stored at packFile and unpacked into targetPath.
  static StreamPtr BeginStream(const std::string& packFile, const std::string& targetPath);
  // Queues the pack's next bytes (shared, not copied: the piece is not changed).
  static void Feed(Stream& stream, engine::PieceQueue::Piece piece);
  // Once the whole pack is written (readable names the same file), opens it and makes the
  // unpacking's checks of its entries and of what the stream staged, waiting for the stream to end;
  // when every one holds, the unpacking of this stream's pack takes the archive so checked instead
  // of opening and checking it again. Nothing is installed: the pack's digest may still be taken.
  // The archive's entries are checked against the target as it is now, so this is for a pack
  // unpacked before anything else is written there.
  static void Check(Stream& stream, const std::string& readable);
  // Hands a stream whose pack came in whole and good to the next unpacking of its pack.
  static void Prestage(StreamPtr stream);
  // Drops a stream handed over and not yet taken, with what it staged.
  static void DropStream();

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
  // Ends the running unpacking at its next block, drops a stream handed over and waits for the
  // thread. Not from a callback.
  static void Stop();
  static void WaitIdle();
};
