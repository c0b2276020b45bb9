/*
 * Turns the command line and three environment variables into an Options record, with the command
 * line taking precedence. Both parsers return an error text, or nothing on success, so a caller
 * tests the result before it uses the output. ParseServerAddress is shared by the --server option
 * and its environment variable, which puts both under the same rules.
 */
#include "Options.h"

#include <cstdlib>
#include <exception>

namespace app {

const char* UsageText() {
  // The pieces are joined into one literal with static lifetime, so the caller must not free it. A
  // new option in ParseOptions needs its line here.
  return "usage: varnhold [--packaged DIR] [--writable DIR] [--server HOST:PORT] [--device ID] "
         "[--frames N | --seconds S] [--help]\n"
         "  --packaged DIR      read-only content folder (env VARNHOLD_PACKAGED)\n"
         "  --writable DIR      writable data folder (env VARNHOLD_WRITABLE)\n"
         "  --server HOST:PORT  game server to log in to, port 1-65535; an IPv6 address goes in\n"
         "                      brackets: [::1]:PORT (env VARNHOLD_GAME_SERVER)\n"
         "  --device ID         the device id the login names the player by (default: one made\n"
         "                      from this machine's id)\n"
         "  --frames N          stop after N frames\n"
         "  --seconds S         stop after S seconds\n"
         "  without a run length the client runs until SIGINT or SIGTERM; without a server it\n"
         "  logs in to the release server of its configuration. Before the login the resources\n"
         "  are updated from the server list at the setting ServerListAddress, else env\n"
         "  VARNHOLD_SERVER_LIST, else http://127.0.0.1:8090/serverlist.xml\n";
}

// Writes out as its last step, so a refused text leaves it unchanged.
std::optional<std::string> ParseServerAddress(const std::string& text, ServerAddress& out) {
  const std::string bad = "the game server must be HOST:PORT or [IPV6]:PORT, not \"" + text + "\"";
  std::string host;
  std::string port;
  if (!text.empty() && text.front() == '[') {
    const auto close = text.find(']');
    // The length is tested before the character after the bracket is read. For "[::1]:8080" the
    // bracket closes at index 4, the host is "::1" and the port starts at index 6.
    if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':') return bad;
    host = text.substr(1, close - 1);
    port = text.substr(close + 2);
    if (host.find(':') == std::string::npos) return bad;  // brackets hold an IPv6 address
  } else {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return bad;
    // A second colon leaves it open where the address ends and the port begins, as in "::1:8080",
    // so brackets are asked for.
    if (text.find(':', colon + 1) != std::string::npos)
      return bad + " (an IPv6 address goes in brackets: [::1]:PORT)";
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
  }
  if (host.empty() || host.find_first_of(" \t[]/") != std::string::npos) return bad;
  // Digits alone and at most five of them keep stoi from throwing: the largest value is 99999.
  // Signs and blanks are refused, while leading zeros pass, so "00080" is port 80.
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
    return bad;
  const int number = std::stoi(port);
  if (number < 1 || number > 65535) return "the game server's port must be 1 to 65535, not " + port;
  out = {host, number};
  return std::nullopt;
}

// Stops at the first error, when out may already hold earlier options. A repeated option
// overwrites the earlier value, and --help does not end the parsing, so a bad option after it is
// still reported.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i past it, so the loop doesn't read it as an
    // option.
    auto value = [&](std::string& into) -> bool {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--packaged") {
      if (!value(out.packagedFolder)) return "--packaged needs a folder";
    } else if (a == "--writable") {
      if (!value(out.writableFolder)) return "--writable needs a folder";
    } else if (a == "--server") {
      if (!value(v)) return "--server needs HOST:PORT";
      ServerAddress server;
      if (auto error = ParseServerAddress(v, server)) return "--server: " + *error;
      out.server = server;
    } else if (a == "--device") {
      if (!value(out.device) || out.device.empty()) return "--device needs an id";
    } else if (a == "--frames") {
      if (!value(v)) return "--frames needs a number";
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      // The three tests refuse text without a number, trailing characters as in "12x", and
      // negative numbers. 0 is accepted.
      if (end == v.c_str() || *end != '\0' || n < 0) return "--frames needs a number of 0 or more: " + v;
      out.frames = n;
    } else if (a == "--seconds") {
      if (!value(v)) return "--seconds needs a number";
      char* end = nullptr;
      double s = std::strtod(v.c_str(), &end);
      // Written as a negated comparison because strtod accepts "nan", for which s < 0 would be
      // false.
      if (end == v.c_str() || *end != '\0' || !(s >= 0)) return "--seconds needs a number of 0 or more: " + v;
      out.seconds = s;
    } else {
      return "unknown option: " + a;
    }
  }
  // An empty folder counts as unset, so an empty argument also falls back to the environment.
  if (out.packagedFolder.empty()) {
    if (const char* e = std::getenv("VARNHOLD_PACKAGED")) out.packagedFolder = e;
  }
  if (out.writableFolder.empty()) {
    if (const char* e = std::getenv("VARNHOLD_WRITABLE")) out.writableFolder = e;
  }
  // With --server given the variable isn't looked at, so a malformed one causes no error.
  if (!out.server) {
    if (const char* e = std::getenv("VARNHOLD_GAME_SERVER"); e != nullptr && *e != '\0') {
      ServerAddress server;
      if (auto error = ParseServerAddress(e, server)) return "VARNHOLD_GAME_SERVER: " + *error;
      out.server = server;
    }
  }
  return std::nullopt;
}

}  // namespace app
