// The start-up check's server for boot tests: a loopback content server that serves a server
// list at "/serverlist.xml", pointing back at itself, and (unless told otherwise) the build's
// resource release below "Android/R<n>/BundleAssets/", as the content packer wrote it from
// content/. Making one names its list in the client's settings as the address the start-up
// check fetches, so set the client's folders first.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "tests/support/HttpContentServer.h"

namespace support {

// A server list document: the app download page, the resource server's base address (ending in
// "/"), the accepted app versions and the update flag.
std::string ServerListDocument(const std::string& clientAddress, const std::string& resourcesAddress,
                               const std::string& flag, const std::string& minVersion = "1.0.0");

class ReleaseServer {
 public:
  // publishRelease false: only the server list is served (put files into `http` yourself).
  explicit ReleaseServer(const std::string& flag = "3", bool publishRelease = true);

  // Replaces the served list.
  void SetServerList(const std::string& flag, const std::string& minVersion = "1.0.0");
  std::string ServerListAddress() const { return http.BaseUrl() + "serverlist.xml"; }
  // The path of the build's release files below the server ("/Android/R1/BundleAssets/").
  static std::string ReleasePath();

  HttpContentServer http;
};

// Steps frames of `frame` seconds in real time (the server list and the transfers come over
// HTTP) until the first scene's start-up check has started the game; false after 20 s.
bool StepUntilGameStart(engine::Engine& eng, double frame = 0.02);

}  // namespace support
