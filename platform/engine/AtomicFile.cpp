#include "platform/engine/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

namespace {

constexpr std::string_view kTempMark = ".tmp";

// Whether the process that named a temp file "<...>.tmp.<pid>.<n>" may still be writing it.
bool WriterMayBeAlive(std::string_view suffix) {
  // suffix: what follows ".tmp"; empty for the single temp name of older builds.
  if (suffix.empty()) return false;
  if (suffix[0] != '.') return true;  // not a temp name of ours: leave it
  pid_t pid = 0;
  const auto* begin = suffix.data() + 1;
  const auto* end = suffix.data() + suffix.size();
  const auto [next, status] = std::from_chars(begin, end, pid);
  if (status != std::errc() || next == end || *next != '.' || pid <= 0) return true;
  if (pid == ::getpid()) return false;  // this process has no write of its own under way here
  return ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  in.seekg(0, std::ios::end);
  const auto size = in.tellg();
  if (size < 0 || static_cast<std::uint64_t>(size) > maxBytes) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0, std::ios::beg);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in) return std::nullopt;
  return bytes;
}

std::vector<std::string> RemoveLeftoverTempFiles(const std::string& path) {
  std::vector<std::string> removed;
  const std::filesystem::path target(path);
  const std::string prefix = target.filename().string() + std::string(kTempMark);
  std::error_code ec;
  const auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0 ||
        WriterMayBeAlive(std::string_view(name).substr(prefix.size())))
      continue;
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) removed.push_back(it->path().string());
  }
  return removed;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                               FileAccess access) {
  static std::atomic<std::uint64_t> writes{0};
  const std::filesystem::path target(path);
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  // A name no other write uses: the process id and a number of this process. O_EXCL skips a
  // name left behind by an earlier process of the same id.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = path + std::string(kTempMark) + "." + std::to_string(::getpid()) + "." + std::to_string(writes++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return "cannot create " + temp + ": " + std::strerror(errno);
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  if (::close(fd) != 0 || !written) {
    ::unlink(temp.c_str());
    return "cannot write " + temp + ": " + std::strerror(written ? errno : writeErrno);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temp.c_str());
    return "cannot replace " + path + ": " + std::strerror(renameErrno);
  }
  // The rename itself is durable once the folder is flushed.
  const std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

}  // namespace engine
