// The window of a notice mail (118): the frame with title and subtitle swapped and the body text.
#pragma once

#include "social/ViewMailDetailBase.h"

class ViewMailNotice : public ViewMailDetailBase {
 public:
  bool RefreshUI() override;
  ViewMailNotice() = default;
  ViewMailNotice(const ViewMailNotice& other) : ViewMailDetailBase(other) {}

  static void ShowViewNoticeMail(const MailCell& mail);
  static void CloseViewNoticeMail();

  engine::Ref<widgets::UILabel> m_contentLabel;  // "MailScroll/ContentLabel"

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
  void OnDisable() override {}
};
