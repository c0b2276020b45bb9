#include "quest/ViewMissionManorPanel.h"

#include <algorithm>

#include "core/GlobalData.h"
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
constexpr MissionCellType kCellTypes[] = {MissionCellType::Recommend, MissionCellType::CompleteTitle,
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
  for (std::size_t i = 0; i < std::size(kCellTypes); ++i) {
    auto& found = Template(kCellTypes[i]);
    found = transform().Find(kTemplatePaths[i]);
    if (!found) continue;
    found->gameObject().SetActive(false);
    const auto sprite = found->gameObject().GetComponent<widgets::UISprite>();
    CellHeightDic[kCellTypes[i]] = sprite ? sprite->height() : 0;
  }
}

void ViewMissionManorPanel::OnEnable() {
  Init();
  OnRefresh();
  if (m_scrollBar) m_scrollBar->SetValue(0);
  m_missionToken = CMissionManage::ReceiveMissionCallBack().Add(this, &ViewMissionManorPanel::MissionChange);
}

void ViewMissionManorPanel::OnDisable() {
  GlobalData::DestroyItemList(m_cacheTrList);
  CMissionManage::ReceiveMissionCallBack().Remove(m_missionToken);
  m_missionToken = {};
}

void ViewMissionManorPanel::MissionChange() {
  Init();
  OnRefresh();
}

void ViewMissionManorPanel::Init() {
  questClientDataList = MissionFiltration::GetData();
  completeIDList = MissionFiltration::CompleteQuestDataList();
  MissionFiltration::SortBy(completeIDList, &QuestClientData::order);
  // The recommended quest has its own row: it leaves the rest (wherever it stands there).
  recommendData = MissionFiltration::HighestPriorityQuestData();
  if (recommendData)
    std::erase_if(questClientDataList, [&](const auto& quest) { return quest->id == recommendData->id; });
}

engine::Ref<engine::Transform> ViewMissionManorPanel::AddRow(MissionCellType type,
                                                             std::shared_ptr<QuestClientData> quest) {
  const auto& row = Template(type);
  if (!row || !m_grid) return {};
  auto copy = GlobalData::CloneItem(&m_grid->transform(), row.Get());
  if (!copy) return {};
  m_cacheTrList.push_back(copy);
  specialHightList.push_back(static_cast<float>(CellHeightDic[type]));
  if (auto cell = copy->gameObject().GetComponent<ViewMissionManorItem>()) cell->Init(std::move(quest));
  copy->gameObject().SetActive(true);
  return copy;
}

void ViewMissionManorPanel::OnRefresh() {
  GlobalData::DestroyItemList(m_cacheTrList);
  specialHightList.clear();
  if (questClientDataList.empty() && !recommendData) return;
  if (recommendData) {
    AddRow(MissionCellType::Recommend, recommendData);
    ViewMissionManorItem::SelectChange().Invoke(recommendData->id);
  }
  if (!completeIDList.empty()) {
    AddRow(MissionCellType::CompleteTitle, nullptr);
    for (std::size_t i = 0; i < completeIDList.size() && i < maxCount; ++i)
      AddRow(MissionCellType::CompleteItem, completeIDList[i]);
  }
  // The rest by category, the categories in the order they first occur.
  std::vector<std::vector<std::shared_ptr<QuestClientData>>> groups;
  for (const auto& quest : questClientDataList) {
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const auto& g) { return g.front()->category == quest->category; });
    if (group == groups.end()) {
      groups.push_back({quest});
    } else {
      group->push_back(quest);
    }
  }
  for (auto& group : groups) {
    MissionFiltration::SortBy(group, &QuestClientData::order);
    if (auto title = AddRow(MissionCellType::NewTitle, nullptr))
      activitywidgets::SetLabel(title.Get(), "TitleLabel", QuestDataExtent::MissionTitle(*group.front()));
    for (std::size_t i = 0; i < group.size() && i < maxCount; ++i) AddRow(MissionCellType::NewItem, group[i]);
  }
  if (!m_grid) return;
  m_grid->SetSpecialHeight(specialHightList);
  m_grid->Reposition();
}
