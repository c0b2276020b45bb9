#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/UnnamedFile.h"
#include "tests/support/TempFolder.h"

namespace {

// Takes the privilege to link a file by its descriptor alone from the calling thread (a thread's
// capabilities are its own); whether it is gone.
bool DropLinkPrivilege() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  data[CAP_DAC_READ_SEARCH / 32].effective &= ~(1u << (CAP_DAC_READ_SEARCH % 32));
  return syscall(SYS_capset, &header, data) == 0;
}

// Writes an unnamed file in the folder and links it at `name`; the errno of the link, 0 once linked,
// or -1 where the folder gives no unnamed files.
int WriteAndLink(const testsupport::TempFolder& folder, const std::string& name, const std::string& bytes) {
  const int fd = engine::OpenUnnamed(folder.String());
  if (fd < 0) return -1;
  int result = 0;
  if (!engine::WriteAll(fd, bytes)) {
    result = EIO;
  } else if (!engine::LinkUnnamed(fd, folder.String() + "/" + name)) {
    result = errno;
  }
  ::close(fd);
  return result;
}

TEST(UnnamedFileTest, ALinkedFileHoldsItsBytesAndNeverReplacesAFileThere) {
  testsupport::TempFolder folder;
  const int linked = WriteAndLink(folder, "a.data", "first");
  if (linked < 0) GTEST_SKIP() << "no unnamed files here";
  EXPECT_EQ(linked, 0);
  EXPECT_EQ(folder.Read("a.data"), "first");
  EXPECT_EQ(WriteAndLink(folder, "a.data", "second"), EEXIST);
  EXPECT_EQ(folder.Read("a.data"), "first");
  EXPECT_EQ(WriteAndLink(folder, "none/b.data", "b"), ENOENT);

  // Without the privilege to link by descriptor (which older kernels want for it, so that the
  // /proc name is taken), the same way.
  int unprivileged = -2;
  int again = -2;
  std::thread([&] {
    if (!DropLinkPrivilege()) return;
    unprivileged = WriteAndLink(folder, "b.data", "by name");
    again = WriteAndLink(folder, "b.data", "replaced?");
  }).join();
  ASSERT_NE(unprivileged, -2) << "the privilege could not be dropped";
  EXPECT_EQ(unprivileged, 0);
  EXPECT_EQ(folder.Read("b.data"), "by name");
  EXPECT_EQ(again, EEXIST);
  EXPECT_EQ(folder.Read("b.data"), "by name");
  // And the process links as before once the thread is gone.
  EXPECT_EQ(WriteAndLink(folder, "c.data", "third"), 0);
  EXPECT_EQ(folder.Read("c.data"), "third");
}

}  // namespace
