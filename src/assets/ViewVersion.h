// The version window of the start-up scene: the progress of the resource update (a bar with a
// percentage, a slider with a tip text and a status line, and a speed text) and a message panel
// with one button, used for the retry questions of the start-up check and of the login. It is a
// scene object of the first scene, not opened through the window registry, and it shows nothing
// of its own until asked. Headless, it keeps what the panels would draw.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

// The two parts of the downloaded resources.
enum class BundlePart { BundlePart0 = 0, BundlePart1 = 1, BundlePartCount = 2 };

using UpdateResourceDelegate = std::function<void(BundlePart part)>;

class ViewVersion : public engine::Behaviour {
 public:
  // The window while it exists.
  static engine::Ref<ViewVersion> instance();

  // Sets the message text and the button caption, shows the message panel, keeps the callback.
  void showMessage(const std::string& msg, const std::string& btnStr, UpdateResourceDelegate okClick);
  // The message button: hides the message panel, then runs the kept callback with the part.
  void onClickOk();
  void OnClickProcess() { ProcessContent = true; }  // the control that shows the detail panel
  // Set the part the window shows and hide the message panel, the tips, the slider panel and
  // the detail panel.
  void initPart0() { initPart(BundlePart::BundlePart0); }
  void initPart(BundlePart part);
  void hidePanel();  // hides the same four
  void showSlider(bool flag) {
    if (SliderPanel != flag) SliderPanel = flag;
  }
  void showProcessTips(bool flag) { ProcessTips = flag; }
  void showProcessContent() { ProcessContent = true; }
  void hideProcessContent() { ProcessContent = false; }
  // Shows the progress: bar and slider at value, the whole per cent, the speed and the status,
  // and the tip chosen by the value. The file name is not shown.
  void progressCallBack(float value, const std::string& filename, const std::string& sizeTips,
                        const std::string& downLoadSpeed);

  // The tip texts; at least seven (six below 0.6 and a last one).
  std::vector<std::string> messageText = {"Checking the resources ...", "Fetching the server list ...",
                                          "Comparing the versions ...", "Fetching the new resources ...",
                                          "Preparing the world ...",    "Almost there ...",
                                          "Entering the game ..."};

  // ---- What the panels show ----
  bool MessagePanel = false;                            // the message panel is shown
  std::string m_message;                                // its text (MessageTextLabel)
  std::string m_buttonText;                             // its button's caption (BtnLabel)
  bool ProcessTips = false;                             // the tips panel (kept hidden)
  bool SliderPanel = false;                             // the slider panel
  bool ProcessContent = false;                          // the detail panel
  float m_SliderSlider = 0;                             // slider value, 0 to 1
  float m_ProcessSlider = 0;                            // the bar sprite's fill amount
  std::string m_SliderFilename;                         // the tip text
  std::string m_SliderDownloadsize;                     // the status line
  std::string m_ProcessValue;                           // the per cent text
  std::string m_ProcessDownloadSpeed;                   // the speed text
  BundlePart m_DownloadPart = BundlePart::BundlePart0;  // the part the window shows
  UpdateResourceDelegate onOkClickCallBack;             // the message button's callback

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool m_enabledOnce = false;
};
