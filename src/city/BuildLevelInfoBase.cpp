/*
 * Runs the level tables of the building windows, one panel class for each group of building types.
 * OpenBuildInfoPanel picks the class, and ShowKind puts the building's parameters and close
 * callback into state shared by the panels before showing one. When the panel is enabled it loads
 * the table rows, clones a line for each into the grid, then fills the labels; disabling destroys
 * the clones. The base does the loading, cloning and common texts, while each kind's RefreshItem
 * decides how the columns read. The data lists must be built before the lines, because the two are
 * paired by index.
 */
#include "city/BuildLevelInfoBase.h"

#include <algorithm>
#include <cstdint>

#include "city/BuildingDataExtend.h"
#include "city/CObjectType.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/InvariantNumber.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIGridExtend.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// One slot shared by the panel kinds: opening another panel replaces both the parameters and the
// callback of the one before.
struct LevelInfoState {
  std::optional<BuildTempData> data;
  BuildLevelInfoBase::OnCloseAction onClose;
};

using M = UIMANAGE_MUTEX;

// The labels of the children of `parent` from child `firstChild` on, in child order; children
// without a label are left out, and so are the first `skip` that have one.
std::vector<engine::Ref<widgets::UILabel>> ChildLabels(const engine::Transform* parent, int skip = 0,
                                                       int firstChild = 0) {
  std::vector<engine::Ref<widgets::UILabel>> labels;
  if (!parent) return labels;
  for (int i = firstChild; i < parent->childCount(); ++i) {
    auto label = parent->GetChild(i)->gameObject().GetComponent<widgets::UILabel>();
    if (!label) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    labels.push_back(label);
  }
  return labels;
}

// A missing child gives an empty handle, which SetActive below passes over, so a line template may
// lack any of its backgrounds.
engine::Ref<engine::GameObject> ChildObject(const engine::Transform& parent, std::string_view name) {
  auto child = parent.Find(name);
  return child ? engine::Ref<engine::GameObject>(&child->gameObject()) : engine::Ref<engine::GameObject>();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

// The second "|" part of a column, or nothing when it has none.
std::optional<std::string> SecondPart(const std::string& column) {
  if (column.empty()) return std::nullopt;
  const auto parts = SplitListText(column, '|');
  if (parts.size() < 2) return std::nullopt;
  return std::string(parts[1]);
}

// The parse's outcome is not checked here, so the number starts at 0 rather than undefined.
int64_t AsInteger(const std::string& value) {
  int64_t number = 0;
  ParseInvariantLong(value, number);
  return number;
}

// Divides as a double to keep the fraction: 1250 becomes 12.5 before the percent sign is added.
std::string Hundredths(const std::string& value) {
  return StringUtils::Format("{0}%", static_cast<double>(AsInteger(value)) / 100.0);
}

}  // namespace

std::optional<BuildTempData>& BuildLevelInfoBase::m_buildTempData() {
  return ClientState<LevelInfoState>().data;
}

BuildLevelInfoBase::OnCloseAction& BuildLevelInfoBase::onCloseCallBack() {
  return ClientState<LevelInfoState>().onClose;
}

