/*
 * Shows one building's icon and name and opens a text tip on a tap. Init must run before Start,
 * which draws the row only once; a later Init would change the tip's text but not the icon or
 * name.
 */
#include "city/UnlockBuildItem.h"

#include "data/LanguageString.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TipsView.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"

void UnlockBuildItem::Awake() {
  _btnCheckBuild = gameObject().GetComponent<widgets::UIButton>();
  _labBuildName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "lab_name");
  _sprBuildIcon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "spr_icon");
}

void UnlockBuildItem::Init(int buildingData) {
  _building = TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, buildingData);
}

void UnlockBuildItem::Start() {
  if (_building) {
    if (_sprBuildIcon) _sprBuildIcon->SetSpriteName(_building->icon);
    if (_labBuildName) _labBuildName->SetText(LanguageString::GetLang(_building->name));
  }
  if (_btnCheckBuild) _btnCheckBuild->onClick.Add(this, &UnlockBuildItem::OnClickBuild);
}

void UnlockBuildItem::OnClickBuild() {
  auto registry = UINodeManager::Instance();
  if (!registry || !_building) return;
  const glm::vec3 at = transform().localPosition();
  auto tip = registry->ShowUINodes<ViewTextTips>(UIMANAGE_MUTEX::UIMANAGE_TextTipsView, &transform(), -1.0f,
                                                 at.x, at.y);
  if (!tip) return;
  // Falls back to the name when the building has no function text. Both are language keys,
  // translated on the next line.
  const std::string& content = _building->des_fuction.empty() ? _building->name : _building->des_fuction;
  tip->InitTipsContent("", LanguageString::GetLang(content), -1);
  // The tip becomes a child of this row, so the zero position puts it at the row's origin; the
  // offset is then half the icon's height, 40 for an icon 80 high, or 0 without an icon.
  tip->transform().SetParent(&transform(), false);
  tip->transform().SetLocalPosition(glm::vec3(0.0f));
  tip->InitOffset(0, _sprBuildIcon ? _sprBuildIcon->height() / 2 : 0);
  tip->ResetLoacalPos();
}
