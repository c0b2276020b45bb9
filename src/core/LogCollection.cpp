/*
 * Copies engine log messages into a grid of cloned cells and wires two buttons to clear and toggle
 * the list. Start connects the buttons, while the log listener lives from OnEnable to OnDisable.
 * AddLog does not look at isOpen, so cells are also made while the list is hidden.
 */
#include "core/LogCollection.h"

#include "core/GlobalData.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"

void LogCollection::Start() {
  if (m_btnClear) widgets::UIEventListener::Get(*m_btnClear)->onClick.Add(this, &LogCollection::ClickedClear);
  if (m_btnOpen) widgets::UIEventListener::Get(*m_btnOpen)->onClick.Add(this, &LogCollection::ClickedOpen);
}

void LogCollection::OnEnable() {
  m_listener = engine::Debug::AddListener([this](const engine::LogEntry& entry) { AddLog(entry.message); });
}

void LogCollection::OnDisable() {
  // The listener captures this, so it must not outlive the component.
  engine::Debug::RemoveListener(m_listener);
  m_listener = 0;
}

void LogCollection::AddLog(const std::string& message) {
  if (!m_grid || !m_cloneItem) return;
  auto cell = GlobalData::CloneItem(&m_grid->transform(), m_cloneItem.Get());
  if (!cell) return;
  cell->gameObject().SetActive(true);
  if (auto label = TsTools::FindChildCom<widgets::UILabel>(cell.Get(), kCellLabel)) label->SetText(message);
  m_itemList.push_back(cell);
  m_grid->Reposition();
}

void LogCollection::OnClickClear() {
  GlobalData::DestroyItemList(m_itemList);
}

void LogCollection::OnClickOpen() {
  ++index_;
  // Presses 1 to 3 end here with the list hidden; press 4 goes on to show it, and press 5 hides it
  // again.
  ShowList(false);
  if (index_ >= kPressesToShow) {
    index_ = 0;
    ShowList(true);
  }
}

void LogCollection::ShowList(bool show) {
  isOpen = show;
  if (m_scrollView) m_scrollView->gameObject().SetActive(show);
  if (m_showTr) m_showTr->gameObject().SetActive(show);
}
