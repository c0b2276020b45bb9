/*
 * Builds the city quest page as a flat column of rows cloned from hidden templates. Init takes the
 * lists from the quest filters, then OnRefresh turns them into rows through AddRows and AddRow,
 * refilling the previous rows before cloning. Both run on enabling and on each quest change, in
 * that order. The transforms, row records and heights are parallel lists, so position i means the
 * same row in each and is also its sibling index.
 */
#include "quest/ViewMissionManorPanel.h"

#include <algorithm>
#include <utility>

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/QuestTables.h"
#include "platform/widgets/UIGridExtend.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "quest/ActivityWidgets.h"
#include "quest/CMissionManage.h"
#include "quest/MissionFiltration.h"
#include "quest/QuestDataExtent.h"
#include "ui/TsTools.h"

namespace {

using QuestList = std::vector<std::shared_ptr<QuestClientData>>;

// Equal orders fall back to the id, so distinct quests with the same order still have a fixed
// sequence.
bool ByOrder(const std::shared_ptr<QuestClientData>& a, const std::shared_ptr<QuestClientData>& b) {
  return a->order != b->order ? a->order < b->order : a->id < b->id;
}

// Makes `to` the rows of `from` but `drop`'s quest, leaving the entries that already agree alone.
void AssignWithout(QuestList& to, const QuestList& from, const QuestClientData* drop) {
  // Counts the slots of `to` filled so far. With ids 4, 7, 9 in both lists and 7 dropped, 4 stays,
  // slot 1 becomes 9 and the resize cuts the list to two.
  std::size_t kept = 0;
  for (const auto& quest : from) {
    if (drop && quest->id == drop->id) continue;
    if (kept < to.size()) {
      if (to[kept] != quest) to[kept] = quest;
    } else {
      to.push_back(quest);
    }
    ++kept;
  }
  to.resize(kept);
}

// One category's section of the page: its first quests by order, as positions in the list.
struct Section {
  int category;
  // Positions in the list sorted by order that AddRows walks, which may differ from those in
  // questClientDataList.
  std::array<std::size_t, ViewMissionManorPanel::maxCount> quests{};
  std::size_t count = 0;
};

// Listed in the enum's numeric order and in step with kTemplatePaths: Awake stores by position
// here, while AddRow reads m_templateSelect by the enum value.
constexpr MissionCellType kCellTypeOrder[] = {MissionCellType::Recommend, MissionCellType::CompleteTitle,
                                              MissionCellType::CompleteItem, MissionCellType::NewTitle,
                                              MissionCellType::NewItem};
constexpr const char* kTemplatePaths[] = {"ItemParent/Recommend", "ItemParent/CompleteTitle",
                                          "ItemParent/CompleteItem", "ItemParent/NewTitle",
                                          "ItemParent/NewItem"};

}  // namespace

engine::Ref<engine::Transform>& ViewMissionManorPanel::Template(MissionCellType type) {
  switch (type) {
    case MissionCellType::Recommend: return m_RecommendItem;
    case MissionCellType::CompleteTitle: return m_CompleteTitle;
    case MissionCellType::CompleteItem: return m_CompleteItem;
    case MissionCellType::NewTitle: return m_NewTitle;
    case MissionCellType::NewItem: break;
  }
  return m_NewItem;
}

void ViewMissionManorPanel::Awake() {
  m_grid = TsTools::FindChildCom<widgets::UIGridExtend>(&transform(), "ScrollView/Grid");
  m_scrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(&transform(), "ScrollBar");
  for (std::size_t type = 0; type < std::size(kCellTypeOrder); ++type) {
    auto& found = Template(kCellTypeOrder[type]);
    found = transform().Find(kTemplatePaths[type]);
    if (!found) continue;
    // The template itself stays hidden; AddRow activates each copy it makes.
    found->gameObject().SetActive(false);
    const auto sprite = found->gameObject().GetComponent<widgets::UISprite>();
    CellHeightDic[kCellTypeOrder[type]] = sprite ? sprite->height() : 0;
    const auto select = found->Find("Select");
    // Remembered so that a refilled row can get back the highlight a fresh copy would have.
    m_templateSelect[type] = select && select->gameObject().activeSelf();
  }
}

void ViewMissionManorPanel::OnEnable() {
  Init();
  OnRefresh();
  // Only opening the page scrolls it back; MissionChange leaves the scroll value alone.
  if (m_scrollBar) m_scrollBar->SetValue(0);
  m_missionToken = CMissionManage::ReceiveMissionCallBack().Add(this, &ViewMissionManorPanel::MissionChange);
}

