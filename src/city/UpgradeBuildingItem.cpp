#include "city/UpgradeBuildingItem.h"

#include "city/CObjectType.h"
#include "city/CheckBuildingUp.h"
#include "city/CreateBuildingView.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

void UpgradeBuildingItem::Awake() {
  m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Icon");
  m_title = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Title");
  m_describe = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Describe");
  if (auto button = gameObject().GetComponent<widgets::UIButton>())
    button->onClick.Add(this, &UpgradeBuildingItem::BtnUpgradeBuilding);
}

void UpgradeBuildingItem::Init(int p_buildID, const response::UserBuilding& p_userBuilding) {
  m_userBuilding = p_userBuilding;
  m_userBuilding.set_itemid(buildID);
  buildID = p_buildID;
  buildData = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, p_buildID);
  m_buildingDesData =
      TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, BuildingId::DesIdOf(p_buildID));
}

void UpgradeBuildingItem::RefreshUI() {
  if (!m_buildingDesData) return;
  if (m_icon) m_icon->SetSpriteName(m_buildingDesData->icon);
  if (m_title) m_title->SetText(LanguageString::GetLang(m_buildingDesData->name));
  if (m_describe) m_describe->SetText(LanguageString::GetLang(m_buildingDesData->des_new));
}

void UpgradeBuildingItem::BtnUpgradeBuilding() {
  if (CheckBuildingUp::PreBuildLevelIsEnableUp(buildID))
    CreateBuildingView::CreateBuilding(buildID);
  else
    CreateBuildingView::OpenUpgradeBuilding(buildID);
}
