// The table loader's asset source over the bundles: "Table/<name>.xml" is loaded as the text
// asset <name> of the table pool (with the pool's default in place of a missing table), and the
// table's bundle is released once its text has been read.
#pragma once

#include "data/TableAssetSource.h"

class BundleTableAssetSource : public TableAssetSource {
 public:
  // The text of the table, or nothing when neither it nor the pool's default is in the bundles,
  // or when the path is not a table's ("Table/" + name + ".xml").
  std::optional<std::string> LoadText(const std::string& path) override;
};
