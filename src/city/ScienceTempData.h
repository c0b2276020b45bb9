// The record the research windows hand to each other: the technology's row, whether the player
// has a level of it yet, that level, and its place and lines in its category's tree.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class ScienceClientData;

class ScienceTempData {
 public:
  // A new record with the same values; it shares this record's list of line targets.
  std::shared_ptr<ScienceTempData> Clone() const { return std::make_shared<ScienceTempData>(*this); }

  // The row the window is about: the player's current level, the level-1 row when the
  // technology is not researched yet, or (in the upgrade window) the level to research.
  std::shared_ptr<ScienceClientData> scienceClientData;
  bool isEmptyScience = true;       // the player has no level of it yet
  int scienceLevel = 0;             // the player's level of it
  std::pair<int, int> posKV{0, 0};  // its place in the tree: (row, column)
  // The places its lines lead to, (row, column) each.
  std::shared_ptr<std::vector<std::pair<int, int>>> posNextList =
      std::make_shared<std::vector<std::pair<int, int>>>();
};
