// An open file descriptor that closes itself: a file opened where its path was checked and
// read elsewhere, without a second look-up of the path.
#pragma once

#include <utility>

namespace engine {

class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : m_fd(fd) {}  // takes ownership; negative: none
  FileHandle(FileHandle&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
  }
  ~FileHandle() { Close(); }

  int Get() const { return m_fd; }
  explicit operator bool() const { return m_fd >= 0; }
  void Close();

 private:
  int m_fd = -1;
};

}  // namespace engine
