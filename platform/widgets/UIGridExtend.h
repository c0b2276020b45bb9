// A grid whose cells may differ in height: a window sets the height of some cell indexes and
// the grid stacks its children with those heights instead of one fixed cell height.
#pragma once

#include <map>
#include <vector>

#include "platform/widgets/UIGrid.h"

namespace widgets {

class UIGridExtend : public UIGrid {
 public:
  UIGridExtend() = default;
  UIGridExtend(const UIGridExtend&) = default;

  std::map<int, float> SpecialCellHeithtDic;  // heights set by the window, by cell index
  bool isUseHightSerialize = false;           // keep m_cellHeightList from the template
  std::vector<float> m_cellHeightList;        // the height of each child index

  void SetSpecialIndexHeight(int p_index, float p_height) { SpecialCellHeithtDic[p_index] = p_height; }
  // Heights of indexes 0 to n - 1; other indexes keep theirs.
  void SetSpecialHeight(const std::vector<float>& cellHeightList);
  void ClearSpecialCellHeight() { SpecialCellHeithtDic.clear(); }
  // The sum of the heights of the indexes below `index` (0 for 0 and beyond the list).
  float HeightAbove(int index) const override;

 protected:
  // Rebuilds the height list (unless kept from the template), then lays out with it.
  void ResetPosition(const std::vector<engine::Transform*>& list) override;
  float CellHeightAt(size_t index) const override;
};

}  // namespace widgets
