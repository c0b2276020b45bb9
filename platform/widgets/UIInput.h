// A text input: its value, shown in its label (the default text while empty), a limit of
// characters counted in UTF-16 units as the original runtime counts them, an optional
// character validation, and change and submit notifications. The value setter notifies its
// change list when the value changes (Set(value, false) does not).
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/widgets/UIEventHandler.h"
#include "platform/widgets/UILabel.h"

namespace widgets {

class UIInput : public engine::Behaviour, public UIEventHandler {
 public:
  enum class InputType { Standard, AutoCorrect, Password };
  enum class Validation { None, Integer, Float, Alphanumeric };

  UIInput() = default;
  UIInput(const UIInput&) = default;

  // The label the value is written to.
  engine::Ref<UILabel> label;
  std::string labelPath;  // from templates: resolved when the input wakes
  // Shown while the value is empty and the input is not selected; taken from the label's text
  // when the input wakes if unset.
  std::string defaultText;
  InputType inputType = InputType::Standard;
  Validation validation = Validation::None;
  // Most UTF-16 units the value may hold; 0: no limit.
  int characterLimit = 0;

  engine::Delegate<void()> onChange;
  engine::Delegate<void()> onSubmit;
  // The input whose change or submit list is running (absent outside).
  static engine::Ref<UIInput> current();

  const std::string& value() const { return m_value; }
  void SetValue(std::string_view text) { Set(text, true); }
  // Sets the value cut to the character limit (never inside a character); notifies the change
  // list when it changed and `notify`.
  void Set(std::string_view text, bool notify);

  bool isSelected() const { return m_selected; }
  // Typing: appends each character the validation and the limit accept; notifies once when the
  // value changed.
  void Insert(std::string_view text);
  // The backspace key: removes the last character.
  void DeleteBackward();
  // The return key: raises the submit list.
  void Submit();

  // UTF-16 units of a UTF-8 text (a character beyond U+FFFF counts two).
  static int Utf16Length(std::string_view text);
  // The longest start of `text` of at most `limit` UTF-16 units.
  static std::string_view CutToUtf16Units(std::string_view text, int limit);

  void OnSelect(bool selected) override;
  void RemapReferences(const engine::InstanceMap& map) override;

 protected:
  void Awake() override;

 private:
  bool Accepts(std::string_view character, const std::string& typed) const;  // typed: the value so far
  void UpdateLabel();
  void RaiseChange();

  std::string m_value;
  bool m_selected = false;
};

}  // namespace widgets
