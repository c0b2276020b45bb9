/*
 * Runs the foundry's window on top of the shared building window, adding a hint by level and a bar
 * for equipment jobs. Most overrides call ViewBuildBase first and then update their own widgets,
 * skipping those that were not found. FoundryEntry is separate: it sits on a button and opens the
 * catalogue or collection window that its text names.
 */
#include "hero/ViewForging.h"

#include "city/CBuilding.h"
#include "city/CSLGObject.h"
#include "data/LanguageString.h"
#include "hero/EquipWindows.h"
#include "hero/ViewEquipmentCollectArk.h"
#include "hero/ViewEquipmentPreview.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/QueueListManage.h"
#include "ui/ProgressBars.h"
#include "ui/TsTools.h"

void ViewForging::ShowViewForging(CSLGObject* p_cSLGOjbect) {
  if (!p_cSLGOjbect) return;
  // The current building is set before the window opens, so that the window shows this object's
  // building.
  m_cBuilding() = p_cSLGOjbect->Building();
  ShowViewForging();
}

void ViewForging::ShowViewForging() {
  equipwindows::Show<ViewForging>(UIMANAGE_MUTEX::UIMANAGE_ShowViewForging, equipwindows::kKeep);
}

void ViewForging::CloseCollege() {
  equipwindows::Hide(UIMANAGE_MUTEX::UIMANAGE_ShowViewForging, equipwindows::kKeep);
}

void ViewForging::BuildInfoCloseCallBack() {
  ShowViewForging(SelfObject());
}

void ViewForging::GetUI() {
  ViewBuildBase::GetUI();
  m_tipsLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/TipsLabel");
  m_progressCommonItem =
      TsTools::FindChildCom<ProgressCommonItem>(tr, "Top/ProgressParent/ProgressCommonItem");
  _btnForgeAll = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_ForgeAll");
  _btnForgeSuit = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_ForgeSuit");
}

void ViewForging::Start() {
  ViewBuildBase::Start();
  // Both buttons share one handler, which only shows a red notice.
  for (const auto& button : {_btnForgeAll, _btnForgeSuit})
    if (button) button->onClick.Add(this, &ViewForging::NotOpenOnClick);
}

void ViewForging::NotOpenOnClick() {
  if (auto ui = UIManager::Instance()) ui->AddHudText("[ff0000]" + LanguageString::GetLang("LS_003") + "[-]");
}

void ViewForging::InitData() {
  ViewBuildBase::InitData();
}

void ViewForging::RefreshUI() {
  ViewBuildBase::RefreshUI();
  // The hint depends on the building's level, so it is left as it is while there is no building
  // data.
  if (!m_buildData || !m_tipsLabel) return;
  // Level 16 still shows the first hint, level 17 the second.
  m_tipsLabel->SetText(LanguageString::GetLang(m_buildData->level < kHintLevel ? "ui_armorfactory_2_1"
                                                                               : "ui_armorfactory_2_2"));
}

void ViewForging::QueueChange() {
  ViewBuildBase::QueueChange();
  if (!m_progressCommonItem) return;
  const auto jobs = QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Equip);
  // The bar is switched on only when a job exists; an empty queue leaves its state alone here.
  if (!jobs.empty()) m_progressCommonItem->gameObject().SetActive(true);
  // One bar serves the whole queue, so with several jobs the last one is the last it is given.
  for (const auto& job : jobs) m_progressCommonItem->SetProcessQueueItem(job);
}

void FoundryEntry::Awake() {
  if (auto button = gameObject().GetComponent<widgets::UIButton>())
    button->onClick.Add(this, &FoundryEntry::OnClick);
}

void FoundryEntry::OnClick() {
  // The name must match exactly, including case; anything else, an empty name too, opens nothing
  // and logs a warning.
  if (window == "ViewEquipmentPreviewAll") {
    ViewEquipmentPreviewAll::ShowView();
  } else if (window == "ViewEquipmentPreviewSuit") {
    ViewEquipmentPreviewSuit::ShowView();
  } else if (window == "ViewEquipmentCollectArk") {
    ViewEquipmentCollectArk::ShowViewEquipmentCollectArk();
  } else {
    engine::Debug::LogWarning("FoundryEntry: no window " + window);
  }
}
