// A minimal framing reader as a program of its own, so that the receive benchmark can compare
// the client with a reader that shares nothing with it (no threads, heap or caches of the
// bench's process). For each line "go" on its standard input it connects to 127.0.0.1:<port>,
// reads <bytes> bytes 6,144 at a time, parses each 15-byte header (big-endian command id at 3,
// body length at 11), calls the std::function of the command id with the body, and prints
// "<seconds> <messages handled>" on its standard output. It ends at the end of its input.
//   plain_framing_reader <port> <bytes>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: plain_framing_reader <port> <bytes>\n");
    return 2;
  }
  const int port = std::atoi(argv[1]);
  const std::size_t total = std::strtoull(argv[2], nullptr, 10);
  long handled = 0;
  std::map<int, std::function<void(const std::uint8_t*, std::uint32_t)>> handlers;
  for (int cmd : {10000, 10001, 10002})
    handlers[cmd] = [&](const std::uint8_t*, std::uint32_t) { ++handled; };

  std::vector<std::uint8_t> pending;  // bytes of a message cut by the end of a read
  pending.reserve(2 * 6144);
  std::vector<std::uint8_t> buffer(6144);
  char line[64];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    handled = 0;
    pending.clear();
    const int fd = Connect(port);
    if (fd < 0) {
      std::printf("-1 0\n");
      std::fflush(stdout);
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    std::size_t got = 0;
    while (got < total) {
      const ssize_t n = read(fd, buffer.data(), buffer.size());
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
      pending.insert(pending.end(), buffer.begin(), buffer.begin() + n);
      std::size_t pos = 0;
      while (pending.size() - pos >= 15) {
        const std::uint8_t* h = pending.data() + pos;
        const std::uint32_t length =
            (std::uint32_t{h[11]} << 24) | (std::uint32_t{h[12]} << 16) | (std::uint32_t{h[13]} << 8) | h[14];
        if (pending.size() - pos < 15 + length) break;
        const int cmd = (h[3] << 8) | h[4];
        if (auto it = handlers.find(cmd); it != handlers.end()) it->second(h + 15, length);
        pos += 15 + length;
      }
      pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(pos));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(fd);
    std::printf("%.9f %ld\n", got == total ? seconds : -1.0, handled);
    std::fflush(stdout);
  }
  return 0;
}