void ViewMissionManorPanel::OnDisable() {
  DestroyRows();
  CMissionManage::ReceiveMissionCallBack().Remove(m_missionToken);
  m_missionToken = {};
}

void ViewMissionManorPanel::DestroyRows() {
  // Transforms and row records go together, because OnRefresh pairs them by position. The next
  // opening finds no spares and clones every row.
  GlobalData::DestroyItemList(m_cacheTrList);
  m_rows.clear();
}

void ViewMissionManorPanel::MissionChange() {
  Init();
  OnRefresh();
}

void ViewMissionManorPanel::Init() {
  const auto& listed = MissionFiltration::GetData();
  // The recommended quest has its own row: it leaves the rest (wherever it stands there).
  recommendData = MissionFiltration::HighestPriorityQuestData();
  // Without a recommended quest the pointer is null and nothing is dropped.
  AssignWithout(questClientDataList, listed, recommendData.get());
  const auto& complete = MissionFiltration::CompleteQuestDataList();
  // Sorting pointers to the entries leaves the filter's own list in its order and copies no shared
  // pointers.
  std::vector<const std::shared_ptr<QuestClientData>*> byOrder;
  byOrder.reserve(complete.size());
  for (const auto& quest : complete) byOrder.push_back(&quest);
  std::sort(byOrder.begin(), byOrder.end(), [](const auto* a, const auto* b) { return ByOrder(*a, *b); });
  completeIDList.resize(byOrder.size());
  for (std::size_t i = 0; i < byOrder.size(); ++i)
    if (completeIDList[i] != *byOrder[i]) completeIDList[i] = *byOrder[i];
}

engine::Transform* ViewMissionManorPanel::AddRow(MissionCellType type,
                                                 std::shared_ptr<QuestClientData> quest) {
  const auto kind = static_cast<std::size_t>(type);
  // The new row's place in the column is the number of rows already placed.
  const int index = static_cast<int>(m_cacheTrList.size());
  engine::Ref<engine::Transform> copy;
  engine::Transform* tr = nullptr;
  if (m_spareNext[kind] < m_spare[kind].size()) {
    // A row of the last refresh: it shows what a fresh copy of its template would.
    const std::size_t last = m_spare[kind][m_spareNext[kind]++];
    copy = std::move(m_lastTrList[last]);
    // Nulling the entry marks the row as taken, so the cleanup in OnRefresh does not destroy it.
    tr = std::exchange(m_lastTransforms[last], nullptr);
    if (tr->GetSiblingIndex() != index) tr->SetSiblingIndex(index);
    m_rows.push_back(std::move(m_lastRows[last]));
    if (auto* cell = m_rows.back().cell.Get()) {
      // The row may still be highlighted for its previous quest, so the highlight is reset before
      // the new quest goes in.
      if (auto* select = cell->m_select.Get()) select->SetActive(m_templateSelect[kind]);
      cell->Show(std::move(quest));
    }
  } else {
    const auto& row = Template(type);
    if (!row || !m_grid) return nullptr;
    copy = GlobalData::CloneItem(&m_grid->transform(), row.Get());
    tr = copy.Get();
    // Each failure returns before anything is appended, which keeps the parallel lists the same
    // length.
    if (!tr) return nullptr;
    if (tr->GetSiblingIndex() != index) tr->SetSiblingIndex(index);
    auto cell = tr->gameObject().GetComponent<ViewMissionManorItem>();
    // The quest goes in before the copy is activated, since the cell's Refresh writes nothing
    // without one.
    if (cell) cell->Init(std::move(quest));
    m_rows.push_back({type, std::move(cell)});
    tr->gameObject().SetActive(true);
  }
  m_cacheTrList.push_back(std::move(copy));
  // One height per placed row, in row order, for SetSpecialHeight.
  specialHightList.push_back(static_cast<float>(CellHeightDic[type]));
  return tr;
}

void ViewMissionManorPanel::AddTitle(const QuestClientData& first) {
  const auto title = AddRow(MissionCellType::NewTitle, nullptr);
  if (!title) return;
  auto& row = m_rows.back();
  const int language = static_cast<int>(LanguageString::languageType());
  // A refilled title brings its old record along, so the label is rewritten only when the category
  // or the language differs.
  if (row.titled && row.category == first.category && row.language == language) return;
  activitywidgets::SetLabel(title, "TitleLabel", QuestDataExtent::MissionTitle(first));
  row.titled = true;
  row.category = first.category;
  row.language = language;
}

