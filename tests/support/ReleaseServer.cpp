/*
 * Serves a server list and, if asked, a packed release, and drives the engine until the client has
 * booted from them. The constructor puts up the files first and the list next, then stores the
 * list's address in the settings, so it must run before the client's start-up check reads that
 * setting. StepUntilGameStart then alternates engine frames with short sleeps until the check
 * reports a start.
 */
#include "tests/support/ReleaseServer.h"

#include <chrono>
#include <thread>

#include "assets/VersionCheckManage.h"
#include "platform/engine/SettingsStore.h"
#include "tests/support/TestPaths.h"

namespace support {

std::string ServerListDocument(const std::string& clientAddress, const std::string& resourcesAddress,
                               const std::string& flag, const std::string& minVersion) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>\n"
         "  <ClientAddress><Android release=\"" +
         clientAddress + "\"/></ClientAddress>\n  <ResourcesAddress><Android release=\"" + resourcesAddress +
         "\"/></ResourcesAddress>\n  <ClientVersion><Android minVersion=\"" + minVersion +
         "\" maxVersion=\"99.0.0\"/></ClientVersion>\n"
         "  <ResourceVersion><Android Version=\"1\"/></ResourceVersion>\n  <UpdateFlag><Android Flag=\"" +
         flag + "\"/></UpdateFlag>\n</Root>\n";
}

ReleaseServer::ReleaseServer(const std::string& flag, bool publishRelease) {
  if (publishRelease) http.PutFolder("/", (testsupport::BinaryDir() / "release").string());
  SetServerList(flag);
  engine::SettingsStore::SetString(VersionCheckManage::kServerListSetting, ServerListAddress());
}

void ReleaseServer::SetServerList(const std::string& flag, const std::string& minVersion) {
  // BaseUrl ends in a slash, so "app" is appended without one.
  http.Put("/serverlist.xml", ServerListDocument(http.BaseUrl() + "app", http.BaseUrl(), flag, minVersion));
}

bool StepUntilGameStart(engine::Engine& eng, double frame) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const auto started = [] {
    return VersionCheckManage::Instance() && VersionCheckManage::Instance()->isInitGame;
  };
  // The state is tested before each step, so a game already started returns true without a frame
  // being advanced.
  while (!started()) {
    if (std::chrono::steady_clock::now() > end) return false;
    eng.Advance(frame);
    // The pause gives the transfers real time to arrive between frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::string ReleaseServer::ReleasePath() {
  return "/Android/R1/BundleAssets/";
}

}  // namespace support