// Chooses the panel by the type given in the parameters, not by one worked out from the building
// id. A type without a case opens nothing, and its callback is dropped without being called.
void BuildLevelInfoBase::OpenBuildInfoPanel(const std::optional<BuildTempData>& p_buildTempData,
                                            OnCloseAction p_callBack) {
  if (!p_buildTempData) {
    engine::Debug::LogError("BuildLevelInfoBase.OpenBuildInfoPanel: no building parameters");
    return;
  }
  const BuildTempData& data = *p_buildTempData;
  switch (data.m_cObjectType) {
    case CObjectType_Citadel:
      BuildingLevelHeadquarterInfo::ShowBuildingLevelHeadquarterInfo(data, std::move(p_callBack));
      break;
    case CObjectType_CityWall:
      BuildingLevelCityWall::ShowBuildingLevelCityWall(data, std::move(p_callBack));
      break;
    case CObjectType_Cellar:
      BuildingLevelCellarInfo::ShowBuildingLevelCellarInfo(data, std::move(p_callBack));
      break;
    case CObjectType_ObservationTower:
      BuildingLevelWatchTower::ShowBuildingLevelWatchTower(data, std::move(p_callBack));
      break;
    // These four types share one panel, and p_callBack is not handed on for them.
    case CObjectType_Barracks:
    case CObjectType_Hospital:
    case CObjectType_Embassy:
    case CObjectType_WarHall:
      BuildingLevelCampInfo::ShowInfo(data);  // closing reopens nothing
      break;
    case CObjectType_LumberYard:
    case CObjectType_Quarry:
    case CObjectType_Vein:
    case CObjectType_Farm:
      BuildingLevelResourceInfo::ShowBuildingLevelResourceInfo(data, std::move(p_callBack));
      break;
    case CObjectType_Manor:
      BuildingLevelManorInfo::ShowBuildingLevelManorInfo(data, std::move(p_callBack));
      break;
    case CObjectType_College:
      BuildingLevelCollege::ShowBuildingLevelCollege(data, std::move(p_callBack));
      break;
    case CObjectType_ForgingPlant:
      BuildingLevelForging::ShowInfo(data);  // closing reopens nothing
      break;
    case CObjectType_Market: BuildingLevelMarket::ShowBuildingLevelMarket(data, std::move(p_callBack)); break;
    default: break;
  }
}

template <class T>
void BuildLevelInfoBase::ShowKind(UIMANAGE_MUTEX id, const BuildTempData& data, OnCloseAction callBack) {
  // Both values are stored before the panel is shown, since its OnEnable reads the parameters
  // through InitData. They stay stored even when there is no registry and nothing opens.
  m_buildTempData() = data;
  onCloseCallBack() = std::move(callBack);
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<T>(id, ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void BuildLevelInfoBase::HideKind(UIMANAGE_MUTEX id) {
  // Hiding this way does not touch the stored callback; Close is what runs it.
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(id, 5.0f);
}

void BuildLevelInfoBase::Close() {
  PopupPanel::Close();
  // The callback is taken out of the shared slot before it runs. It can therefore open another
  // panel and store a new callback without that one being wiped afterwards, and a second Close
  // does not run the old one again.
  if (auto callBack = std::exchange(onCloseCallBack(), nullptr)) callBack();
}

void BuildLevelInfoBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  GetUI();
}

// The parts under "ItemParent" are templates: InitItemUI clones them into the grid and leaves the
// originals in place. A part that is not found leaves an empty handle, which the later steps check
// for.
void BuildLevelInfoBase::GetUI() {
  m_typeLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Type");
  m_descript_Label = TsTools::FindChildCom<widgets::UILabel>(tr, "ScrollView/Grid/Descript/Lab_Descript");
  m_gridTr = tr->Find("ScrollView/Grid");
  if (m_gridTr) {
    m_gridTr->SetLocalPosition(glm::vec3(0.0f));
    m_grid = m_gridTr->gameObject().GetComponent<widgets::UIGridExtend>();
  }
  levelInfoItemTr = tr->Find("ItemParent/LevelInfoItem");
  m_ExtraLabel = tr->Find("ItemParent/ExtraLabel");
  m_ExtraAwardDesParent = tr->Find("ItemParent/ExtraAwardDesParent/ExtraAwardDesParent");
  extraInfoItemTr = tr->Find("ItemParent/ExtraInfoItem");
  // The first labelled child is left out, so funcDesList[0] is the second label and takes the
  // first key in RefreshUI.
  funcDesList = ChildLabels(tr->Find("ScrollView/Grid/FuncDesParent/FuncDesParent").Get(), 1);
}

// The order matters: InitData fills the lists, InitItemUI makes as many lines as they have
// entries, and RefreshUI writes into those lines. All three run on each enabling, so a reopened
// panel takes up the parameters stored last.
void BuildLevelInfoBase::OnEnable() {
  InitData();
  InitItemUI();
  RefreshUI();
}

// Undoes InitItemUI. The clones have to be destroyed here, because InitItemUI merely clears its
// lists of handles, and lines left in the grid would stand beside the new ones at the next
// opening.
void BuildLevelInfoBase::OnDisable() {
  for (auto* list : {&levelInfoItemList, &extraInfoItemList}) {
    for (auto row = list->rbegin(); row != list->rend(); ++row)
      if (row->itemTr) engine::Object::Destroy(engine::Ref<engine::Object>(&row->itemTr->gameObject()));
    list->clear();
  }
  for (const auto& clone : hideDestroyList)
    if (clone) engine::Object::Destroy(engine::Ref<engine::Object>(&clone->gameObject()));
  hideDestroyList.clear();
}

void BuildLevelInfoBase::InitData() {
  // Cleared before the parameters are checked, so that the early return leaves no rows of the
  // previous building; RefreshUI then finds no row and stops as well.
  m_buildData.reset();
  m_buildingDesData.reset();
  m_buildingDataList.clear();
  m_extraAwardList.clear();
  const auto& data = m_buildTempData();
  if (!data) {
    engine::Debug::LogError("BuildLevelInfoBase.InitData: no building parameters");
    return;
  }
  m_buildData = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, data->m_buildID);
  m_buildingDesData = TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData,
                                                                  BuildingId::DesIdOf(data->m_buildID));
  m_buildLevel = m_buildData ? m_buildData->level : 0;
  // Level 0 matches no line in CreateItem, where mark + 1 is at least 1, so an empty site has no
  // line marked as current.
  if (data->isEmptyBuild) m_buildLevel = 0;
  // Has to run before GetExtraAwardData, which walks the level list made here.
  GetBuildingData();
  GetExtraAwardData();
}

