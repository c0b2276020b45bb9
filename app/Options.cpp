#include "Options.h"

#include <cstdlib>
#include <exception>

namespace app {

const char* UsageText() {
  return "usage: varnhold [--packaged DIR] [--writable DIR] [--frames N | --seconds S] [--help]\n"
         "  --packaged DIR  read-only content folder (env VARNHOLD_PACKAGED)\n"
         "  --writable DIR  writable data folder (env VARNHOLD_WRITABLE)\n"
         "  --frames N      stop after N frames\n"
         "  --seconds S     stop after S seconds\n"
         "  without a run length the client runs until SIGINT or SIGTERM\n";
}

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
    } else if (a == "--frames") {
      if (!value(v)) return "--frames needs a number";
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      if (end == v.c_str() || *end != '\0' || n < 0) return "--frames needs a number of 0 or more: " + v;
      out.frames = n;
    } else if (a == "--seconds") {
      if (!value(v)) return "--seconds needs a number";
      char* end = nullptr;
      double s = std::strtod(v.c_str(), &end);
      if (end == v.c_str() || *end != '\0' || !(s >= 0)) return "--seconds needs a number of 0 or more: " + v;
      out.seconds = s;
    } else {
      return "unknown option: " + a;
    }
  }
  if (out.packagedFolder.empty()) {
    if (const char* e = std::getenv("VARNHOLD_PACKAGED")) out.packagedFolder = e;
  }
  if (out.writableFolder.empty()) {
    if (const char* e = std::getenv("VARNHOLD_WRITABLE")) out.writableFolder = e;
  }
  return std::nullopt;
}

}  // namespace app
