/*
 * Shows the diamond count each time the header is enabled and leads to the crystal shop. Awake
 * finds the label that RefreshDimaond writes, and the label keeps its text while no record is
 * loaded.
 */
#include "player/PayTitle.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/BackpackerPanel.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"

void PayTitle::Awake() {
  labDimaond = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Icon/LabDimaond");
  btnBuy = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_ByBtn");
  if (btnBuy) btnBuy->onClick.Add(this, &PayTitle::OnBuy);
}

void PayTitle::OnEnable() {
  RefreshDimaond();
}

void PayTitle::RefreshDimaond() {
  const auto& role = GlobalData::RoleData();
  if (role && role->Loaded && labDimaond) labDimaond->SetText(StringUtils::FormatDiamon(role->Diamond));
}

void PayTitle::OnBuy() {
  // Set before the window opens, so the category is already chosen.
  BackpackerPanel::Category() = BackpackerPanel::kCrystalShop;
  BackpackerPanel::ShowViewBackPack();
}