// Collects the table rows whose id carries the same type as the opened building, whatever their
// level.
void BuildLevelInfoBase::GetBuildingData() {
  m_buildingDataList.clear();
  const int kind = BuildingId::TypeOf(m_buildTempData()->m_buildID);
  for (auto& row : TableTool<BuildingData>::GetTableData(TableType::BuildingData))
    if (row && BuildingId::TypeOf(row->id) == kind) m_buildingDataList.push_back(std::move(row));
  // The position in this list is used as the level: CreateItem marks index + 1 as the current one.
  // The marking thus relies on the ids sorting in level order from level 1 without gaps.
  std::sort(m_buildingDataList.begin(), m_buildingDataList.end(),
            [](const auto& a, const auto& b) { return a->id < b->id; });
}

// Builds pairs of level and text. With a description text A and an extra B at level 5 alone, the
// list becomes (-1, A), (5, B).
void BuildLevelInfoBase::GetExtraAwardData() {
  if (!m_buildingDesData) return;
  m_extraAwardList.clear();
  // Without the description's text the list stays empty even if level rows have extras, and
  // InitItemUI then leaves out the whole extra section.
  if (m_buildingDesData->des_extra_reward.empty()) return;
  // The level -1 marks the heading text, which belongs to no level; RefreshExtarItem moves it into
  // a heading label and never shows the number.
  m_extraAwardList.emplace_back(-1, m_buildingDesData->des_extra_reward);
  // Starts at the second row, so an extra on the first level is not listed; levels with an empty
  // extra are left out too.
  for (size_t i = 1; i < m_buildingDataList.size(); ++i) {
    const auto& row = m_buildingDataList[i];
    std::string extra = BuildingDataExtend::GetExtra(row.get());
    if (!extra.empty()) m_extraAwardList.emplace_back(BuildingId::LevelOf(row->id), std::move(extra));
  }
}

