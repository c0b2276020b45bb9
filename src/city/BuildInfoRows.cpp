/*
 * Fills the rows that a building window lists. Init stores the row's texts, building and place,
 * then calls the subclass's GetData, which picks a resource and works out one value; RefreshUI
 * later writes that value into the widgets Awake found. The row's index decides which value it
 * shows, so the caller's numbering must match the cases here.
 */
#include "city/BuildInfoRows.h"

#include <cmath>

#include "city/BuildingDataExtend.h"
#include "city/CObjectType.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/InvariantNumber.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"
#include "ui/TsTools.h"

namespace {

constexpr const char* kResourceParam = "Resource";

// The buff totals of a category for one resource: the rate (1 + the percentages) and the total
// (the flat sum times the rate, rounded half to even); 1 and 0 without such buffs.
struct BuffTotals {
  float rate = 1.0f;
  int64_t total = 0;
};
BuffTotals Totals(BufferType type, ResourceType resource) {
  BuffTotals totals;
  int64_t flat = 0;
  // The rate comes back through the argument, the total as the result; the flat sum is required by
  // the call but not passed on.
  totals.total = ProductBufferManage::GetProductBufferByID(type, kResourceParam, static_cast<int>(resource),
                                                           totals.rate, flat);
  return totals;
}

}  // namespace

void BuildInfoRowBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_descriptLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Des");
  m_countLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Count_Label");
  m_typeIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "Spr_Type");
}

void BuildInfoRowBase::Init(const std::string& icon, const std::string& desId,
                            std::shared_ptr<BuildingData> buildData, int index) {
  m_icon = icon;
  m_desId = desId;
  m_buildData = std::move(buildData);
  m_index = index;
  // Comes last because GetData reads the building and index stored just above.
  GetData();
}

void BuildInfoRowBase::RefreshUI() {
  if (m_descriptLabel) m_descriptLabel->SetText(LanguageString::GetLang(m_desId));
  if (m_typeIcon) m_typeIcon->SetSpriteName(m_icon);
}

void BuildInfoResItem::GetData() {
  if (!m_buildData) return;
  const int type = BuildingId::TypeOf(m_buildData->id);
  switch (type) {
    case CObjectType_LumberYard: m_resType = ResourceType::WOOD; break;
    case CObjectType_Quarry: m_resType = ResourceType::STONE; break;
    case CObjectType_Vein: m_resType = ResourceType::ORE; break;
    case CObjectType_Farm: m_resType = ResourceType::FOOD; break;
    case CObjectType_Manor: m_resType = ResourceType::SILVER; break;
    default: break;
  }
  const bool farm = type == CObjectType_Farm;
  // The farm's upkeep row pushes the later rows down by one. A farm has 0 capacity, 1 upkeep, 2
  // capacity buffs, 3 output buffs; the others have 0 capacity, 1 capacity buffs, 2 output buffs.
  const int capacityTotal = farm ? 2 : 1;
  if (m_index == 0) {
    const auto parts = SplitListText(m_buildData->para1, '|');
    // A column without a second part leaves m_count as it was, empty on a fresh row.
    if (parts.size() < 2) return;
    int64_t capacity = 0;
    ParseInvariantLong(parts[1], capacity);
    const float rate = Totals(BufferType::RESOURCE_CAPACITY, m_resType).rate;
    // Truncated, not rounded: a capacity of 1001 at rate 1.25 gives 1251.25 and shows 1251.
    m_count = std::to_string(static_cast<int64_t>(std::trunc(static_cast<float>(capacity) * rate)));
  } else if (farm && m_index == 1) {
    m_count = std::to_string(GlobalData::GetArmyConsumeProvisions());
  } else if (m_index == capacityTotal) {
    m_count = std::to_string(Totals(BufferType::RESOURCE_CAPACITY, m_resType).total);
  } else if (m_index == capacityTotal + 1 || m_index == 3) {
    m_count = std::to_string(Totals(BufferType::RESOURCE_OUTPUT, m_resType).total);
  }
}

void BuildInfoResItem::RefreshUI() {
  BuildInfoRowBase::RefreshUI();
  if (!m_countLabel) return;
  const bool upkeep = m_buildData && BuildingId::TypeOf(m_buildData->id) == CObjectType_Farm && m_index == 1;
  // The minus and the red colour exist only in the shown text; m_count keeps the bare number.
  m_countLabel->SetText(upkeep ? StringUtils::Format("[FF0000FF]-{0}[-]", m_count) : m_count);
}

void BuildInfoCellarItem::GetData() {
  if (!m_buildData) return;
  // The index alone selects the resource; an index outside 0 to 3 keeps the one already set.
  switch (m_index) {
    case 0: m_resType = ResourceType::FOOD; break;
    case 1: m_resType = ResourceType::STONE; break;
    case 2: m_resType = ResourceType::WOOD; break;
    case 3: m_resType = ResourceType::ORE; break;
    default: break;
  }
  m_count = Totals(BufferType::RESOURCE_PROTECTED, m_resType).total;
}

void BuildInfoCellarItem::RefreshUI() {
  BuildInfoRowBase::RefreshUI();
  if (m_countLabel) m_countLabel->SetText(StringUtils::FormatNum(m_count));
}
