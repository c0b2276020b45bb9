/*
 * Fills two kinds of requirement row from the game tables and the player's current state. For
 * both, the owner calls Init to look up the table data and then RefreshUI to draw it; neither row
 * listens for changes, so a new state appears only after another RefreshUI. One comparison decides
 * both the text colour and whether the help button is visible.
 */
#include "city/PreConditionRows.h"

#include "city/CObjectType.h"
#include "city/CheckBuildingUp.h"
#include "core/StringUtils.h"
#include "data/ItemClientDataExtent.h"
#include "data/LanguageString.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemManage.h"
#include "player/ViewGetResource.h"
#include "quest/MissionGuideManage.h"
#include "ui/TsTools.h"

namespace {

// Widgets are looked up by name in Awake and may be absent; this helper and Write skip those that
// are.
void Show(const engine::Ref<widgets::UIButton>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void Write(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// ---- PreBuildingLevelItem ------------------------------------------------------------------

void PreBuildingLevelItem::Awake() {
  m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Icon");
  m_goToBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "GoTo_Btn");
  m_contentLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Content_Label");
  if (m_goToBtn) m_goToBtn->onClick.Add(this, &PreBuildingLevelItem::GoToOnClick);
}

void PreBuildingLevelItem::Init(int p_PrebuildID, std::function<void()> goToUpBuildCallBack) {
  buildingData = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, p_PrebuildID);
  // The description has its own id, derived from the building id, so one prerequisite id leads to
  // both rows.
  m_buildingDesData = TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData,
                                                                  BuildingId::DesIdOf(p_PrebuildID));
  GoToUpBuildCallBack = std::move(goToUpBuildCallBack);
}

void PreBuildingLevelItem::RefreshUI() {
  // Both rows are needed, the building row for the level and the description row for type and
  // name. If either is missing, the widgets stay as they are.
  if (!buildingData || !m_buildingDesData) return;
  const int level = BuildingId::LevelOf(buildingData->id);
  const int type = BuildingId::TypeOf(m_buildingDesData->id);
  const bool met = CheckBuildingUp::HasBuildReachCondition(static_cast<CObjectType>(type), level);
  Show(m_goToBtn, !met);
  Write(m_contentLabel, StringUtils::Format(met ? "[FFFFFFFF]{0}:Lv.{1}[-]" : "[FF0000FF]{0}:Lv.{1}[-]",
                                            LanguageString::GetLang(m_buildingDesData->name), level));
}

void PreBuildingLevelItem::GoToOnClick() {
  if (buildingData) MissionGuideManage::GoToBuild(buildingData->id);
  // Runs even when no building row was found, so the owner's action does not depend on the guide.
  if (GoToUpBuildCallBack) GoToUpBuildCallBack();
}

// ---- PreItemUpBuilding ---------------------------------------------------------------------

void PreItemUpBuilding::Awake() {
  m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Icon");
  m_addBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Add_Btn");
  m_contentLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Content_Label");
  if (m_addBtn) m_addBtn->onClick.Add(this, &PreItemUpBuilding::AddOnClick);
}

void PreItemUpBuilding::Init(int p_ItemID) {
  m_itemClientData = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, p_ItemID);
}

void PreItemUpBuilding::RefreshUI() {
  if (!m_itemClientData) return;
  const int count = CItemManage::GetItemCount(m_itemClientData->id);
  // Owning exactly the needed count is enough. With needCount 3 and 2 owned, the row reads 2/3 in
  // red and shows the button; at 3 it turns white and hides it. needCount is not set by Init, so a
  // need other than 1 must be assigned before this runs.
  const bool shortOf = count < needCount;
  Show(m_addBtn, shortOf);
  Write(m_contentLabel,
        StringUtils::Format(shortOf ? "[FF0000FF]{0}:{1}/{2}[-]" : "[FFFFFFFF]{0}:{1}/{2}[-]",
                            ItemClientDataExtent::GetName(m_itemClientData.get()), count, needCount));
}

void PreItemUpBuilding::AddOnClick() {
  // Passes the full need, not the shortfall: 3 in the case of 2 owned out of 3.
  if (m_itemClientData) ViewGetShopSpecialItem::ShowView(m_itemClientData->id, needCount);
}
