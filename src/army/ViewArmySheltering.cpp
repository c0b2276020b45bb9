/*
 * Shows the hidden troops and lets the player call them back. Awake finds the widgets and wires
 * the buttons; each enabling then runs Init before RefreshUI, because the drawing uses the row and
 * the total that Init stores. The bar follows the first shelter queue alone, while the recall
 * walks the whole list of them.
 */
#include "army/ViewArmySheltering.h"

#include "army/ArmyViewHelpers.h"
#include "army/ViewHiddenArmyHole.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "player/QueueListManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

void ViewArmySheltering::ShowViewArmySheltering() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  // Without a UI manager the window is still requested, with a null anchor; only a missing
  // registry stops the opening.
  registry->ShowUINodes<ViewArmySheltering>(UIMANAGE_MUTEX::UIMANAGE_ViewArmySheltering,
                                            ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewArmySheltering::CloseViewArmySheltering() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewArmySheltering, 5.0f);
}

void ViewArmySheltering::Awake() {
  const engine::Transform* root = &transform();
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Name");
  m_descriptLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Item/DescriptLabel");
  m_armyCountLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Item/ArmyCountLabel");
  m_detailsBtn = TsTools::FindChildCom<widgets::UIButton>(root, "DetailsBtn");
  m_recallBtn = TsTools::FindChildCom<widgets::UIButton>(root, "RecallBtn");
  m_progress = TsTools::FindChildCom<ProgressShelteringItem>(root, "ProgressShelteringItem");
  m_details = TsTools::FindChildCom<ViewShelteringDetails>(root, "ViewShelteringDetails");
  // The handlers are added here and not in OnEnable, where every reopening of a kept window would
  // add them once more and one click would act several times.
  if (m_detailsBtn) m_detailsBtn->onClick.Add(this, &ViewArmySheltering::DetailsOnClick);
  if (m_recallBtn) m_recallBtn->onClick.Add(this, &ViewArmySheltering::RecallOnClick);
}

void ViewArmySheltering::OnEnable() {
  Init();
  RefreshUI();
}

void ViewArmySheltering::Init() {
  m_buildingDesData = TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData,
                                                                  ViewHiddenArmyHole::kShelterDescription);
  // The sum below adds onto the member, so it starts from 0 each time: without this, a second
  // enabling with 300 hidden soldiers would show 600.
  m_soliderTotal = 0;
  // Stacks with a hiding count of 0 or less are left out, so a negative count cannot lower the
  // total: 200, 0 and 100 give 300.
  for (const auto& stack : GlobalData::LstArmy())
    if (stack.hiding() >= 1) m_soliderTotal += stack.hiding();
}

void ViewArmySheltering::RefreshUI() {
  if (!m_buildingDesData) return;
  army::SetText(m_nameLabel, LanguageString::String(m_buildingDesData->name));
  army::SetText(m_descriptLabel, StringUtils::Format("{0}{1}", LanguageString::String("XJGL_ui_001"),
                                                     LanguageString::String("TSJZname_1")));
  army::SetText(m_armyCountLabel,
                StringUtils::Format("{0}：{1}", LanguageString::String("XJGL_ui_002"), m_soliderTotal));
  const auto queues = QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Shelter);
  // With no shelter queue the bar is not touched and keeps whatever it showed before.
  if (!queues.empty() && m_progress) m_progress->SetProcessQueueItem(queues.front());
}

void ViewArmySheltering::DetailsOnClick() {
  engine::Debug::Log("DetailsOnClick");
  if (m_details) m_details->Show(true);
}

void ViewArmySheltering::RecallOnClick() {
  engine::Debug::Log("RecallOnClick");
  // Each queue is cancelled by its own request, and null entries are passed over. The window then
  // closes without waiting for replies, also when the list was empty.
  for (const auto& item : QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Shelter))
    if (item) QueueListManage::SendQueueCancle(item->UserQueue());
  Close();
}
