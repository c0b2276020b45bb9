/*
 * Shows how much of one resource the player owns against the amount needed, with an add button
 * while it falls short. Init only stores the kind and the need, so RefreshUI has to follow to set
 * the icon and the count. While enabled, the item also recounts on every resource change.
 */
#include "city/UpNeedResItem.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/ViewGetResource.h"
#include "ui/TsTools.h"

// Indexed by the numeric value of ResourceType, so the order here must follow that enum.
const std::array<std::string, 5> UpNeedResItem::iconArr = {"liangshi", "mutou", "shitou", "tiekuang",
                                                           "chaopiao"};

void UpNeedResItem::Awake() {
  m_iconType = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Icon_Type");
  m_countLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Count_Label");
  m_addBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "AddBtn");
  if (m_addBtn) m_addBtn->onClick.Add(this, &UpNeedResItem::AddResOnClick);
}

void UpNeedResItem::OnEnable() {
  GlobalData::ResourceChangeCallBack().Add(this, &UpNeedResItem::ResourceChange);
  ResourceChange();
}

void UpNeedResItem::OnDisable() {
  GlobalData::ResourceChangeCallBack().Remove(this, &UpNeedResItem::ResourceChange);
}

void UpNeedResItem::Init(ResourceType p_resourceType, int64_t p_needCount) {
  m_resourceType = p_resourceType;
  m_needCount = p_needCount;
}

void UpNeedResItem::RefreshUI() {
  const int kind = static_cast<int>(m_resourceType);
  // A kind outside the array leaves the icon as it is.
  if (m_iconType && kind >= 0 && kind < static_cast<int>(iconArr.size()))
    m_iconType->SetSpriteName(iconArr[static_cast<size_t>(kind)]);
  ResourceChange();
}

void UpNeedResItem::ResourceChange() {
  // Besides the count, each pass keeps m_speedType in line with the resource, because
  // AddResOnClick hands it on.
  switch (m_resourceType) {
    case ResourceType::FOOD: m_speedType = ItemSpeedType::Food; break;
    case ResourceType::WOOD: m_speedType = ItemSpeedType::Wood; break;
    case ResourceType::STONE: m_speedType = ItemSpeedType::Stone; break;
    case ResourceType::ORE: m_speedType = ItemSpeedType::Iron; break;
    case ResourceType::SILVER: m_speedType = ItemSpeedType::Silver; break;
    default: break;  // another kind keeps the amount last read
  }
  if (static_cast<int>(m_resourceType) <= static_cast<int>(ResourceType::SILVER))
    m_totalCount = OwnedResource(m_resourceType);
  // Owning exactly the amount is enough: 500 of 500 is not short, so the number stays uncoloured
  // and the button is hidden.
  const bool shortOf = m_totalCount < m_needCount;
  std::string owned = StringUtils::FormatNum(m_totalCount);
  if (shortOf) owned = "[ff0000]" + owned + "[-]";
  if (m_countLabel)
    m_countLabel->SetText(StringUtils::Format("{0}/{1}", owned, StringUtils::FormatNum(m_needCount)));
  if (m_addBtn) m_addBtn->gameObject().SetActive(shortOf);
}

void UpNeedResItem::AddResOnClick() {
  // Passes the whole amount needed, not the part still missing: with 200 of 500 owned it hands
  // over 500.
  ViewGetResource::ShowViewGetResource(static_cast<int>(m_speedType), m_needCount);
}
