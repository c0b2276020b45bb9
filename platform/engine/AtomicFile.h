// Whole-file reads, and crash-safe file writes: the bytes go to a temp file beside the target,
// which is flushed and then renamed over the target, so a reader sees either the old file or the
// new one, never a part of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads a whole file; none when it is not a regular file or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The temp file a write to `path` goes through. One left behind is a write that never finished;
// the target beside it is still whole.
std::string AtomicTempPath(const std::string& path);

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
