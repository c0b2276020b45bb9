/*
 * Draws one research category as a tree of tiles and remembers the scroll position. The category
 * is put in per-client state first, then the window is shown; on enabling, Init turns the research
 * table into records, one per group at most, and RefreshUI clones row objects and tiles from them.
 * That state outlives a single showing, so the detail window can bring the tree back through a
 * callback without arguments. Disabling destroys the row objects, and closing saves the scroll
 * position and leads back to the college.
 */
#include "city/ViewScienceBase.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <string>

#include "city/CScienceManage.h"
#include "city/ScienceItemBase.h"
#include "city/ViewCollege.h"
#include "city/ViewScienceInfo.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// The values behind the static accessors below. They live outside the window object, so they can
// be set before a window exists and read after it has closed.
struct ScienceCategoryState {
  engine::Ref<widgets::UIProgressBar> scrollBar;
  std::shared_ptr<ScienceTypeClientData> category;
  int lastScienceType = 0;
  float scrollBarValue = 0;
  engine::Ref<ViewScienceCategoryPanel> instance;
};

ScienceCategoryState& State() {
  return ClientState<ScienceCategoryState>();
}

constexpr float kRemoveTime = 5.0f;

// A "row|column" text as a place; none when it has fewer than two parts.
std::optional<std::pair<int, int>> PlaceOf(std::string_view text, std::string_view column) {
  // Parts after the second are ignored: "3|4|9" gives (3, 4), while "3" gives none.
  const auto parts = SplitListText(text, '|');
  if (parts.size() < 2) return std::nullopt;
  return std::pair{ListPieceInt(parts[0], column), ListPieceInt(parts[1], column)};
}

}  // namespace

engine::Ref<widgets::UIProgressBar>& ViewScienceBase::m_ScrollBar() {
  return State().scrollBar;
}
std::shared_ptr<ScienceTypeClientData>& ViewScienceBase::m_scienceTypeData() {
  return State().category;
}
int& ViewScienceBase::m_lastScienceType() {
  return State().lastScienceType;
}
float& ViewScienceBase::scrollBarValue() {
  return State().scrollBarValue;
}

// The column limits protect posArr, which RefreshUI indexes with column - 1: columns 1 to 7 give 0
// to 6, and a column of 0 would wrap to a huge index. Rows have no upper limit.
bool ViewScienceBase::InGrid(const std::pair<int, int>& place) {
  return place.first >= 1 && place.second >= 1 && place.second <= kColumns;
}

void ViewScienceBase::ShowScienceCategoryPanel(std::shared_ptr<ScienceTypeClientData> scienceTypeData) {
  // Stored before the window is shown, because OnEnable builds the tree from this slot. The
  // qualified call below picks the derived class's version without parameters, not this function
  // again.
  m_scienceTypeData() = std::move(scienceTypeData);
  ViewScienceCategoryPanel::ShowScienceCategoryPanel();
}

void ViewScienceBase::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewScienceCategoryPanel, kRemoveTime);
}

void ViewScienceBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_titleLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/TitleLabel");
  m_gridTr = tr->Find("Middle/ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(tr, "Middle/ScrollView/Grid");
  m_scienceParent =
      m_gridTr && m_gridTr->childCount() > 0 ? m_gridTr->GetChild(0) : engine::Ref<engine::Transform>();
  m_scienceCopy = tr->Find("Middle/ScienceItem");
  m_ScrollBar() = TsTools::FindChildCom<widgets::UIProgressBar>(tr, "Middle/ScrollBar");
}

void ViewScienceBase::OnEnable() {
  Init(m_scienceTypeData());
  RefreshUI();
  const auto& category = m_scienceTypeData();
  // Set after the tiles exist. The saved position is used only for the category last closed:
  // leaving type 3 at 0.4 restores 0.4 for type 3, while type 2 starts at 0.
  if (m_ScrollBar())
    m_ScrollBar()->SetValue(category && m_lastScienceType() == category->type ? scrollBarValue() : 0.0f);
}

void ViewScienceBase::OnDisable() {
  GlobalData::DestroyItemList(m_itemList);
}

