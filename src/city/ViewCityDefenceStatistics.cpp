/*
 * Builds a read-only list of the city's defence from two sources: texts from a building's
 * description and numbers from the wall, trap and bonus managers. The building data is stored
 * first and then the window is shown; InitData cuts the description into titles and cells, and
 * RefreshUI writes the rows from them together with the numbers. The section number ties the parts
 * together, as it is both the index in the title list and the key in the cell map.
 */
#include "city/ViewCityDefenceStatistics.h"

#include <string>

#include "army/CUserTrapManage.h"
#include "city/CObjectType.h"
#include "city/CUserWallManage.h"
#include "core/ClientContext.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UILabel.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr int kTrapArmyType = 9;

struct DefenceStatisticsState {
  BuildTempData buildTempData;
};

std::string Ratio(int64_t current, int64_t maximum) {
  return std::to_string(current) + "/" + std::to_string(maximum);
}

// The summary value of cell i: the current count against its limit.
std::string SummaryValue(std::size_t i) {
  // The cell's place in the description picks the value, so the order of the keys in the first
  // section must match these cases; cell 4 and beyond get an empty value.
  switch (i) {
    case 0: return Ratio(CUserWallManage::GetWallHealth(), CUserWallManage::GetWallMaxHealth());
    case 1: return Ratio(CUserTrapManage::GetTrapCount(), CUserTrapManage::GetTrapCapacity());
    case 2: return Ratio(CUserWallManage::HeroCount(), CUserWallManage::MaxDefendHero());
    case 3: return Ratio(CUserTrapManage::GetTrapInjuredCount(), CUserTrapManage::GetTrapCapacity());
    default: return {};
  }
}

std::shared_ptr<SoldierClientData> SoldierRow(int id) {
  return TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, id);
}

}  // namespace

BuildTempData& ViewCityDefenceStatistics::m_buildTempData() {
  return ClientState<DefenceStatisticsState>().buildTempData;
}

void ViewCityDefenceStatistics::ShowCityWallStatistics(const BuildTempData& data) {
  // Stored before the window is asked for, because InitData takes the building id from here.
  m_buildTempData() = data;
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewCityDefenceStatistics>(UIMANAGE_MUTEX::UIMANAGE_ViewCityDefenceStatistics,
                                                   ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewCityDefenceStatistics::CloseCityWallStatistics() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewCityDefenceStatistics, 5.0f);
}

void ViewCityDefenceStatistics::InitData() {
  const int desId = BuildingId::DesIdOf(m_buildTempData().m_buildID);
  m_buildingDesData = TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, desId);
  if (!m_buildingDesData) {
    engine::Debug::LogError("ViewCityDefenceStatistics: no building description " + std::to_string(desId));
    return;
  }
  m_titleList.clear();
  m_contentCellDataListDic.clear();
  // Commas part the sections, '|' parts a title from its keys and '%' parts the keys. For example
  // "A|x%y,B" gives the titles A and B, with cells x and y under 0 and one empty cell under 1.
  const auto sections = SplitListText(m_buildingDesData->des_static, ',');
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const auto parts = SplitListText(sections[k], '|');
    m_titleList.emplace_back(parts[0]);
    auto& cells = m_contentCellDataListDic[static_cast<int>(k)];
    if (parts.size() > 1)
      for (const auto key : SplitListText(parts[1], '%')) cells.push_back({std::string(key), {}, false});
    // A default cell has isEmpty set, so a section without keys still has a row of dashes to show.
    if (cells.empty()) cells.push_back({});
  }
}

void ViewCityDefenceStatistics::RefreshUI() {
  if (m_titleList.empty()) return;

  TitleRow(DefenceInfo);
  const auto& summary = m_contentCellDataListDic[DefenceInfo];
  for (std::size_t i = 0; i < summary.size(); ++i)
    ContentRow(summary[i].title, SummaryValue(i), summary[i].isEmpty);

  TitleRow(TrapAdditionInfo);
  float percent = 1.0f;
  int64_t flat = 0;
  // percent starts at 1, which stands for no bonus, and the call fills it by reference; flat is
  // needed for the call but not shown.
  ProductBufferManage::GetProductBufferByID(BufferType::TRAIN_SPEED, "ArmyType", kTrapArmyType, percent,
                                            flat);
  // The first row is the gain in speed, the second the share of time it saves: a percent of 1.25
  // gives 25% and 0.25 / 1.25 = 20.0% less.
  ContentRow("stat_defence_trap_01", StringUtils::Format("{0}%", (percent - 1.0f) * 100.0f), false);
  ContentRow("stat_defence_trap_02", StringUtils::Format("-{0:N1}%", (percent - 1.0f) / percent * 100.0f),
             false);

  TitleRow(TrapInfo);
  const auto traps = CUserTrapManage::GetAllUserTrap();
  if (traps.empty()) PlaceholderRows(TrapInfo);
  for (const auto& trap : traps)
    if (const auto row = SoldierRow(trap.trapid()); row && trap.trapamount() > 0)
      ContentRow(row->name, std::to_string(trap.trapamount()), false);

  TitleRow(TrapRepair);
  // The injured total decides about the placeholders here, since the owned traps can all be
  // undamaged and the loop would then add no row.
  if (CUserTrapManage::GetTrapInjuredCount() <= 0) PlaceholderRows(TrapRepair);
  for (const auto& trap : traps)
    if (const auto row = SoldierRow(trap.trapid()); row && trap.wounded() > 0)
      ContentRow(row->name, std::to_string(trap.wounded()), false);
}

void ViewCityDefenceStatistics::TitleRow(int section) {
  const auto row = CreateItem(m_titleItem);
  // The row is made before the section is checked, so a section beyond the titles gets a row whose
  // label is not set.
  if (!row || section >= static_cast<int>(m_titleList.size())) return;
  if (auto label = TsTools::FindChildCom<widgets::UILabel>(row.Get(), "Label"))
    label->SetText(LanguageString::GetLang(m_titleList[static_cast<std::size_t>(section)]));
}

void ViewCityDefenceStatistics::ContentRow(const std::string& title, const std::string& content,
                                           bool isEmpty) {
  const auto row = CreateItem(m_contentItem);
  if (!row) return;
  auto des1 = TsTools::FindChildCom<widgets::UILabel>(row.Get(), "Des1");
  auto des2 = TsTools::FindChildCom<widgets::UILabel>(row.Get(), "Des2");
  if (des1) des1->SetText(isEmpty ? "-" : LanguageString::GetLang(title));
  if (des2) des2->SetText(isEmpty ? "-" : content);
}

void ViewCityDefenceStatistics::PlaceholderRows(int section) {
  for (const auto& cell : m_contentCellDataListDic[section])
    ContentRow(cell.title, cell.content, cell.isEmpty);
}
