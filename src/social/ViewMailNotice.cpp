/*
 * Shows a notice's text inside the shared mail frame, reading the mail stored when the window was
 * opened.
 */
#include "social/ViewMailNotice.h"

#include "social/MailWidgets.h"

void ViewMailNotice::ShowViewNoticeMail(const MailCell& mail) {
  ShowDetail<ViewMailNotice>(UIMANAGE_MUTEX::UIMANAGE_ViewNoticeMail, mail);
}

void ViewMailNotice::CloseViewNoticeMail() {
  HideDetail(UIMANAGE_MUTEX::UIMANAGE_ViewNoticeMail);
}

void ViewMailNotice::Awake() {
  ViewMailDetailBase::Awake();
  m_contentLabel = mailui::LabelAt(&transform(), "MailScroll/ContentLabel");
}

bool ViewMailNotice::RefreshUI() {
  if (!ViewMailDetailBase::RefreshUI()) return false;
  const MailCell& mail = *m_mailCell();
  // Overwrites the heading the base refresh has just set, so the order of the two matters.
  mailui::SetText(m_TitleLabel, mail.SubTitle());
  mailui::SetText(m_subLabel, mail.MainTitle());
  mailui::SetText(m_contentLabel, mail.MailContent());
  return true;
}
