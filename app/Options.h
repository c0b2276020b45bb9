// Command-line options of the headless client.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// A game server to log in to: a host name or address (an IPv6 address without its brackets)
// and a port.
struct ServerAddress {
  std::string host;
  int port = 0;
  bool operator==(const ServerAddress&) const = default;
};

struct Options {
  std::string packagedFolder;           // read-only content (bundles, manifest, config)
  std::string writableFolder;           // downloads, settings store, caches
  std::optional<ServerAddress> server;  // the game server; none: the configuration's release server
  std::optional<long> frames;           // stop after this many frames
  std::optional<double> seconds;        // stop after this many seconds of real time
  std::string device;                   // the device id the login names the player by; empty: the machine's
  bool help = false;
};

// Parses "host:port" or "[ipv6]:port" with a port of 1 to 65535. Returns an error text for
// anything else.
std::optional<std::string> ParseServerAddress(const std::string& text, ServerAddress& out);

// Parses argv; environment VARNHOLD_PACKAGED / VARNHOLD_WRITABLE / VARNHOLD_GAME_SERVER fill
// what the options leave unset. Returns an error text on bad options (or a bad server in the
// environment).
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out);

const char* UsageText();

}  // namespace app
