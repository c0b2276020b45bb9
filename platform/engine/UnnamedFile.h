// Files written without a name in their folder (O_TMPFILE) and linked into place once whole: until
// then no reader sees them, no name is made or removed in the folder, and nothing of them is left
// should the process end. Where the file system or the process cannot give such files, the
// callers write under a name of their own instead.
#pragma once

#include <filesystem>

namespace engine {

// A descriptor open for writing on a new unnamed file of the folder; -1 (errno set) where there
// is none to be had: no unnamed files on that file system, or no /proc/self/fd to link them by.
int OpenUnnamed(const std::filesystem::path& folder);

// Gives the unnamed file open at fd the name `to`, on the same file system; false (errno set) when
// it cannot, as when a file is there already. The descriptor stays open.
bool LinkUnnamed(int fd, const std::filesystem::path& to);

}  // namespace engine
