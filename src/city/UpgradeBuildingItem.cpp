/*
 * Drives one row of a building list in two steps: Init stores the ids and table rows, then
 * RefreshUI draws from them, so Init has to run first. The widgets found in Awake may be empty,
 * which is why each is tested before use. A tap does not rely on the lock state drawn earlier but
 * asks CheckBuildingUp again.
 */
#include "city/UpgradeBuildingItem.h"

#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "city/CheckBuildingUp.h"
#include "city/CreateBuildingView.h"
#include "core/StringUtils.h"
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
  m_owned = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Owned");
  m_disableCreate = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Lab_DisableCreate");
  // The button sits on the row object itself rather than on a child, so the whole row reacts to a
  // tap.
  if (auto button = gameObject().GetComponent<widgets::UIButton>())
    button->onClick.Add(this, &UpgradeBuildingItem::BtnUpgradeBuilding);
}

void UpgradeBuildingItem::Init(int p_buildID, const response::UserBuilding& p_userBuilding) {
  m_userBuilding = p_userBuilding;
  m_userBuilding.set_itemid(buildID);
  buildID = p_buildID;
  buildData = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, p_buildID);
  // The description row has its own key, derived from the building id, so either lookup can fail
  // without the other; RefreshUI tests both results.
  m_buildingDesData =
      TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, BuildingId::DesIdOf(p_buildID));
}

void UpgradeBuildingItem::RefreshUI() {
  // The row is hidden before the early return, so a row object without table data does not stay
  // visible with old texts.
  Show(buildData != nullptr);
  if (!buildData || !m_buildingDesData) return;
  if (m_icon) m_icon->SetSpriteName(m_buildingDesData->icon);
  if (m_title) m_title->SetText(LanguageString::GetLang(m_buildingDesData->name));
  if (m_describe) m_describe->SetText(LanguageString::GetLang(m_buildingDesData->des_new));
  const auto type = static_cast<CObjectType>(BuildingId::TypeOf(buildID));
  if (m_owned)
    m_owned->SetText(StringUtils::Format("{0}{1}", LanguageString::GetLang("BB_ui_000"),
                                         CBuildingManage::GetBuildCountByType(type)));
  enableCreate = CheckBuildingUp::PreBuildLevelIsEnableUp(buildID);
  if (m_disableCreate) m_disableCreate->gameObject().SetActive(!enableCreate);
}

void UpgradeBuildingItem::BtnUpgradeBuilding() {
  // The prerequisites are tested afresh, because enableCreate dates from the last RefreshUI and
  // may be out of date by the time of the tap.
  if (CheckBuildingUp::PreBuildLevelIsEnableUp(buildID))
    CreateBuildingView::CreateBuilding(buildID);
  else
    CreateBuildingView::OpenUpgradeBuilding(buildID);
}
