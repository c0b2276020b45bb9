// Where the loader reads table assets from: the table pool of the asset bundles, or a folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class TableAssetSource {
 public:
  virtual ~TableAssetSource() = default;
  // The text of the asset at the path inside the assets ("Table/<asset>.xml"), or nothing when
  // it is not there.
  virtual std::optional<std::string> LoadText(const std::string& path) = 0;
};

// Reads assets as files below a folder (the packaged content in source form).
class FolderTableAssetSource : public TableAssetSource {
 public:
  explicit FolderTableAssetSource(std::filesystem::path root) : m_root(std::move(root)) {}
  // Paths that are absolute or climb out of the folder are never read.
  std::optional<std::string> LoadText(const std::string& path) override;

  const std::filesystem::path& Root() const { return m_root; }

 private:
  std::filesystem::path m_root;  // the folder that holds "Table/"
};