void ViewScienceBase::Init(std::shared_ptr<ScienceTypeClientData> category) {
  m_scienceTypeData() = std::move(category);
  m_scienceTempDataList.clear();
  const auto& type = m_scienceTypeData();
  if (!type) return;
  std::set<int> seen;
  for (const auto& row : TableTool<ScienceClientData>::GetTableData(TableType::ScienceClient)) {
    // A group counts once, through its first row in this category. It is marked as seen before its
    // place is checked, so a later row of the group does not stand in for a first row left out
    // below.
    if (row->type_science != type->type || !seen.insert(row->group_id).second) continue;
    auto record = std::make_shared<ScienceTempData>();
    CScienceCell* cell = CScienceManage::GetScienceWityGroupID(row->group_id);
    // A cell above level 0 supplies its own current row and level; otherwise the first table row
    // stands for the technology. The place and the lines come from that first row in both cases.
    if (cell && cell->GetScienceData() && cell->Level() > 0) {
      record->scienceClientData = cell->GetScienceData();
      record->isEmptyScience = false;
      record->scienceLevel = cell->Level();
    } else {
      record->scienceClientData = row;
    }
    if (!row->pos.empty())
      if (const auto place = PlaceOf(row->pos, "pos")) record->posKV = *place;
    // A technology whose place lies outside the grid has no tile to stand on: it is left out.
    if (!InGrid(record->posKV)) {
      engine::Debug::LogWarning(fmt::format(
          "ViewScienceBase: research row {} has place \"{}\" outside the tree's grid (rows from 1, "
          "columns 1 to {}); it is left out",
          row->id, row->pos, kColumns));
      continue;
    }
    if (!row->pos_next.empty()) {
      // "2|3,2|5" gives lines to (2, 3) and (2, 5). A piece with fewer than two parts is skipped
      // without a warning.
      for (const std::string_view piece : SplitListText(row->pos_next, ',')) {
        const auto place = PlaceOf(piece, "pos_next");
        if (!place) continue;
        if (!InGrid(*place)) {
          engine::Debug::LogWarning(fmt::format(
              "ViewScienceBase: research row {} has a line to \"{}\" outside the tree's grid; it is left out",
              row->id, piece));
          continue;
        }
        record->posNextList->push_back(*place);
      }
    }
    m_scienceTempDataList.push_back(std::move(record));
  }
}

void ViewScienceBase::RefreshUI() {
  if (const auto& category = m_scienceTypeData(); category && m_titleLabel)
    m_titleLabel->SetText(LanguageString::GetLang(category->name));
  if (!m_scienceParent || !m_scienceCopy || !m_gridTr) return;
  int currentRow = -1;
  engine::Ref<engine::Transform> container;
  for (const auto& record : m_scienceTempDataList) {
    const auto [row, column] = record->posKV;
    // A new row object starts when the row number differs from the previous record's, so records
    // of one row must follow each other: rows 1, 1, 2 make two objects, while 1, 2, 1 would make
    // three. After a failed clone the container is null and the next record tries again.
    if (row != currentRow || !container) {
      currentRow = row;
      container = GlobalData::CloneItem(m_gridTr.Get(), m_scienceParent.Get());
      if (!container) continue;
      container->gameObject().SetName(std::to_string(row));
      m_itemList.push_back(container);
      container->gameObject().SetActive(true);
    }
    auto tile = GlobalData::CloneItem(container.Get(), m_scienceCopy.Get());
    if (!tile) continue;
    tile->gameObject().SetName(std::to_string(column));
    tile->SetLocalPosition(posArr[static_cast<size_t>(column - 1)]);
    if (auto item = tile->gameObject().GetComponent<ScienceItemBase>()) item->Init(record);
    tile->gameObject().SetActive(true);
  }
  if (m_grid) m_grid->Reposition();
}

void ViewScienceBase::Close() {
  PopupPanel::Close();
  if (m_ScrollBar()) scrollBarValue() = m_ScrollBar()->value();
  if (const auto& category = m_scienceTypeData()) m_lastScienceType() = category->type;
  ViewCollege::ShowViewCollege();
}

// ---- the category window ---------------------------------------------------------------------

engine::Ref<ViewScienceCategoryPanel>& ViewScienceCategoryPanel::Instance() {
  return State().instance;
}

void ViewScienceCategoryPanel::Awake() {
  ViewScienceBase::Awake();
  Instance() = engine::Ref<ViewScienceCategoryPanel>(this);
}

void ViewScienceCategoryPanel::OnDestroy() {
  // Cleared only while it still points to this window, so that destroying an older one does not
  // wipe the entry of a newer one.
  if (Instance().Get() == this) Instance() = {};
}

void ViewScienceCategoryPanel::ShowScienceInfoPanel(std::shared_ptr<ScienceTempData> p_scienceTempData) {
  ViewScienceInfo::ShowScienceInfo(std::move(p_scienceTempData),
                                   &ViewScienceCategoryPanel::ShowScienceCategoryPanel);
  if (m_ScrollBar()) scrollBarValue() = m_ScrollBar()->value();
}

void ViewScienceCategoryPanel::ShowScienceCategoryPanel() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewScienceCategoryPanel>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceCategoryPanel,
                                                  ui ? ui->CenterAnchor() : nullptr, kRemoveTime);
}
