/*
 * Supplies per-index cell heights to the UIGrid layout: ResetPosition fills m_cellHeightList
 * first, then the base layout reads it through CellHeightAt and HeightAbove.
 */
#include "platform/widgets/UIGridExtend.h"

namespace widgets {

void UIGridExtend::SetSpecialHeight(const std::vector<float>& cellHeightList) {
  for (size_t i = 0; i < cellHeightList.size(); ++i)
    SpecialCellHeithtDic[static_cast<int>(i)] = cellHeightList[i];
}

float UIGridExtend::HeightAbove(int index) const {
  if (index <= 0 || index >= static_cast<int>(m_cellHeightList.size())) return 0.0f;
  float sum = 0.0f;
  // Heights 100, 50, 80 give 150 for index 2.
  for (int i = 0; i < index; ++i) sum += m_cellHeightList[static_cast<size_t>(i)];
  return sum;
}

float UIGridExtend::CellHeightAt(size_t index) const {
  // A template list shorter than the children gives the later ones the plain cell height.
  return index < m_cellHeightList.size() ? m_cellHeightList[index] : cellHeight;
}

void UIGridExtend::ResetPosition(const std::vector<engine::Transform*>& list) {
  // When the flag is set the list stays as it is, and heights in SpecialCellHeithtDic have no
  // effect on the layout.
  if (!isUseHightSerialize) {
    m_cellHeightList.clear();
    for (int i = 0; i < transform().childCount(); ++i) {
      auto found = SpecialCellHeithtDic.find(i);
      m_cellHeightList.push_back(found != SpecialCellHeithtDic.end() ? found->second : cellHeight);
    }
  }
  UIGrid::ResetPosition(list);
}

}  // namespace widgets
