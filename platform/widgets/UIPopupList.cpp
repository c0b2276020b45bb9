/*
 * Keeps the chosen text, its label and the open state in step. Clicks toggle the open state, and
 * ChooseItem passes a row's text to Set, which updates the label before raising onChange.
 */
#include "platform/widgets/UIPopupList.h"

#include "platform/widgets/Current.h"
#include "platform/widgets/ObjectPath.h"

namespace widgets {

engine::Ref<UIPopupList> UIPopupList::current() {
  return Current<UIPopupList>::Get();
}

void UIPopupList::Awake() {
  if (!textLabel && !textLabelPath.empty()) {
    if (engine::GameObject* found = ResolveObjectPath(transform(), textLabelPath))
      textLabel = found->GetComponent<UILabel>();
  }
  // An empty value leaves the label's own text alone.
  if (textLabel && !m_value.empty()) textLabel->SetText(m_value);
}

void UIPopupList::Set(std::string_view text, bool notify) {
  if (m_value == text) return;
  m_value = text;
  if (textLabel) textLabel->SetText(m_value);
  if (!notify) return;
  Current<UIPopupList>::Scope scope(this);
  onChange.Invoke();
}

bool UIPopupList::ChooseItem(int index) {
  if (!m_open || index < 0 || index >= static_cast<int>(items.size())) return false;
  // Closed before the value is set, so a change handler already finds isOpen false.
  m_open = false;
  SetValue(items[static_cast<std::size_t>(index)]);
  return true;
}

void UIPopupList::OnClick() {
  m_open = !m_open && !items.empty();
}

void UIPopupList::RemapReferences(const engine::InstanceMap& map) {
  map.Remap(textLabel);
}

}  // namespace widgets
