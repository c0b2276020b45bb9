/*
 * Fills the headquarters' summary panels by pairing captions from one description row with live
 * figures from the managers. Enabling a panel runs Init and then RefreshUI. The army and wall
 * panels draw in Init; the resource panel collects its captions there and draws in RefreshUI, so a
 * resource change redraws the figures without splitting the text again. The line number ties
 * label, caption and GetData case together, so the caption order in des_data has to match the
 * switch cases.
 */
#include "city/ViewHeadQuarterItem.h"

#include "army/CUserTrapManage.h"
#include "army/ViewMilitaryStatistics.h"
#include "city/BuildTempData.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CUserWallManage.h"
#include "city/ViewCityDefenceStatistics.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "march/CMarchManage.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"
#include "ui/TsTools.h"

void ViewHeadQuarterItem::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Icon");
  m_detailBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "IVBtn");
  if (m_detailBtn) m_detailBtn->onClick.Add(this, &ViewHeadQuarterItem::DetailOnClick);
  m_desParent = transform().Find("DesParent");
  m_desClassList.clear();
  // Entry i stands for child i even when no label is found there; FillLines tests each entry
  // before using it.
  for (int i = 0; m_desParent && i < m_desParent->childCount(); ++i)
    m_desClassList.push_back(
        TsTools::FindChildCom<widgets::UILabel>(m_desParent->GetChild(i).Get(), "Lab_Des"));
  m_cObjectType = CObjectType_Citadel;
  m_buildingId = kHeadquartersId;
  // Both rows are looked up by the fixed level 1 id, so the captions do not depend on the level of
  // the player's building.
  m_buildingData = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, m_buildingId);
  m_buildingDesData = TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, m_buildingId);
}

void ViewHeadQuarterItem::OnEnable() {
  Init();
  RefreshUI();
}

std::vector<std::string> ViewHeadQuarterItem::Captions(int first, int count) const {
  std::vector<std::string> captions;
  if (!m_buildingDesData) return captions;
  const auto parts = SplitListText(m_buildingDesData->des_data, '|');
  // Stops at the end of the range or of the text, whichever comes first: with 6 parts, Captions(4,
  // 4) reads parts 4 and 5 only. A negative first starts at part 0, but the end stays at first +
  // count.
  for (int i = std::max(first, 0); i < first + count && i < static_cast<int>(parts.size()); ++i)
    if (!parts[static_cast<std::size_t>(i)].empty())
      captions.emplace_back(parts[static_cast<std::size_t>(i)]);
  return captions;
}

// Defined here and not in the header, so only code in this source file can instantiate it.
template <class ValueText>
void ViewHeadQuarterItem::FillLines(const std::vector<std::string>& captions, ValueText valueText) {
  for (std::size_t i = 0; i < m_desClassList.size(); ++i) {
    const auto& label = m_desClassList[i];
    const bool shown = i < captions.size();
    if (label) label->gameObject().SetActive(shown);
    if (!shown) break;
    // The captions are language keys; valueText receives the translated text and the line number.
    if (label) label->SetText(valueText(LanguageString::GetLang(captions[i]), static_cast<int>(i)));
  }
}

// ---- army ----

void ViewHeadQuarterArmyItem::Init() {
  if (!HasRows()) {
    engine::Debug::LogError("ViewHeadQuarterArmyItem: no headquarters rows");
    return;
  }
  // The army's captions are parts 4 to 7, while the lines passed to GetData count from 0: part 4
  // goes with case 0, the army size.
  FillLines(Captions(4, 4), [this](const std::string& caption, int line) {
    return StringUtils::Format("[FFB321FF]{0}[-]{1}", caption,
                               StringUtils::FormatNum(GetData(m_buildingData.get(), line)));
  });
}

int64_t ViewHeadQuarterArmyItem::GetData(const BuildingData* /*p_buildData: not used*/, int p_index) const {
  switch (p_index) {
    case 0: return GlobalData::GetAllArmyNum();
    case 1: return CMarchManage::MarchUpperLimit();
    case 2: return GlobalData::GetMarchMaxSize();
    case 3: return static_cast<int64_t>(GlobalData::GetAllUserHero().size());
    default: return 1000;
  }
}

void ViewHeadQuarterArmyItem::DetailOnClick() {
  ViewMilitaryStatistics::ShowMilitaryStatistics();
}

// ---- city wall ----

void ViewHeadQuarterCityWallItem::Init() {
  if (!HasRows()) {
    engine::Debug::LogError("ViewHeadQuarterCityWallItem: no headquarters rows");
    return;
  }
  // The wall's captions are parts 0 to 3. GetData already returns text here, so no FormatNum is
  // applied.
  FillLines(Captions(0, 4), [this](const std::string& caption, int line) {
    return StringUtils::Format("[FFB321FF]{0}[-][FFFFFFFF]{1}[-]", caption, GetData(line));
  });
}

