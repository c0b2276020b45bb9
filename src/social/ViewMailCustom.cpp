/*
 * Shows one stored player mail and lets the reader answer it. Every refresh runs the shared frame
 * first, then replaces its heading and fills in text and portrait, all from the mail cell that the
 * mail windows share.
 */
#include "social/ViewMailCustom.h"

#include "platform/widgets/UIButton.h"
#include "social/MailWidgets.h"
#include "social/ViewWriteMail.h"

void ViewMailCustom::ShowViewCustomMail(const MailCell& mail) {
  ShowDetail<ViewMailCustom>(UIMANAGE_MUTEX::UIMANAGE_ViewCustomMail, mail);
}

void ViewMailCustom::CloseViewCustomMail() {
  HideDetail(UIMANAGE_MUTEX::UIMANAGE_ViewCustomMail);
}

void ViewMailCustom::Awake() {
  ViewMailDetailBase::Awake();
  const engine::Transform* root = &transform();
  m_lordIcon = TsTools::FindChildCom<widgets::UISprite>(root, "LordIcon");
  m_contentLabel = mailui::LabelAt(root, "MailScroll/ContentLabel");
  m_writeBack = TsTools::FindChildCom<widgets::UIButton>(root, "Top/WriteBack");
  m_scrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(root, "ScrollBar");
  if (m_writeBack) m_writeBack->onClick.Add(this, &ViewMailCustom::WriteBackOnClick);
}

bool ViewMailCustom::RefreshUI() {
  if (!ViewMailDetailBase::RefreshUI()) return false;
  const MailCell& mail = *m_mailCell();
  // The frame has just written these two labels the other way round, so this must come after the
  // base refresh.
  mailui::SetText(m_TitleLabel, mail.SubTitle());
  mailui::SetText(m_subLabel, mail.MainTitle());
  mailui::SetText(m_contentLabel, mail.MailContent());
  mailui::SetSprite(m_lordIcon, mailui::HeroIcon(mail.GetMail().fromgeneralid()));
  StartCoroutine(ResetScrollAtEndOfFrame());
  return true;
}

// Waits until the frame ends, so the scroll bar is reset after the new text is in place.
engine::Task ViewMailCustom::ResetScrollAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  mailui::ResetScroll(m_scrollBar);
}

void ViewMailCustom::WriteBackOnClick() {
  const auto& mail = m_mailCell();
  if (!mail) return;
  const int type = mail->MailType();
  // Only these two mail types can be answered; for others the click does nothing and the window
  // stays open.
  if (type != 301 && type != 302) return;
  ViewWriteMail::ShowViewWriteMail(false, mail->GetMail().fromusername(), mail->GetMail().title(), false);
  Close();
}