void ViewMissionManorPanel::OnRefresh() {
  // The last refresh's rows become spares of their kind, to be refilled in their order.
  m_lastTrList.swap(m_cacheTrList);
  m_lastRows.swap(m_rows);
  m_cacheTrList.clear();
  m_rows.clear();
  for (auto& spare : m_spare) spare.clear();
  m_spareNext.fill(0);
  // The rows stay alive until the spares not refilled are destroyed below.
  m_lastTransforms.clear();
  // Sorts the old positions by kind. Old rows Recommend, CompleteTitle, CompleteItem, CompleteItem
  // give CompleteItem the spares 2 and 3, which AddRow hands out in that order. A row whose object
  // is gone is not offered.
  for (std::size_t i = 0; i < m_lastRows.size(); ++i) {
    m_lastTransforms.push_back(m_lastTrList[i].Get());
    if (m_lastTransforms.back()) m_spare[static_cast<std::size_t>(m_lastRows[i].type)].push_back(i);
  }
  specialHightList.clear();
  // Completed quests alone do not count here: with no recommended and no other quest, all old rows
  // are destroyed and none is added.
  const bool shown = !questClientDataList.empty() || recommendData;
  if (shown) AddRows();
  // The spares not refilled go.
  for (std::size_t i = 0; i < m_lastTrList.size(); ++i)
    if (m_lastTransforms[i] && m_lastTrList[i])
      engine::Object::Destroy(engine::Ref<engine::Object>(&m_lastTransforms[i]->gameObject()));
  m_lastTrList.clear();
  m_lastTransforms.clear();
  m_lastRows.clear();
  if (!shown || !m_grid) return;
  // The heights must reach the grid before it lays the rows out.
  m_grid->SetSpecialHeight(specialHightList);
  m_grid->Reposition();
}

void ViewMissionManorPanel::AddRows() {
  if (recommendData) {
    AddRow(MissionCellType::Recommend, recommendData);
    // Every refresh with a recommended quest selects it again. Old rows not yet refilled may hear
    // this too, but AddRow resets their highlight when it reuses them.
    ViewMissionManorItem::SelectChange().Invoke(recommendData->id);
  }
  if (!completeIDList.empty()) {
    AddRow(MissionCellType::CompleteTitle, nullptr);
    for (std::size_t i = 0; i < completeIDList.size() && i < maxCount; ++i)
      AddRow(MissionCellType::CompleteItem, completeIDList[i]);
  }
  // The rest by category, the categories in the order they first occur, each by order.
  std::vector<Section> sections;
  // Sections follow the unsorted list, while their quests come from the sorted one. Categories 3,
  // 1, 3 with orders 9, 4, 2 give section 3 first, showing orders 2 and 9, then section 1 with
  // order 4.
  for (const auto& quest : questClientDataList)
    if (std::none_of(sections.begin(), sections.end(),
                     [&](const Section& section) { return section.category == quest->category; }))
      sections.push_back({quest->category});
  const QuestList* rest = &questClientDataList;
  // Declared outside the branch because `rest` may point to it until the end of the method.
  QuestList sorted;
  if (!std::is_sorted(rest->begin(), rest->end(), ByOrder)) {
    sorted = questClientDataList;
    std::sort(sorted.begin(), sorted.end(), ByOrder);
    rest = &sorted;
  }
  // Counts sections that have reached maxCount, so the walk can stop early. With seven quests in
  // one category and five in another, two of the seven are left out and the walk ends once both
  // hold five.
  std::size_t full = 0;
  for (std::size_t i = 0; i < rest->size() && full < sections.size(); ++i) {
    const auto section = std::find_if(sections.begin(), sections.end(),
                                      [&](const Section& s) { return s.category == (*rest)[i]->category; });
    if (section->count == maxCount) continue;
    section->quests[section->count++] = i;
    if (section->count == maxCount) ++full;
  }
  for (const auto& section : sections) {
    // Position 0 exists: each section comes from a quest in this same list, and the walk stops
    // early only when all sections are full.
    AddTitle(*(*rest)[section.quests[0]]);
    for (std::size_t i = 0; i < section.count; ++i)
      AddRow(MissionCellType::NewItem, (*rest)[section.quests[i]]);
  }
}
