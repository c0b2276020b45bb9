// Whole-file reads, and crash-safe file writes: the bytes go to a temp file of its own beside the
// target, which is flushed to disk and then renamed over the target, so a reader sees either the
// old file or the new one, never a part of it, however many writers (threads or processes) race.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a whole-file read allocates at most, unless the caller says otherwise.
inline constexpr std::uint64_t kMaxWholeFileBytes = std::uint64_t{1} << 30;

// Reads a whole file; none when it is not a regular file, is larger than maxBytes or cannot be
// read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uint64_t maxBytes = kMaxWholeFileBytes);

// The temp files of writes to `path` are "<path>.tmp.<process id>.<number>", unique per write.
// One left behind by a process that is gone is a write that never finished; the target beside
// it is still whole. Removes those, this process's own (call it while none of its writes to the
// path is under way) and "<path>.tmp" of older builds, and returns their paths; temp files of
// other live processes are writes under way and stay.
std::vector<std::string> RemoveLeftoverTempFiles(const std::string& path);

// Writes all the bytes to the descriptor, going on after an interruption; false on an error.
bool WriteAll(int fd, std::string_view bytes);

// Who may read a file that a write creates.
enum class FileAccess {
  OwnerOnly,  // mode 0600: settings and tables, which may hold account details
  Shared,     // mode 0666 less the umask, as any new file (bundles, replays)
};

// Writes the file (creating its folder); nothing on success, else the reason it failed. A failed
// write leaves the old file as it was and no temp file.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                               FileAccess access = FileAccess::OwnerOnly);

}  // namespace engine
