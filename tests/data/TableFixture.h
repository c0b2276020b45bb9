// Helpers of the table tests: table assets held in memory, and the sample content folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LoadTableData.h"
#include "data/TableAssetSource.h"
#include "tests/support/TestPaths.h"

namespace tabletest {

// Table assets by path; records every path asked for.
class MemoryTableSource : public TableAssetSource {
 public:
  std::optional<std::string> LoadText(const std::string& path) override {
    asked.push_back(path);
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }

  // Sets the rows of a table: the text goes inside a root element.
  void SetTable(const std::string& asset, const std::string& rows) {
    files["Table/" + asset + ".xml"] =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>" + rows + "</Root>";
  }

  std::map<std::string, std::string> files;
  std::vector<std::string> asked;
};

// Installs a memory source for the loader and returns it.
inline std::shared_ptr<MemoryTableSource> UseMemoryTables() {
  auto source = std::make_shared<MemoryTableSource>();
  LoadTableData::Instance().SetAssetSource(source);
  return source;
}

// The sample content folder of the source tree.
inline std::filesystem::path ContentFolder() {
  return testsupport::ContentDir();
}

// A memory source holding every sample table, for tests that replace a few of them.
inline std::shared_ptr<MemoryTableSource> UseSampleTablesInMemory() {
  auto source = UseMemoryTables();
  for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "Table")) {
    std::ifstream in(file.path(), std::ios::binary);
    source->files["Table/" + file.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return source;
}

// Loads every table from the sample content.
inline void LoadSampleTables() {
  LoadTableData::Instance().SetAssetSource(std::make_shared<FolderTableAssetSource>(ContentFolder()));
  LoadTableData::Instance().LoadAllTable();
}

}  // namespace tabletest
