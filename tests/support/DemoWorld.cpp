/*
 * Loads the demo's script and answers into the fake game server, names the release and translation
 * servers to the client through environment variables, and builds the client's command line.
 */
#include "tests/support/DemoWorld.h"

#include <cstdlib>

#include "assets/VersionCheckManage.h"
#include "platform/engine/Paths.h"
#include "social/QyrChatController.h"
#include "tests/support/FakeServerScript.h"
#include "tests/support/TestPaths.h"

namespace support {
namespace {

// The demo's script loaded into the server, for the answers that follow it.
nlohmann::json LoadedDemoScript(FakeGameServer& server) {
  const auto script = DemoScript();
  LoadScript(server, script);
  return script;
}

}  // namespace

DemoWorld::SettingsFolder::SettingsFolder() {
  engine::Paths::SetWritableFolder(folder.String());
}

// LoadedDemoScript runs while the argument of m_answers is evaluated, so the script is in the
// server before DemoAnswers' constructor starts. This needs the server declared ahead of
// m_answers.
DemoWorld::DemoWorld() : m_answers(server, LoadedDemoScript(server)) {
  ::setenv(VersionCheckManage::kServerListEnvironment, m_release.ServerListAddress().c_str(), 1);
  ::setenv(QyrChatController::kTranslateHostEnvironment, m_answers.TranslateHost().c_str(), 1);
}

// This body runs before the members are destroyed, so the variables are gone before the servers
// they name.
DemoWorld::~DemoWorld() {
  ::unsetenv(VersionCheckManage::kServerListEnvironment);
  ::unsetenv(QyrChatController::kTranslateHostEnvironment);
}

std::string DemoWorld::ClientProgram() {
  return (testsupport::BinaryDir() / "app" / "varnhold").string();
}

std::vector<std::string> DemoWorld::ClientArguments(double seconds) const {
  return {
      "--packaged", (testsupport::BinaryDir() / "packaged").string(), "--writable", m_writable.String(),
      "--server",   "127.0.0.1:" + std::to_string(server.Port()),     "--seconds",  std::to_string(seconds)};
}

}  // namespace support
