// The plain text dialog (window 105): a title, an editable text, and confirm and cancel buttons.
#pragma once

#include <functional>
#include <string>

#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/PopupPanel.h"

class ViewInputStr : public PopupPanel {
 public:
  using OnSure = std::function<void(const std::string&)>;
  using OnCancel = std::function<void()>;

  ViewInputStr() = default;
  ViewInputStr(const ViewInputStr& other) : PopupPanel(other) {}

  // Shows the dialog (centre anchor, remove time 5); empty title and captions take "TS_tip_002",
  // "Button_000" and "JZui_006".
  static engine::Ref<ViewInputStr> ShowInputOption(OnSure onSure, OnCancel onCancle,
                                                   const std::string& content, std::string tilttle,
                                                   std::string sure, std::string cancle);
  void Init(OnSure onSure, OnCancel onCancle, const std::string& content, const std::string& tittle,
            const std::string& sure, const std::string& cancle);
  // Row 0 (the buttons) is shown for index 0 and hidden for any other.
  void ShowType(int index);
  // The text as edited: the input's value (the label shows it escaped).
  std::string Content() const;

  engine::Ref<widgets::UIButton> _btnSure, _btnCancle;
  engine::Ref<widgets::UILabel> _labContent, _labSure, _labCancle, _labTittle;
  engine::Ref<widgets::UIInput> _input;  // "BG/Input", the input writing "BG/Lab_Content"
  engine::Ref<engine::GameObject> type0;

 protected:
  void Awake() override;
};