// Clones one line into the grid. Without a template or grid the item comes back empty, and the
// callers still add it to their lists, so that line i keeps matching entry i; code that fills
// lines has to check itemTr first.
BuildLevelInfoBase::ItemClass BuildLevelInfoBase::CreateItem(
    const engine::Ref<engine::Transform>& itemTemplate, int stripe, int mark) {
  ItemClass item;
  if (!itemTemplate || !m_gridTr) return item;
  auto clone = engine::Object::Instantiate(engine::Ref<engine::GameObject>(&itemTemplate->gameObject()));
  GlobalData::AddChild(m_gridTr.Get(), &clone->transform(), false, -1);
  clone->SetActive(true);
  item.itemTr = engine::Ref<engine::Transform>(&clone->transform());
  item.m_bg_blue = ChildObject(clone->transform(), "BG_Blue");
  item.m_bg_blue1 = ChildObject(clone->transform(), "BG_Blue1");
  item.m_bg_purple = ChildObject(clone->transform(), "BG_Purple");
  // Even lines show one blue background, odd lines the other. Purple marks the current level: for
  // a building at level 3 it is the line with mark 2.
  SetActive(item.m_bg_blue, stripe % 2 == 0);
  SetActive(item.m_bg_blue1, stripe % 2 != 0);
  SetActive(item.m_bg_purple, mark + 1 == m_buildLevel);
  item.m_desLabList = ChildLabels(clone->transform().Find("DesParent").Get());
  return item;
}

// Makes the lines without their texts: the level lines, then the extra heading parts, then the
// extra lines. The texts are written later by RefreshUI.
void BuildLevelInfoBase::InitItemUI() {
  hideDestroyList.clear();
  levelInfoItemList.clear();
  for (size_t i = 0; i < m_buildingDataList.size(); ++i) {
    const int index = static_cast<int>(i);
    levelInfoItemList.push_back(CreateItem(levelInfoItemTr, index, index));
  }
  extraInfoItemList.clear();
  if (m_extraAwardList.empty()) {
    RepositionGrid();
    return;
  }
  for (const auto& part : {m_ExtraLabel, m_ExtraAwardDesParent}) {
    if (!part || !m_gridTr) continue;
    auto clone = GlobalData::CloneItem(m_gridTr.Get(), part.Get());
    clone->gameObject().SetActive(true);
    // Kept apart from the lines because these clones have no ItemClass; OnDisable destroys them
    // from this list.
    hideDestroyList.push_back(clone);
  }
  // Takes the labels of the last heading part cloned, passing over its first child. This has to
  // follow the loop above, which fills hideDestroyList.
  extraDesList = ChildLabels(hideDestroyList.empty() ? nullptr : hideDestroyList.back().Get(), 0, 1);
  // Starts at 1 because entry 0 is the heading text and gets no line: three entries make two
  // lines.
  for (size_t j = 1; j < m_extraAwardList.size(); ++j) {
    const int index = static_cast<int>(j);
    extraInfoItemList.push_back(CreateItem(extraInfoItemTr, index, index));
  }
  RepositionGrid();
}

void BuildLevelInfoBase::RepositionGrid() {
  if (m_grid) m_grid->Reposition();
}

void BuildLevelInfoBase::RefreshUI() {
  if (!m_buildData || !m_buildingDesData) {
    engine::Debug::LogError("BuildLevelInfoBase.RefreshUI: no building or description row");
    return;
  }
  if (m_typeLabel) m_typeLabel->SetText(LanguageString::String(m_buildingDesData->name));
  // An empty des_more ends the refresh here, so neither the function labels nor RefreshItem is
  // reached.
  if (m_buildingDesData->des_more.empty()) return;
  if (m_descript_Label) {
    // The text is set before the height is read, since the height depends on it. The grid's entry
    // 0 then gets that height plus 50: a 120 high text reserves 170.
    m_descript_Label->SetText(LanguageString::String(m_buildingDesData->des_more));
    if (m_grid) m_grid->SetSpecialIndexHeight(0, static_cast<float>(m_descript_Label->height()) + 50.0f);
  }
  RepositionGrid();
  const auto keys = BuildingDesDataExtend::DesMoreDataArr(*m_buildingDesData);
  // Stops at the shorter list: keys without a label are not shown, and labels without a key keep
  // their text.
  for (size_t k = 0; k < keys.size() && k < funcDesList.size(); ++k)
    if (funcDesList[k]) funcDesList[k]->SetText(LanguageString::String(keys[k]));
  // The kind's own step, which fills the level lines and the extra section.
  RefreshItem();
}

