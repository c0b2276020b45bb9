// Rows of the campaign tables that the campaign tests make: a chapter of a kind.
#pragma once

#include <memory>
#include <string>

#include "data/CampaignTables.h"

namespace campaigntest {

// A chapter of that type (0 normal, 1 elite), its scene "Chapter_<id>" and its index its id.
inline std::shared_ptr<PveChapterClientData> Chapter(int id, int type) {
  auto row = std::make_shared<PveChapterClientData>();
  row->id = id;
  row->type = type;
  row->mapName = "Chapter_" + std::to_string(id);
  row->index = id;
  return row;
}

}  // namespace campaigntest
