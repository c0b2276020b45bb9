// The window of a player mail (162): subject, sender with portrait, the text as sent, and a
// reply that opens the write-mail window addressed to the sender.
#pragma once

#include "platform/engine/Task.h"
#include "social/ViewMailDetailBase.h"

namespace widgets {
class UIProgressBar;
class UISprite;
}  // namespace widgets

class ViewMailCustom : public ViewMailDetailBase {
 public:
  bool RefreshUI() override;
  ViewMailCustom() = default;
  ViewMailCustom(const ViewMailCustom& other) : ViewMailDetailBase(other) {}

  static void ShowViewCustomMail(const MailCell& mail);
  static void CloseViewCustomMail();

  // Reply: the write-mail window with the sender as receiver and the same subject, both locked.
  void WriteBackOnClick();

  engine::Ref<widgets::UISprite> m_lordIcon;        // "LordIcon"
  engine::Ref<widgets::UILabel> m_contentLabel;     // "MailScroll/ContentLabel"
  engine::Ref<widgets::UIButton> m_writeBack;       // "Top/WriteBack"
  engine::Ref<widgets::UIProgressBar> m_scrollBar;  // "ScrollBar"

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
  void OnDisable() override {}

 private:
  engine::Task ResetScrollAtEndOfFrame();
};
