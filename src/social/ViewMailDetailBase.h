// The frame of every mail window: title, subtitle, send time, delete and favourite, and paging to
// the previous and next entry of the mail box. The mail shown and its place in the box are shared
// by all mail windows; each window refreshes from them when it is enabled.
#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "social/MailCell.h"
#include "ui/PopupPanel.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class ViewMailDetailBase : public PopupPanel {
 public:
  ViewMailDetailBase() = default;
  ViewMailDetailBase(const ViewMailDetailBase& other) : PopupPanel(other) {}  // finds its own widgets

  // The mail window object made last; cleared when that object is destroyed.
  static engine::Ref<ViewMailDetailBase>& Instance();
  // The mail being shown: a copy of the store's record, which the store may drop or reuse for
  // another mail while a window or a report request still needs this one.
  static std::shared_ptr<const MailCell>& m_mailCell();
  // A copy of the record for the windows to keep.
  static std::shared_ptr<const MailCell> CopyOf(const MailCell& mail);
  static int& m_index();  // its position in the mail box's list

  static void SetIndex(int index) { m_index() = index; }
  static void SetMailCell(const MailCell& mail) { m_mailCell() = CopyOf(mail); }

  // Paging: step 1 the next entry, -1 the previous, 0 only the buttons and the page label.
  void ResetUpNext(int step);
  void NextMailOnClick() { ResetUpNext(1); }
  // Title, subtitle and time of the mail, then the paging; false without a mail. Each window
  // refreshes when it is enabled.
  virtual bool RefreshUI();
  void LastMailOnClick() { ResetUpNext(-1); }

  engine::Ref<engine::Transform> tr;  // the window's root
  engine::Ref<widgets::UILabel> m_TitleLabel, m_subLabel, m_pageCount, m_timeHMS;
  engine::Ref<widgets::UIButton> m_delBtn, m_favoritesBtn, m_lastMailBtn, m_nextMailBtn;
  engine::Ref<engine::Transform> m_upNextTr;

 protected:
  void Start() override { PopupPanel::Start(); }
  // Creation: publishes Instance, finds the frame's widgets and binds its buttons.
  void Awake() override;
  void OnEnable() override {}
  void OnDisable() override {}
  void OnDestroy() override;

  // Drops the mail and closes.
  virtual void DelOnClick();
  // Asks the server to flip the mail's favourite; the window stays as it is.
  virtual void FavoriteOnClick();

  // Opens a mail window of class T as window id with the mail stored for it.
  template <class T>
  static void ShowDetail(UIMANAGE_MUTEX id, const MailCell& mail);
  // Opens the window of class T as window id; one already shown refreshes with what is stored now.
  template <class T>
  static void ShowWindow(UIMANAGE_MUTEX id);
  static void HideDetail(UIMANAGE_MUTEX id);
  // Drops every mail of the type that the mail box's tab lists (the clicked mail's tab without
  // the box): a mail kept in another tab, such as the favourites, stays.
  static void DropTypeOfBoxTab(int mailType);
};

template <class T>
void ViewMailDetailBase::ShowDetail(UIMANAGE_MUTEX id, const MailCell& mail) {
  m_mailCell() = CopyOf(mail);
  ShowWindow<T>(id);
}

template <class T>
void ViewMailDetailBase::ShowWindow(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  const auto shown = registry->template GetUINode<T>(id);
  const bool wasShown = shown && shown->gameObject().activeInHierarchy();
  auto ui = UIManager::Instance();
  auto window = registry->template ShowUINodes<T>(id, ui ? ui->CenterAnchor() : nullptr, 5.0f);
  if (window && wasShown) window->RefreshUI();
}
