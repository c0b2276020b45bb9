// The reward rows of the solo and ranking windows: rows cloned from the window's templates into
// a grid of per-row heights, with the special row of gold and worth and the item group of item
// cells, destroyed and rebuilt on every build.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "quest/ActivityRules.h"

namespace widgets {
class UIGridExtend;
}

class ActivityAwardRows {
 public:
  static constexpr float kRowHeight = 55.0f;
  static constexpr float kItemLineHeight = 100.0f;

  // The templates below "AwardClone" ("Item", "SpecialItem", "GridParent" and the heading row
  // named headingName) and the grid at gridPath; the templates are hidden.
  void Find(engine::Transform& root, const std::string& headingName, const std::string& gridPath);
  // Destroys the rows of the previous build and forgets their heights.
  void Clear();
  // A heading row (score or title row) of height 55.
  engine::Ref<engine::Transform> AddHeading();
  // The special row of height 55.
  engine::Ref<engine::Transform> AddSpecial();
  // The item group: perLine cells to a line, ceil(n / perLine) x 100 high.
  void AddItems(const ActivityAward& award, int perLine);
  // Gives the grid the heights and lays the rows out now.
  void Apply();

  std::vector<engine::Ref<engine::Transform>> m_rows;
  std::vector<float> m_heights;

 private:
  engine::Ref<engine::Transform> AddRow(const engine::Ref<engine::Transform>& rowTemplate, float height);

  engine::Ref<widgets::UIGridExtend> m_grid;
  engine::Ref<engine::Transform> m_heading, m_item, m_special, m_gridParent;
};
