// Command-line options of the headless client.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string packagedFolder;        // read-only content (bundles, manifest, config)
  std::string writableFolder;        // downloads, settings store, caches
  std::optional<long> frames;        // stop after this many frames
  std::optional<double> seconds;     // stop after this many seconds of real time
  bool help = false;
};

// Parses argv; environment VARNHOLD_PACKAGED / VARNHOLD_WRITABLE fill unset folders.
// Returns an error text on bad options.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out);

const char* UsageText();

}  // namespace app
