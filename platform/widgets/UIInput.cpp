/*
 * Keeps a text value within a UTF-16 limit, filters typed characters and mirrors the result to a
 * label. Set, Insert and DeleteBackward store the new value, refresh the label and only then raise
 * onChange, so handlers find both up to date. While a change or submit list runs, a scope makes
 * this input the current one, which tells handlers without arguments who called.
 */
#include "platform/widgets/UIInput.h"

#include "platform/widgets/Current.h"
#include "platform/widgets/ObjectPath.h"

namespace widgets {

namespace {
// Bytes of the UTF-8 sequence led by `lead` (1 for a stray byte, so text always advances).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

int Utf16Units(unsigned char lead) {
  return lead >= 0xF0 && lead < 0xF8 ? 2 : 1;
}
}  // namespace

engine::Ref<UIInput> UIInput::current() {
  return Current<UIInput>::Get();
}

int UIInput::Utf16Length(std::string_view text) {
  int units = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    units += Utf16Units(lead);
    i += SequenceLength(lead);
  }
  return units;
}

std::string_view UIInput::CutToUtf16Units(std::string_view text, int limit) {
  int units = 0;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Tested before the character is taken, so a surrogate pair is never split: limit 3 on "ab"
    // plus an emoji gives 2 + 2 > 3 and returns "ab".
    if (units + Utf16Units(lead) > limit) break;
    units += Utf16Units(lead);
    i += SequenceLength(lead);
  }
  // A sequence cut off at the end of the text can carry i past the size.
  return text.substr(0, std::min(i, text.size()));
}

void UIInput::Awake() {
  if (!label && !labelPath.empty()) {
    if (engine::GameObject* found = ResolveObjectPath(transform(), labelPath))
      label = found->GetComponent<UILabel>();
  }
  if (!label) label = GetComponentInChildren<UILabel>(true);
  // The label's text must be read before UpdateLabel, which overwrites it.
  if (defaultText.empty() && label) defaultText = label->text();
  UpdateLabel();
}

void UIInput::Set(std::string_view text, bool notify) {
  // Only the limit applies here; validation is for typed text, in Insert.
  if (characterLimit > 0) text = CutToUtf16Units(text, characterLimit);
  if (m_value == text) return;
  m_value = std::string(text);
  UpdateLabel();
  if (notify) RaiseChange();
}

bool UIInput::Accepts(std::string_view character, const std::string& typed) const {
  const char c = character.empty() ? '\0' : character.front();
  // The numeric rules look at what has been accepted so far, including earlier characters of the
  // same Insert: under Float, "1.2.3" ends as "1.23".
  switch (validation) {
    case Validation::None: return !character.empty() && c != '\n' && c != '\r';
    case Validation::Integer: return (c >= '0' && c <= '9') || (c == '-' && typed.empty());
    case Validation::Float:
      return (c >= '0' && c <= '9') || (c == '-' && typed.empty()) ||
             (c == '.' && typed.find('.') == std::string::npos);
    case Validation::Alphanumeric:
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  return false;
}

void UIInput::Insert(std::string_view text) {
  std::string next = m_value;
  for (size_t i = 0; i < text.size();) {
    const size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view character = text.substr(i, n);
    i += n;
    if (!Accepts(character, next)) continue;
    // A character that does not fit is skipped and the loop goes on, so a later one needing fewer
    // units may still be taken.
    if (characterLimit > 0 && Utf16Length(next) + Utf16Length(character) > characterLimit) continue;
    next.append(character);
  }
  if (next == m_value) return;
  m_value = std::move(next);
  UpdateLabel();
  RaiseChange();
}

void UIInput::DeleteBackward() {
  if (m_value.empty()) return;
  // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a three-byte character goes
  // as a whole.
  size_t end = m_value.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(m_value[end]) & 0xC0) == 0x80) --end;
  m_value.erase(end);
  UpdateLabel();
  RaiseChange();
}

void UIInput::Submit() {
  Current<UIInput>::Scope scope(this);
  onSubmit();
}

void UIInput::RaiseChange() {
  Current<UIInput>::Scope scope(this);
  onChange();
}

void UIInput::OnSelect(bool selected) {
  if (m_selected == selected) return;
  m_selected = selected;
  UpdateLabel();
}

void UIInput::UpdateLabel() {
  UILabel* target = label.Get();
  if (target == nullptr) return;
  if (m_value.empty()) {
    target->SetText(m_selected ? std::string_view() : std::string_view(defaultText));
  } else if (inputType == InputType::Password) {
    // One star per UTF-16 unit, so a character beyond U+FFFF shows two.
    target->SetText(std::string(static_cast<size_t>(Utf16Length(m_value)), '*'));
  } else {
    target->SetText(m_value);
  }
}

void UIInput::RemapReferences(const engine::InstanceMap& map) {
  map.Remap(label);
}

}  // namespace widgets