// Uses up the award list: entries go to the heading labels from the front and are erased, and what
// remains goes to the lines. With one label and the entries (-1, A), (5, B), (10, C), the label
// shows A and the lines show 5 with B and 10 with C. A second run without a new InitData would put
// B into the label, so it must run once per loading.
void BuildLevelInfoBase::RefreshExtarItem() {
  auto entry = m_extraAwardList.begin();
  for (size_t k = 0; k < extraDesList.size() && entry != m_extraAwardList.end(); ++k) {
    if (extraDesList[k]) extraDesList[k]->SetText(LanguageString::String(entry->second));
    // Erased even when the label's handle is empty, so a missing label still consumes its entry.
    entry = m_extraAwardList.erase(entry);
  }
  if (m_extraAwardList.empty()) return;
  for (size_t r = 0; r < extraInfoItemList.size(); ++r) {
    const auto& row = extraInfoItemList[r];
    if (!row.itemTr) continue;
    // Each heading label beyond the first takes an entry that had a line made for it, so the lines
    // left over at the end are hidden.
    if (r >= m_extraAwardList.size()) {
      row.itemTr->gameObject().SetActive(false);
      continue;
    }
    const auto& [level, text] = m_extraAwardList[r];
    // Label 0 shows the level, and all further labels of the line repeat the same text.
    for (size_t l = 0; l < row.m_desLabList.size(); ++l)
      if (row.m_desLabList[l]) row.m_desLabList[l]->SetText(l == 0 ? std::to_string(level) : text);
  }
}

// Any number other than 1 to 3 gives para4; the callers here pass 1 to 4. The result refers into
// the row, so it must not outlive it.
const std::string& BuildLevelInfoBase::Column(const BuildingData& row, int c) {
  switch (c) {
    case 1: return row.para1;
    case 2: return row.para2;
    case 3: return row.para3;
    default: return row.para4;
  }
}

// Fills line i from level row i: label 0 gets the level, label c the second part of column c, as
// worded by `text`. A para2 of "10|300" hands "300" to `text` with c = 2. It also fills the extra
// section, so a RefreshItem that calls this must not call RefreshExtarItem itself.
void BuildLevelInfoBase::FillLevelRows(
    const std::function<std::optional<std::string>(int c, const std::string& value)>& text) {
  RefreshExtarItem();
  for (size_t i = 0; i < levelInfoItemList.size(); ++i) {
    const auto& row = levelInfoItemList[i];
    if (!row.itemTr) continue;
    if (i >= m_buildingDataList.size()) {
      row.itemTr->gameObject().SetActive(false);
      continue;
    }
    const BuildingData& level = *m_buildingDataList[i];
    if (!row.m_desLabList.empty() && row.m_desLabList[0])
      row.m_desLabList[0]->SetText(std::to_string(level.level));
    // Label numbers and column numbers are the same here, so a template with fewer labels shows
    // just the first columns.
    for (int c = 1; c <= 4 && c < static_cast<int>(row.m_desLabList.size()); ++c) {
      const auto value = SecondPart(Column(level, c));
      // Where the column has no second part, or `text` returns nothing, the label keeps the text
      // it was cloned with.
      if (!value || !row.m_desLabList[c]) continue;
      if (auto shown = text(c, *value)) row.m_desLabList[c]->SetText(*shown);
    }
  }
}

// ---- the kinds ----

void BuildingLevelCampInfo::ShowInfo(const BuildTempData& p_buildTempData) {
  // Passing nullptr also clears a callback stored by an earlier panel, so closing this one cannot
  // run it.
  ShowKind<BuildingLevelCampInfo>(M::UIMANAGE_MUTEX_BuildingLevelCampInfo, p_buildTempData, nullptr);
}
void BuildingLevelCampInfo::CloseInfo() {
  HideKind(M::UIMANAGE_MUTEX_BuildingLevelCampInfo);
}
void BuildingLevelCampInfo::RefreshItem() {
  // The values are shown exactly as the table holds them.
  FillLevelRows([](int, const std::string& value) { return value; });
}

