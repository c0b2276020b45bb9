// The content packer: turns the files below content/ into bundle files and the main manifest.
//
// Each content file is one bundle, stored as its relative path lower-cased with ".data"
// appended below <packaged>/BundleAssets/, holding one asset named after the file name as
// written (assets are looked up ignoring case; scenes load by that name). The manifest bundle
// <packaged>/BundleAssets/BundleAssets lists every bundle with the dependencies that templates and scenes
// declare. A file is written only when its bytes change, so an unchanged content file leaves its bundle
// untouched.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/BundleFile.h"

namespace packer {

// A failed content file: reported as "<file>:<line>: error: <message>".
struct PackError {
  std::string file;  // relative to the content folder
  int line = 0;      // 0 when no line applies
  std::string message;
  // The report line, with the file's path below `root` (the content folder) when given.
  std::string Text(const std::string& root = {}) const;
};

// The kind a content file is packed as, from its extension.
engine::AssetKind KindOfPath(const std::string& relativePath);
// The bundle file name of a content file: lower-cased relative path + ".data".
std::string BundleNameOf(const std::string& relativePath);

class Packer {
 public:
  Packer(std::filesystem::path content, std::filesystem::path packaged);

  // Every packable file below the content folder, relative, with "/" separators, sorted.
  std::vector<std::string> ContentFiles() const;
  // Packs one content file into its bundle. Returns whether the bundle file was (re)written.
  std::optional<bool> PackAsset(const std::string& relativePath, std::vector<PackError>& errors) const;
  // Writes the manifest bundle from every content file. Returns whether it was (re)written.
  std::optional<bool> PackManifest(std::vector<PackError>& errors) const;
  // Packs every content file and the manifest; the names of the files written go to *written.
  bool PackAll(std::vector<PackError>& errors, std::vector<std::string>* written = nullptr) const;

  std::filesystem::path BundleFolder() const { return m_packaged / "BundleAssets"; }

 private:
  // The asset payload of a content file, checked for its kind; none after an error.
  std::optional<std::string> Payload(const std::string& relativePath, engine::AssetKind kind,
                                     std::vector<PackError>& errors) const;
  // The dependencies a template or scene declares, as bundle names.
  std::vector<std::string> Dependencies(const std::string& relativePath, const std::vector<std::string>& all,
                                        std::vector<PackError>& errors) const;
  std::optional<bool> WriteIfChanged(const std::filesystem::path& path, const std::string& bytes,
                                     const std::string& relativePath, std::vector<PackError>& errors) const;

  std::filesystem::path m_content;
  std::filesystem::path m_packaged;
};

}  // namespace packer
