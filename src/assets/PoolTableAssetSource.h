// The tables' assets as the client ships them: text assets in the asset bundles, read through
// the bundle pool by their path ("Table/<asset>.xml"); each table's bundle is released once its
// text has been read.
#pragma once

#include "data/TableAssetSource.h"

class PoolTableAssetSource : public TableAssetSource {
 public:
  std::optional<std::string> LoadText(const std::string& path) override;
};