void BuildingLevelCellarInfo::ShowBuildingLevelCellarInfo(const BuildTempData& p_buildTempData,
                                                          OnCloseAction p_closeCallBack) {
  ShowKind<BuildingLevelCellarInfo>(M::UIMANAGE_MUTEX_BuildingLevelCellarInfo, p_buildTempData,
                                    std::move(p_closeCallBack));
}
void BuildingLevelCellarInfo::CloseBuildingLevelResourceInfo() {
  HideKind(M::UIMANAGE_MUTEX_BuildingLevelCellarInfo);
}
void BuildingLevelCellarInfo::RefreshItem() {
  FillLevelRows([](int, const std::string& value) { return value; });
}

void BuildingLevelResourceInfo::ShowBuildingLevelResourceInfo(const BuildTempData& p_buildTempData,
                                                              OnCloseAction p_closeCallBack) {
  ShowKind<BuildingLevelResourceInfo>(M::UIMANAGE_MUTEX_BuildingLevelResourceInfo, p_buildTempData,
                                      std::move(p_closeCallBack));
}
void BuildingLevelResourceInfo::CloseBuildingLevelResourceInfo() {
  HideKind(M::UIMANAGE_MUTEX_BuildingLevelResourceInfo);
}
void BuildingLevelResourceInfo::RefreshItem() {
  FillLevelRows([](int, const std::string& value) { return value; });
}

void BuildingLevelHeadquarterInfo::ShowBuildingLevelHeadquarterInfo(const BuildTempData& p_buildTempData,
                                                                    OnCloseAction p_closeCallBack) {
  ShowKind<BuildingLevelHeadquarterInfo>(M::UIMANAGE_BuildingLevelHeadquarterInfo, p_buildTempData,
                                         std::move(p_closeCallBack));
}
void BuildingLevelHeadquarterInfo::CloseBuildingLevelHeadquarterInfo() {
  HideKind(M::UIMANAGE_BuildingLevelHeadquarterInfo);
}
void BuildingLevelHeadquarterInfo::RefreshItem() {
  FillLevelRows([](int c, const std::string& value) {
    // Column 3 is read as an integer and written out again; the other columns are shown as they
    // stand.
    return c == 3 ? StringUtils::Format("{0}", AsInteger(value)) : value;
  });
}

void BuildingLevelCityWall::ShowBuildingLevelCityWall(const BuildTempData& p_buildTempData,
                                                      OnCloseAction p_closeCallBack) {
  ShowKind<BuildingLevelCityWall>(M::UIMANAGE_BuildingLevelCityWall, p_buildTempData,
                                  std::move(p_closeCallBack));
}
void BuildingLevelCityWall::CloseBuildingLevelCityWall() {
  HideKind(M::UIMANAGE_BuildingLevelCityWall);
}
void BuildingLevelCityWall::RefreshItem() {
  // Column 3 is stored in hundredths of a percent, so 250 is turned into 2.5 before the sign is
  // added; the others are plain values.
  FillLevelRows([](int c, const std::string& value) { return c == 3 ? Hundredths(value) : value; });
}

void BuildingLevelManorInfo::ShowBuildingLevelManorInfo(const BuildTempData& p_buildTempData,
                                                        OnCloseAction p_closeCallBack) {
  ShowKind<BuildingLevelManorInfo>(M::UIMANAGE_MUTEX_BuildingLevelManorInfo, p_buildTempData,
                                   std::move(p_closeCallBack));
}
void BuildingLevelManorInfo::CloseBuildingLevelResourceInfo() {
  HideKind(M::UIMANAGE_MUTEX_BuildingLevelManorInfo);
}
void BuildingLevelManorInfo::RefreshItem() {
  FillLevelRows([](int c, const std::string& value) { return c == 3 ? Hundredths(value) : value; });
}

void BuildingLevelCollege::ShowBuildingLevelCollege(const BuildTempData& p_buildTempData,
                                                    OnCloseAction p_closeCallBack) {
  ShowKind<BuildingLevelCollege>(M::UIMANAGE_BuildingLevelCollege, p_buildTempData,
                                 std::move(p_closeCallBack));
}
void BuildingLevelCollege::CloseBuildingLevelCollege() {
  HideKind(M::UIMANAGE_BuildingLevelCollege);
}
void BuildingLevelCollege::RefreshItem() {
  FillLevelRows([](int c, const std::string& value) -> std::optional<std::string> {
    // Returning nothing leaves labels 2 to 4 untouched, even if their columns hold values.
    if (c != 1) return std::nullopt;
    return Hundredths(value);
  });
}

