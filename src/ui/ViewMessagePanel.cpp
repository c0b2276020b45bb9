/*
 * Shows short text lines that vanish by themselves. ViewMessagePanel registers itself in Awake
 * and, for each message, spawns a MessageItem, hangs it into its grid and has the grid laid out
 * again. From then on the item runs alone: OnEnable restarts its clock and Update deactivates it
 * when the time is up.
 */
#include "ui/ViewMessagePanel.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "data/TextTables.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

struct ViewMessagePanelState {
  engine::Ref<ViewMessagePanel> instance;
};

}  // namespace

// ============================================================================================
// [SECTION] Panel
// ============================================================================================

engine::Ref<ViewMessagePanel>& ViewMessagePanel::Instance() {
  return ClientState<ViewMessagePanelState>().instance;
}

engine::Ref<ViewMessagePanel> ViewMessagePanel::Show() {
  auto registry = UINodeManager::Instance();
  // Without a registry the result is empty; without a UI manager the panel is still requested,
  // with a null parent.
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<ViewMessagePanel>(UIMANAGE_MUTEX::UIMANAGE_ViewMessagePanel,
                                                 ui ? ui->CenterAnchor() : nullptr, -1.0f);
}

void ViewMessagePanel::ShowMessage(const std::string& text) {
  engine::Ref<ViewMessagePanel> self(this);
  TsTools::SpawUI<MessageItem>("MessageItem", [self, &text](const engine::Ref<MessageItem>& item) {
    if (!item || !self) return;
    // The line joins the grid before the layout calls below, so that they place it too.
    GlobalData::AddChild(self->m_gridTr.Get(), &item->transform());
    item->RefreshUI(text);
    if (self->m_grid) {
      self->m_grid->Reposition();
      self->m_grid->repositionNow = true;
    }
  });
}

std::string ViewMessagePanel::GetMessageType(int type) {
  auto row = TableTool<MessageData>::GetTableDataRow(TableType::Message, type);
  return row ? LanguageString::String(row->text) : std::string();
}

void ViewMessagePanel::Awake() {
  Instance() = engine::Ref<ViewMessagePanel>(this);
  tr = engine::Ref<engine::Transform>(&transform());
  m_gridTr = transform().Find("Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(tr, "Grid");
}

void ViewMessagePanel::OnDestroy() {
  // A panel that registered later is left in place.
  if (Instance().Get() == this) Instance().Reset();
}

// ============================================================================================
// [SECTION] Toast line
// ============================================================================================

void MessageItem::RefreshUI(const std::string& text) {
  // Kept as well as drawn, because the label may not be resolved yet; OnEnable writes the stored
  // text again.
  m_meg = text;
  if (m_messageLabel) m_messageLabel->SetText(text);
}

void MessageItem::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_messageLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "MessageLabel");
}

void MessageItem::OnEnable() {
  UIHooks::PlayOpenClip(*this);
  if (m_messageLabel) m_messageLabel->SetText(m_meg);
  time = 0.0f;
}

void MessageItem::Update() {
  time += engine::Time::deltaTime();
  // The limit itself still counts as visible: with frames of 0.5 s the line survives the fourth,
  // at exactly 2.0, and goes inactive on the fifth, at 2.5.
  if (time > kShowSeconds) {
    gameObject().SetActive(false);
    time = 0.0f;
  }
}
