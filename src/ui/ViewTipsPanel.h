// A window with a title and a text (id 165), and the base of the confirm dialog.
#pragma once

#include <string>

#include "ui/PopupPanel.h"

namespace widgets {
class UILabel;
}  // namespace widgets

class ViewTipsPanel : public PopupPanel {
 public:
  // Shows the window under the centre anchor (remove time 0) with the two texts.
  static engine::Ref<ViewTipsPanel> ShowSureOption(const std::string& title, const std::string& content);
  // Sets the two labels.
  void Init(const std::string& title, const std::string& content);

  engine::Ref<engine::Transform> tr;             // its transform
  engine::Ref<widgets::UILabel> m_titleLabel;    // "Lab_Tittle"
  engine::Ref<widgets::UILabel> m_contentLabel;  // "Lab_Content"

 protected:
  // The creation set-up: finds the two labels.
  void Awake() override;
};
