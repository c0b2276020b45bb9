// HTTPS validates the server's certificate: a server with a self-signed certificate is refused.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/http/HttpClient.h"
#include "tests/support/TempFolder.h"

// POSIX leaves this declaration to the program; it hands the test's own environment to the spawned
// openssl.
extern char** environ;

namespace {

// Binds to port 0, which lets the kernel choose a free port, and reads the choice back with
// getsockname. The socket is closed so that the server can bind the port itself.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
  close(s);
  return ntohs(address.sin_port);
}

// Tells whether something listens on the loopback port, by a plain TCP connect that is closed at
// once, without a TLS handshake.
bool Accepts(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(s);
  return ok;
}

// "openssl s_server -www" on loopback with a certificate made for the test.
class SelfSignedServer {
 public:
  SelfSignedServer() {
    const std::string key = folder.String() + "/key.pem", cert = folder.String() + "/cert.pem";
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" + key + "' -out '" +
        cert + "' >/dev/null 2>&1";
    // Leaves pid at 0, so up() answers false and the destructor has nothing to stop.
    if (std::system(make.c_str()) != 0) return;
    port = FreePort();
    const std::string accept = std::to_string(port);
    const char* argv[] = {"openssl", "s_server",   "-quiet", "-www",      "-accept", accept.c_str(),
                          "-cert",   cert.c_str(), "-key",   key.c_str(), nullptr};
    // The value of pid is unspecified after a failed spawn, so it is put back to 0, which the
    // other methods read as no server.
    if (posix_spawnp(&pid, "openssl", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
      pid = 0;
    // The child needs a moment before it listens; this waits at most 500 rounds of 10 ms, about
    // five seconds.
    for (int i = 0; pid && i < 500 && !Accepts(port); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~SelfSignedServer() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      // Reaps the child, so no zombie is left and the server is gone before the folder with its
      // key is destroyed.
      waitpid(pid, nullptr, 0);
    }
  }
  bool up() const { return pid > 0 && Accepts(port); }

  testsupport::TempFolder folder;
  pid_t pid = 0;
  int port = 0;
};

TEST(Https, ACertificateThatDoesNotValidateFailsTheRequest) {
  SelfSignedServer server;
  ASSERT_TRUE(server.up()) << "openssl could not serve";
  const std::string address = "https://127.0.0.1:" + std::to_string(server.port) + "/";
  const auto get = http::HttpClient::Get(address);
  EXPECT_FALSE(get.ok());
  // A refused connection would fail as well; the text shows that validation was the reason.
  EXPECT_NE(get.error.find("certificate"), std::string::npos) << get.error;
  EXPECT_TRUE(get.body.empty());
  EXPECT_EQ(http::HttpClient::Head(address).contentLength, -1);
  std::size_t blocks = 0;
  // The sink answers true for any block, so it cannot be what fails the request; zero blocks means
  // no body got past the failed validation.
  EXPECT_FALSE(http::HttpClient::GetStream(address, [&](std::string_view) { return ++blocks > 0; }).ok());
  EXPECT_EQ(blocks, 0u);
}

}  // namespace
