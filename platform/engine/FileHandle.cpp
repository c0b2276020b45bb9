/*
 * Closes the owned descriptor, leaving the handle empty.
 */
#include "platform/engine/FileHandle.h"

#include <unistd.h>

namespace engine {

void FileHandle::Close() {
  if (m_fd >= 0) ::close(m_fd);
  // Keeps the destructor from closing it again.
  m_fd = -1;
}

}  // namespace engine
