// Crash-safe file writes: the bytes go to a temp file beside the target, which is flushed and
// then renamed over the target, so a reader sees either the old file or the new one, never a
// part of it.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The temp file a write to `path` goes through. One left behind is a write that never finished;
// the target beside it is still whole.
std::string AtomicTempPath(const std::string& path);

// Writes the file (creating its folder); nothing on success, else the reason it failed. A failed
// write leaves the old file as it was and no temp file.
std::optional<std::string> WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace engine
