// The confirm dialog (id 22): two buttons (sure and cancel, row "BG/Type0") or one (sure, row
// "BG/Type1"). Each two-button question gets a fresh dialog; a one-button question reuses a
// cached dialog. Empty texts take the localised defaults.
#pragma once

#include <functional>
#include <string>

#include "ui/ViewTipsPanel.h"

namespace widgets {
class UIButton;
}  // namespace widgets

class ViewSureOption : public ViewTipsPanel {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kDefaultTitle = "TS_tip_002";
  static constexpr const char* kDefaultSure = "Button_000";
  static constexpr const char* kDefaultCancel = "JZui_006";

  // True while a confirm dialog is enabled.
  static bool& isShow();

  // The one-button dialog, shown with remove time 0: the button closes it and runs onSure; the
  // close button runs onCloseButton.
  static engine::Ref<ViewSureOption> ShowSureOption(const Action& onSure, const std::string& content,
                                                    const std::string& title = {},
                                                    const std::string& sure = {},
                                                    const Action& onCloseButton = {});
  // The two-button dialog, shown with remove time 5; a dialog already in the slot is removed
  // first, with its background.
  static engine::Ref<ViewSureOption> ShowSureOption(const Action& onSure, const Action& onCancel,
                                                    const std::string& content, const std::string& title = {},
                                                    const std::string& sure = {},
                                                    const std::string& cancel = {});
  // Raises the dialog over the 3D model view while one is open; nothing otherwise.
  static void ResetDepth(engine::Transform* dialog);

  void Init(const Action& onSure, const Action& onCancel, const std::string& content, std::string title,
            std::string sure, std::string cancel);
  void Init(const Action& onSure, const std::string& content, std::string title, std::string sure,
            const Action& onCloseButton);
  // Replaces each empty text by the localised text of its default key.
  static void SetText(std::string& title, std::string& sure, std::string& cancel);
  // Row 0 (two buttons) is active for index 0, row 1 (one button) for index 1.
  void ShowType(int index);

  // The base close, then CloseCallBack.
  void ClickClose() override;
  // Close, then the action.
  void SureOnClick();
  void CancelOnClick();

  Action SureCallBack;
  Action CancelCallBack;
  Action CloseCallBack;

  engine::Ref<widgets::UIButton> _btnSure;       // "BG/Type0/Btn_Sure"
  engine::Ref<widgets::UIButton> _btnCancle;     // "BG/Type0/Btn_Cancle"
  engine::Ref<widgets::UILabel> _labSure;        // "BG/Type0/Btn_Sure/Lab_Sure"
  engine::Ref<widgets::UILabel> _labCancle;      // "BG/Type0/Btn_Cancle/Lab_Cancle"
  engine::Ref<engine::GameObject> type0;         // "BG/Type0"
  engine::Ref<engine::GameObject> type1;         // "BG/Type1"
  engine::Ref<widgets::UIButton> type1BtnSure;   // "BG/Type1/Btn_Sure"
  engine::Ref<widgets::UILabel> type1SureLabel;  // "BG/Type1/Btn_Sure/Lab_Sure"

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
