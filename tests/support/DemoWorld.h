// What the client program needs around it to play the demo: a loopback fake game server with
// the demo's script and answers, the resource release server named to the program through the
// server-list variable (as scripts/demo does), and folders of its own for the test's settings
// and the program's writable data. For tests and benchmarks that run the program itself.
#pragma once

#include <string>
#include <vector>

#include "tests/support/DemoAnswers.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/TempFolder.h"

namespace support {

class DemoWorld {
 public:
  // Serves the demo, and names the server list in the environment until the world goes.
  DemoWorld();
  ~DemoWorld();
  DemoWorld(const DemoWorld&) = delete;
  DemoWorld& operator=(const DemoWorld&) = delete;

  // The program built in this tree (app/varnhold).
  static std::string ClientProgram();
  // The program's arguments: the build's packaged content, the world's writable folder and game
  // server, and how long it runs.
  std::vector<std::string> ClientArguments(double seconds) const;

  FakeGameServer server;

 private:
  // The test's own settings folder, set as the writable folder before the release server
  // writes the server list's address to the settings.
  struct SettingsFolder {
    SettingsFolder();
    testsupport::TempFolder folder;
  };
  SettingsFolder m_settings;
  testsupport::TempFolder m_writable;
  ReleaseServer m_release;
  DemoAnswers m_answers;
};

}  // namespace support
