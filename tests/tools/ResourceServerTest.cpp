// Runs the built resource server over the build's release and fetches from it as the client does.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "assets/ServerListConfigData.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Paths.h"
#include "platform/http/HttpClient.h"
#include "tests/support/RunTool.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

// POSIX leaves it to the program to declare this; posix_spawn below takes the child's environment
// from it.
extern char** environ;

namespace {

// The server as a child process, stopped at the end.
class ResourceServerProcess {
 public:
  // Port 0 lets the system pick a free port, which the server writes to the port file, so tests
  // running side by side do not collide.
  explicit ResourceServerProcess(const std::vector<std::string>& extra) {
    std::vector<std::string> args{testsupport::ToolPath("resource_server"),
                                  "--root",
                                  (testsupport::BinaryDir() / "release").string(),
                                  "--port",
                                  "0",
                                  "--port-file",
                                  (run.Path() / "port").string(),
                                  "--quiet"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must be complete before this loop and
    // stay unchanged until the spawn.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The pid is unspecified after a failed spawn; -1 tells the other methods that there is no
    // child.
    if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) m_pid = -1;
  }
  ~ResourceServerProcess() {
    // Needed before the kill: a pid of -1 would signal every process the user may signal.
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    int status = 0;
    // Waits for the child to end, so that it leaves no zombie process and the temp folder,
    // destroyed after this body, is no longer in use.
    waitpid(m_pid, &status, 0);
  }

  // "http://127.0.0.1:<port>/", or empty when it did not start.
  std::string BaseUrl() const {
    // Waits up to about 4 seconds (400 times 10 ms). A port file that exists but is still empty
    // counts as not ready.
    for (int i = 0; i < 400 && m_pid > 0; ++i) {
      if (const auto port = engine::ReadWholeFile(run.Path() / "port"); port && !port->empty())
        return "http://127.0.0.1:" + *port + "/";
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
  }

 private:
  testsupport::TempFolder run;
  pid_t m_pid = -1;
};

TEST(ResourceServer, ServesAServerListPointingBackAtItselfAndTheRelease) {
  const ResourceServerProcess server({"--flag", "2", "--min-version", "1.0.3"});
  const std::string base = server.BaseUrl();
  ASSERT_FALSE(base.empty());
  // The query must not keep the server from finding the list.
  const auto list = http::HttpClient::Get(base + "serverlist.xml?17");
  ASSERT_TRUE(list.ok()) << list.error;
  engine::Paths::SetPackagedFolder((testsupport::BinaryDir() / "packaged").string());  // version.txt
  const ServerListConfigData config(list.body);
  EXPECT_EQ(config.UpdateFlag(), "2");
  EXPECT_EQ(config.minClientVersion(), "1.0.3");
  // The release's own lists, at the address the client forms for its resource version.
  const std::string resources = config.ResourceDownLoadAddress();
  // The address has to carry the port picked at the start, so the server must fill it in itself.
  EXPECT_EQ(resources, base + "Android/R1/BundleAssets/");
  const auto published = http::HttpClient::Get(resources + "version_0.txt");
  ASSERT_TRUE(published.ok()) << published.error;
  EXPECT_EQ(published.body, engine::ReadWholeFile(testsupport::BinaryDir() /
                                                  "release/Android/R1/BundleAssets/version_0.txt"));
  // A missing file must give a plain 404, not an empty success.
  EXPECT_EQ(http::HttpClient::Get(resources + "missing.data").status, 404);
}

TEST(ResourceServer, ABadCommandLineIsRefusedWithTheUsage) {
  // No arguments, an option without its value, a port that is no number, one above 65535 and an
  // unknown option.
  for (const char* arguments : {"", "--root", "--root . --port x", "--root . --port 70000", "--bogus"}) {
    SCOPED_TRACE(arguments);
    const auto run = testsupport::RunTool("resource_server", arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage: resource_server"), std::string::npos) << run.output;
  }
}

}  // namespace
