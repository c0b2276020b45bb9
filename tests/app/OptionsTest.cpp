/*
 * Pins the command line's rules for the game server and the device id, first by calling the
 * parsers directly and then by running the built program. The parsers return an optional error
 * text and write what they read into their second argument, so most tests walk a table of inputs
 * with the result or error expected for each. The environment variable is shared by the whole
 * process, so a guard object sets it for one row and restores it afterwards. The program runs are
 * judged by exit status and output alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Options.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestPaths.h"

namespace {

using app::Options;
using app::ServerAddress;

// The rows sit on both sides of each limit: ports 1 and 65535 pass, 0 and 65536 fail. A host with
// colons needs brackets, because in "::1:80" nothing marks where the address ends and the port
// begins. Brackets in turn take only such an address, so "[host]:80" fails.
TEST(ServerAddress, HostAndPortOrABracketedIpv6Address) {
  const struct {
    std::string text;
    std::optional<ServerAddress> address;  // none: an error
  } cases[] = {
      {"127.0.0.1:4000", ServerAddress{"127.0.0.1", 4000}},
      {"localhost:1", ServerAddress{"localhost", 1}},
      {"game.example:65535", ServerAddress{"game.example", 65535}},
      {"[::1]:8080", ServerAddress{"::1", 8080}},
      {"[fe80::1:2]:81", ServerAddress{"fe80::1:2", 81}},
      {"127.0.0.1", std::nullopt},
      {":80", std::nullopt},
      {"host:", std::nullopt},
      {"host:0", std::nullopt},
      {"host:65536", std::nullopt},
      {"host:123456", std::nullopt},
      {"host:-1", std::nullopt},
      {"host:80x", std::nullopt},
      {"host: 80", std::nullopt},
      {"::1:80", std::nullopt},
      {"[::1]80", std::nullopt},
      {"[::1]:", std::nullopt},
      {"[]:80", std::nullopt},
      {"[host]:80", std::nullopt},
      {"[::1:80", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ServerAddress address;
    const auto error = app::ParseServerAddress(c.text, address);
    EXPECT_EQ(!error, c.address.has_value()) << error.value_or("");
    // The address is compared only for rows that parse; what a failed parse leaves in it is not
    // pinned here.
    if (c.address) {
      EXPECT_EQ(address, *c.address);
    }
  }
  ServerAddress address;
  EXPECT_EQ(app::ParseServerAddress("host:70000", address),
            "the game server's port must be 1 to 65535, not 70000");
  EXPECT_NE(app::ParseServerAddress("::1:80", address)->find("in brackets"), std::string::npos);
}

// Sets the variable for one test, then puts back what was there.
class ScopedEnv {
 public:
  // A null value removes the variable, while "" sets it to an empty string; the table below has a
  // row for each.
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    // The old value is copied into a string because the pointer from getenv may no longer hold it
    // once setenv has run.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // An empty m_old means the variable did not exist, so it is removed again rather than set to "".
  ~ScopedEnv() {
    if (m_old)
      ::setenv(m_name, m_old->c_str(), 1);
    else
      ::unsetenv(m_name);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; a string literal does.
  const char* m_name;
  std::optional<std::string> m_old;
};

TEST(Options, TheServerComesFromTheOptionElseFromTheEnvironment) {
  const struct {
    const char* why;
    std::vector<std::string> args;
    const char* env;
    std::optional<ServerAddress> server;
    std::string error;  // empty: parses
  } cases[] = {
      {"option", {"--server", "[::1]:9000"}, nullptr, ServerAddress{"::1", 9000}, ""},
      {"environment", {}, "127.0.0.1:7000", ServerAddress{"127.0.0.1", 7000}, ""},
      {"the option wins", {"--server", "a:1"}, "b:2", ServerAddress{"a", 1}, ""},
      {"neither", {}, nullptr, std::nullopt, ""},
      {"empty environment", {}, "", std::nullopt, ""},
      {"no value", {"--server"}, nullptr, std::nullopt, "--server needs HOST:PORT"},
      {"bad port",
       {"--server", "a:0"},
       nullptr,
       std::nullopt,
       "--server: the game server's port must be 1 to 65535, not 0"},
      {"bad environment", {}, "nohost", std::nullopt, "VARNHOLD_GAME_SERVER: the game server must be"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Made inside the loop so that each row's value is undone before the next row, also when an
    // ASSERT leaves the test early. It needs a name: an unnamed temporary would restore the
    // variable before ParseOptions runs.
    const ScopedEnv env("VARNHOLD_GAME_SERVER", c.env);
    Options options;
    const auto error = app::ParseOptions(c.args, options);
    if (c.error.empty()) {
      EXPECT_FALSE(error) << *error;
      EXPECT_EQ(options.server, c.server);
    } else {
      ASSERT_TRUE(error);
      // rfind from position 0 can match only at the start, so the row's text is a prefix. The
      // "nohost" row relies on this and leaves out the rest of the message.
      EXPECT_EQ(error->rfind(c.error, 0), 0u) << *error;
    }
  }
}

TEST(Options, TheDeviceIdComesFromTheOption) {
  const struct {
    std::vector<std::string> args;
    std::string device;
    std::string error;  // empty: parses
  } cases[] = {
      {{"--device", "newcomer"}, "newcomer", ""},
      {{}, "", ""},  // the machine's own id
      {{"--device"}, "", "--device needs an id"},
      {{"--device", ""}, "", "--device needs an id"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    Options options;
    const auto error = app::ParseOptions(c.args, options);
    // No error becomes "", which equals the empty error of the rows that parse. Unlike the server
    // rows, the whole message has to match.
    EXPECT_EQ(error.value_or(""), c.error);
    // Checked for failing rows too: after an error the device is still empty.
    EXPECT_EQ(options.device, c.device);
  }
}

std::string Varnhold() {
  return (testsupport::BinaryDir() / "app" / "varnhold").string();
}

TEST(Varnhold, HelpShowsTheServerOptionAndItsVariable) {
  const auto run = testsupport::RunProgram(Varnhold(), "--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("--server HOST:PORT"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("VARNHOLD_GAME_SERVER"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("[::1]:PORT"), std::string::npos) << run.output;
}

TEST(Varnhold, ABadServerIsAClearErrorWithExitStatusTwo) {
  for (const char* server : {"127.0.0.1:0", "127.0.0.1:65536", "::1:4000", "nohost"}) {
    SCOPED_TRACE(server);
    const auto run = testsupport::RunProgram(Varnhold(), std::string("--server ") + server + " --frames 1");
    EXPECT_EQ(run.status, 2) << run.output;
    // The prefix stops at "the game server" because the port errors go on with "'s port must be"
    // and the others with " must be". Position 0 also means that nothing may be printed ahead of
    // the error.
    EXPECT_EQ(run.output.rfind("varnhold: --server: the game server", 0), 0u) << run.output;
  }
}

}  // namespace