std::string ViewHeadQuarterCityWallItem::GetData(int p_index) const {
  auto ratio = [](int64_t current, int64_t maximum) {
    return std::to_string(current) + "/" + std::to_string(maximum);
  };
  switch (p_index) {
    case 0: return ratio(CUserWallManage::GetWallHealth(), CUserWallManage::GetWallMaxHealth());
    case 1: return ratio(CUserWallManage::HeroCount(), CUserWallManage::MaxDefendHero());
    case 2: return ratio(CUserTrapManage::GetTrapCount(), CUserTrapManage::GetTrapCapacity());
    // Damaged traps are measured against the same capacity as the trap count: 20 damaged with room
    // for 500 reads "20/500".
    case 3: return ratio(CUserTrapManage::GetTrapInjuredCount(), CUserTrapManage::GetTrapCapacity());
    default: return {};
  }
}

void ViewHeadQuarterCityWallItem::DetailOnClick() {
  engine::Debug::Log("ViewHeadQuarterCityWallItem DetailOnClick");
  // The last wall in the store's walk order.
  int wallId = 0;
  for (const CBuilding* building : CBuildingManage::GetAllBuilding())
    if (building && building->m_buildID != 0 &&
        BuildingId::TypeOf(building->m_buildID) == CObjectType_CityWall)
      wallId = building->m_buildID;
  // Id 0 means no wall was found, which is why the loop skips buildings with that id; the tap then
  // opens nothing.
  if (wallId == 0) return;
  BuildTempData data;
  data.m_buildID = wallId;
  ViewCityDefenceStatistics::ShowCityWallStatistics(data);
}

// ---- resources ----

void ViewHeadQuarterResItem::OnEnable() {
  // The base call comes first: it fills desList and draws once, so a later ResourceChange, which
  // only runs RefreshUI, has its captions ready.
  ViewHeadQuarterItem::OnEnable();
  GlobalData::ResourceChangeCallBack().Add(this, &ViewHeadQuarterResItem::ResourceChange);
}

void ViewHeadQuarterResItem::OnDisable() {
  // A hidden panel is not redrawn; the next enabling reads the current amounts again.
  GlobalData::ResourceChangeCallBack().Remove(this, &ViewHeadQuarterResItem::ResourceChange);
}

void ViewHeadQuarterResItem::Init() {
  if (!HasRows()) {
    engine::Debug::LogError("ViewHeadQuarterResItem: no headquarters rows");
    // RefreshUI still runs after this return; with desList empty it hides the first label and
    // never asks GetData for a value.
    return;
  }
  // Each step of index moves four parts on: the default 2 starts at part 8 and, with pageCount 4,
  // ends at part 11.
  desList = Captions(index * 4, pageCount);
}

void ViewHeadQuarterResItem::RefreshUI() {
  // This panel does not override DetailOnClick, so a tap would do nothing.
  if (m_detailBtn) m_detailBtn->gameObject().SetActive(false);
  FillLines(desList, [this](const std::string& caption, int line) {
    const std::string value = StringUtils::FormatNum(GetData(m_buildingData.get(), line));
    if (line == 3 && m_resourceType == ResourceType::FOOD)
      return StringUtils::Format("[FFB321FF]{0}[-][FF0000FF]-{1}[-]", caption, value);
    return StringUtils::Format("[FFB321FF]{0}[-]{1}", caption, value);
  });
}

int64_t ViewHeadQuarterResItem::GetResCount() const {
  const auto& resource = GlobalData::Resource();
  if (!resource) return 0;
  switch (m_resourceType) {
    case ResourceType::FOOD: return resource->food();
    case ResourceType::WOOD: return resource->wood();
    case ResourceType::STONE: return resource->stone();
    case ResourceType::ORE: return resource->ore();
    case ResourceType::SILVER: return resource->silver();
    default: return 0;
  }
}

int64_t ViewHeadQuarterResItem::GetData(const BuildingData* /*p_buildData: not used*/, int p_index) const {
  // percent and flat are there for the manager's call; the panel shows only its return value.
  float percent = 1.0f;
  int64_t flat = 0;
  switch (p_index) {
    case 0: return GetResCount();
    case 1:
      return ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_OUTPUT, "Resource",
                                                       static_cast<int>(m_resourceType), percent, flat);
    case 2:
      return ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource",
                                                       static_cast<int>(m_resourceType), percent, flat);
    // The resource type plays no part here: the figure is the army's provisions whatever the panel
    // shows.
    case 3: return GlobalData::GetArmyConsumeProvisions();
    default: return 0;
  }
}
