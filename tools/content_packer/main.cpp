// content_packer: builds the bundle files and the main manifest from the content folder.
//
//   content_packer --content DIR --out PACKAGED             every file and the manifest
//   content_packer --content DIR --out PACKAGED --asset REL one file's bundle
//   content_packer --content DIR --out PACKAGED --manifest  the manifest only
//   content_packer --content DIR --out PACKAGED --release DIR
//                                    the resource release of the packed folder, below DIR
//
// Errors are printed as "<file>:<line>: error: <message>" and the exit code is 1.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Packer.h"
#include "Release.h"

namespace {

int Usage() {
  std::fputs(
      "usage: content_packer --content DIR --out PACKAGED [--asset RELATIVE-PATH | --manifest | --release "
      "DIR] "
      "[--verbose]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content, out, asset, release;
  bool manifestOnly = false, verbose = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    if (arg == "--content") {
      if (!value(content)) return Usage();
    } else if (arg == "--out") {
      if (!value(out)) return Usage();
    } else if (arg == "--asset") {
      if (!value(asset)) return Usage();
    } else if (arg == "--release") {
      if (!value(release)) return Usage();
    } else if (arg == "--manifest") {
      manifestOnly = true;
    } else if (arg == "--verbose") {
      verbose = true;
    } else {
      return Usage();
    }
  }
  if (content.empty() || out.empty() || (manifestOnly && !asset.empty()) ||
      (!release.empty() && (manifestOnly || !asset.empty())))
    return Usage();

  packer::Packer packer(content, out);
  if (!release.empty()) return packer::WriteRelease(packer.BundleFolder(), release) ? 0 : 1;
  std::vector<packer::PackError> errors;
  std::vector<std::string> written;
  bool ok = true;
  if (!asset.empty()) {
    auto wrote = packer.PackAsset(asset, errors);
    ok = wrote.has_value();
    if (wrote && *wrote) written.push_back(packer::BundleNameOf(asset));
  } else if (manifestOnly) {
    auto wrote = packer.PackManifest(errors);
    ok = wrote.has_value();
    if (wrote && *wrote) written.push_back("BundleAssets");
  } else {
    ok = packer.PackAll(errors, &written);
  }
  for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.Text(content).c_str());

  if (verbose)
    for (const auto& name : written) std::printf("wrote %s\n", name.c_str());
  return ok ? 0 : 1;
}
