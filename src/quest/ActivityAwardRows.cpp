/*
 * Clones hidden template objects into a grid whose rows differ in height, giving a window its list
 * of rewards. Find has to run first, as it fills the template and grid references that the other
 * methods test. A build then goes Clear, the adding calls in display order, and Apply. The adding
 * calls fill two parallel lists, rows and heights, and nothing is laid out by the outer grid until
 * Apply passes the heights on.
 */
#include "quest/ActivityAwardRows.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIGridExtend.h"
#include "player/ItemTips.h"
#include "quest/ActivityWidgets.h"
#include "ui/TsTools.h"

namespace {

// An absent path gives an empty reference, and AddRow then adds no row for that template.
engine::Ref<engine::Transform> Hidden(engine::Transform& root, const std::string& path) {
  auto found = root.Find(path);
  if (found) found->gameObject().SetActive(false);
  return found;
}

}  // namespace

void ActivityAwardRows::Find(engine::Transform& root, const std::string& headingName,
                             const std::string& gridPath) {
  m_heading = Hidden(root, "AwardClone/" + headingName);
  m_item = Hidden(root, "AwardClone/Item");
  m_special = Hidden(root, "AwardClone/SpecialItem");
  m_gridParent = Hidden(root, "AwardClone/GridParent");
  m_grid = TsTools::FindChildCom<widgets::UIGridExtend>(&root, gridPath);
}

void ActivityAwardRows::Clear() {
  GlobalData::DestroyItemList(m_rows);
  m_heights.clear();
  if (m_grid) m_grid->ClearSpecialCellHeight();
}

engine::Ref<engine::Transform> ActivityAwardRows::AddRow(const engine::Ref<engine::Transform>& rowTemplate,
                                                         float height) {
  if (!m_grid || !rowTemplate) return {};
  auto row = GlobalData::CloneItem(&m_grid->transform(), rowTemplate.Get());
  if (!row) return {};
  // The template was hidden by Find and a clone can start out hidden like it, so it is switched on
  // here.
  row->gameObject().SetActive(true);
  // Row and height are pushed together after the last early return, so an index means the same row
  // in both lists.
  m_rows.push_back(row);
  m_heights.push_back(height);
  return row;
}

engine::Ref<engine::Transform> ActivityAwardRows::AddHeading() {
  return AddRow(m_heading, kRowHeight);
}

engine::Ref<engine::Transform> ActivityAwardRows::AddSpecial() {
  return AddRow(m_special, kRowHeight);
}

void ActivityAwardRows::AddItems(const ActivityAward& award, int perLine) {
  const auto count = static_cast<int>(award.awardClassList.size());
  // Integer division rounded up: 7 awards at 3 per line give (7 + 2) / 3 = 3 lines and a row 300
  // high, and no awards give a row of height 0. perLine must be above 0.
  const int lines = (count + perLine - 1) / perLine;
  auto group = AddRow(m_gridParent, static_cast<float>(lines) * kItemLineHeight);
  if (!group || !m_item) return;
  auto itemGrid = TsTools::FindChildCom<widgets::UIGrid>(group, "ItemGrid");
  if (!itemGrid) return;
  for (const AwardClass& entry : award.awardClassList) {
    auto cell = GlobalData::CloneItem(&itemGrid->transform(), m_item.Get());
    if (!cell) continue;
    cell->gameObject().SetActive(true);
    if (auto tips = cell->gameObject().GetComponent<ItemOnClick>()) tips->SetItemID(entry.itemID);
    activitywidgets::SetSprite(cell.Get(), "BG", StringUtils::Format("{0}_bg", entry.quality));
    activitywidgets::SetSprite(cell.Get(), "Board", std::to_string(entry.quality));
    activitywidgets::SetSprite(cell.Get(), "Icon", entry.icon);
    activitywidgets::SetLabel(cell.Get(), "IconCount", entry.iconNum);
  }
  // The cells are arranged once, after the last clone, inside their own row; the outer grid waits
  // for Apply.
  itemGrid->Reposition();
}

void ActivityAwardRows::Apply() {
  if (!m_grid) return;
  m_grid->SetSpecialHeight(m_heights);
  m_grid->Reposition();
}
