// The version window of the boot flow. This holds its message box: a text, one button and the
// action the button runs with the download part the window is on. The download views grow with
// the hot-update feature.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

// The two parts of the downloaded resources; BundlePartCount counts them.
enum class BundlePart { BundlePart0 = 0, BundlePart1 = 1, BundlePartCount = 2 };

using UpdateResourceDelegate = std::function<void(BundlePart part)>;

class ViewVersion : public engine::Behaviour {
 public:
  // The window while it exists (the current context's).
  static engine::Ref<ViewVersion>& instance();

  // Shows the message box with the text and the button text and keeps the action of the button.
  void showMessage(const std::string& msg, const std::string& btnStr, UpdateResourceDelegate okClick);
  // The button: hides the message box, then runs the kept action with the current part.
  void ClickOk();

  std::string m_message;                        // the message box's text
  std::string m_buttonText;                     // its button's text
  bool m_messageShown = false;                  // the message box is shown
  BundlePart m_part = BundlePart::BundlePart0;  // the download part the window is on
  UpdateResourceDelegate m_okClick;             // the button's action

 protected:
  void Awake() override;
  void OnDestroy() override;
};