void BuildingLevelForging::ShowInfo(const BuildTempData& p_buildTempData) {
  ShowKind<BuildingLevelForging>(M::UIMANAGE_BuildingLevelForging, p_buildTempData, nullptr);
}
void BuildingLevelForging::CloseInfo() {
  HideKind(M::UIMANAGE_BuildingLevelForging);
}
void BuildingLevelForging::RefreshItem() {
  // Unlike Hundredths this divides as integers and drops the fraction, in all columns: 1250 shows
  // 12%, and 99 shows 0%.
  FillLevelRows(
      [](int, const std::string& value) { return StringUtils::Format("{0}%", AsInteger(value) / 100); });
}

void BuildingLevelMarket::ShowBuildingLevelMarket(const BuildTempData& p_buildTempData,
                                                  OnCloseAction p_closeCallBack) {
  ShowKind<BuildingLevelMarket>(M::UIMANAGE_BuildingLevelMarket, p_buildTempData, std::move(p_closeCallBack));
}
void BuildingLevelMarket::CloseBuildingLevelMarket() {
  HideKind(M::UIMANAGE_BuildingLevelMarket);
}
void BuildingLevelMarket::RefreshItem() {
  // Column 1 is a whole number and column 2 a percentage in hundredths; labels 3 and 4 are left
  // alone.
  FillLevelRows([](int c, const std::string& value) -> std::optional<std::string> {
    if (c == 1) return StringUtils::Format("{0}", AsInteger(value));
    if (c == 2) return Hundredths(value);
    return std::nullopt;
  });
}

void BuildingLevelWatchTower::ShowBuildingLevelWatchTower(const BuildTempData& p_buildTempData,
                                                          OnCloseAction p_closeCallBack) {
  ShowKind<BuildingLevelWatchTower>(M::BuildingLevelWatchTower, p_buildTempData, std::move(p_closeCallBack));
}
void BuildingLevelWatchTower::CloseBuildingLevelCityWall() {
  HideKind(M::BuildingLevelWatchTower);
}
// Does not use FillLevelRows, because the text comes from the effect table instead of the column's
// value and some levels are hidden. For that reason it has to call RefreshExtarItem itself.
void BuildingLevelWatchTower::RefreshItem() {
  RefreshExtarItem();
  for (size_t i = 0; i < levelInfoItemList.size() && i < m_buildingDataList.size(); ++i) {
    const auto& row = levelInfoItemList[i];
    if (!row.itemTr) continue;
    const BuildingData& level = *m_buildingDataList[i];
    // A level without para1 names no effect, so its line is hidden before the id is read.
    if (level.para1.empty()) {
      row.itemTr->gameObject().SetActive(false);
      continue;
    }
    if (!row.m_desLabList.empty() && row.m_desLabList[0])
      row.m_desLabList[0]->SetText(std::to_string(level.level));
    // The first part of para1 is the effect's id: "12|1" looks up effect 12.
    const int effectId = static_cast<int>(AsInteger(std::string(SplitListText(level.para1, '|')[0])));
    const auto effect =
        TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, effectId);
    for (int c = 1; c <= 4 && c < static_cast<int>(row.m_desLabList.size()); ++c) {
      // The second part of column c merely decides whether label c is filled; its value is not
      // shown. The labels filled in one line all get the same effect name.
      if (!effect || !row.m_desLabList[c] || !SecondPart(Column(level, c))) continue;
      row.m_desLabList[c]->SetText(LanguageString::String(effect->name));
    }
  }
  if (m_grid) {
    // The earlier layout in RefreshUI ran before these lines were hidden, so the grid is laid out
    // again, with hideInactive set first for this pass to take it into account.
    m_grid->hideInactive = true;
    m_grid->Reposition();
  }
}
