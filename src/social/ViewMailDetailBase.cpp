/*
 * Keeps the mail being shown and its position in the box in one record, and drives the frame that
 * the mail windows build on. A window is opened after its mail has been copied into that record,
 * and its refresh reads the mail back from there. Paging moves the shared position, closes the
 * window and has the mail box open the entry found there. Deleting and marking as favourite only
 * send the mail's id through the mail manager.
 */
#include "social/ViewMailDetailBase.h"

#include "core/ClientContext.h"
#include "core/StringUtils.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "social/CMailManage.h"
#include "social/MailWidgets.h"
#include "social/ViewMail.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"

namespace {

// One record serves all window classes, so storing a mail for one window replaces the mail of the
// others.
struct DetailState {
  engine::Ref<ViewMailDetailBase> instance;
  std::shared_ptr<const MailCell> mail;
  int index = 0;
};

DetailState& State() {
  return ClientState<DetailState>();
}

}  // namespace

engine::Ref<ViewMailDetailBase>& ViewMailDetailBase::Instance() {
  return State().instance;
}

std::shared_ptr<const MailCell>& ViewMailDetailBase::m_mailCell() {
  return State().mail;
}

// A cell that is neither valid nor typed gives an empty cell, not null, so the null checks on the
// shared mail pass for it.
std::shared_ptr<const MailCell> ViewMailDetailBase::CopyOf(const MailCell& mail) {
  auto copy = std::make_shared<MailCell>();
  if (mail.IsValidMail() || mail.MailType() != -1) copy->InitMail(mail.GetMail());
  return copy;
}

int& ViewMailDetailBase::m_index() {
  return State().index;
}

void ViewMailDetailBase::Awake() {
  // Derived windows must call this Awake from their own, or Instance, the frame's widgets and its
  // button handlers stay unset.
  Instance() = engine::Ref<ViewMailDetailBase>(this);
  const engine::Transform* root = &transform();
  tr = engine::Ref<engine::Transform>(&transform());
  m_TitleLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Top/Title");
  m_subLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Top/SubTitle");
  m_pageCount = TsTools::FindChildCom<widgets::UILabel>(root, "Top/PageCount");
  m_timeHMS = TsTools::FindChildCom<widgets::UILabel>(root, "Top/TimeHMS");
  m_delBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Top/DelBtn");
  m_favoritesBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Top/FavoritesBtn");
  m_upNextTr = transform().Find("UpNext");
  m_lastMailBtn = TsTools::FindChildCom<widgets::UIButton>(root, "UpNext/LastBtn");
  m_nextMailBtn = TsTools::FindChildCom<widgets::UIButton>(root, "UpNext/NextBtn");
  if (m_delBtn) m_delBtn->onClick.Add(this, &ViewMailDetailBase::DelOnClick);
  if (m_favoritesBtn) m_favoritesBtn->onClick.Add(this, &ViewMailDetailBase::FavoriteOnClick);
  if (m_lastMailBtn) m_lastMailBtn->onClick.Add(this, &ViewMailDetailBase::LastMailOnClick);
  if (m_nextMailBtn) m_nextMailBtn->onClick.Add(this, &ViewMailDetailBase::NextMailOnClick);
}

void ViewMailDetailBase::OnDestroy() {
  // A newer window may have taken Instance over already; its entry must survive the end of this
  // one.
  if (Instance().Get() == this) Instance().Reset();
}

bool ViewMailDetailBase::RefreshUI() {
  const auto& mail = m_mailCell();
  if (!mail) {
    engine::Debug::LogError("MailCell is null");
    return false;
  }
  mailui::SetText(m_TitleLabel, mail->MainTitle());
  mailui::SetText(m_subLabel, mail->SubTitle());
  mailui::SetText(m_timeHMS, mail->Time());
  ResetUpNext(0);
  return true;
}

// The position stops at both ends of the list. At index 2 of 5, step 1 gives index 3 and the label
// "4/5"; at index 4 it stays, and the same entry is opened again. Step 0 neither closes nor opens
// a window, which lets RefreshUI call it without starting another round.
void ViewMailDetailBase::ResetUpNext(int step) {
  auto box = ViewMail::Instance();
  if (!box) return;
  const int count = box->GetMailCount();
  int& index = m_index();
  if (step == 1 && index + 1 < count) ++index;
  if (step == -1 && index > 0) --index;
  // Closes first, because the entry opened below may need a window of another class.
  if (step != 0) Close();
  mailui::SetActive(m_lastMailBtn, index > 0);
  mailui::SetActive(m_nextMailBtn, index + 1 < count);
  mailui::SetText(m_pageCount, StringUtils::Format("{0}/{1}", index + 1, count));
  if (step != 0) box->ShowMailDetail(index);
}

void ViewMailDetailBase::DelOnClick() {
  if (const auto& mail = m_mailCell()) CMailManage::SendMailDrop(mail->GetMail().id());
  Close();
}

void ViewMailDetailBase::FavoriteOnClick() {
  if (const auto& mail = m_mailCell()) CMailManage::SendMailFavorite(mail->GetMail().id());
}

void ViewMailDetailBase::HideDetail(UIMANAGE_MUTEX id) {
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(id, 5.0f);
}

// The open box decides the tab. Without it the stored mail does, where the favourite flag outranks
// the mail's own category; with neither, the report tab is used.
void ViewMailDetailBase::DropTypeOfBoxTab(int mailType) {
  MailCategory tab = MailCategory::Report;
  if (auto box = ViewMail::Instance())
    tab = box->m_mailCategory;
  else if (const auto& mail = m_mailCell())
    tab = mail->GetMail().isfavorites() == 1 ? MailCategory::Favorites
                                             : static_cast<MailCategory>(mail->MailCategory());
  for (const MailCell* inTab : CMailManage::GetAllMailCategory(tab)) {
    if (!inTab || inTab->MailType() != mailType) continue;
    CMailManage::SendMailDrop(inTab->GetMail().id());
  }
}
