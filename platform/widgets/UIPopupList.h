// A drop-down list of texts: a click opens it, choosing a row closes it and makes that row's
// text the value. The value setter notifies the change list when the value changes (Set(value,
// false) does not); an optional label shows the value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/widgets/UIEventHandler.h"
#include "platform/widgets/UILabel.h"

namespace widgets {

class UIPopupList : public engine::Behaviour, public UIEventHandler {
 public:
  UIPopupList() = default;
  UIPopupList(const UIPopupList&) = default;

  std::vector<std::string> items;  // the rows, in the order shown
  engine::Ref<UILabel> textLabel;  // shows the value (optional)
  std::string textLabelPath;       // from templates: resolved when the list wakes

  // Raised after the value changed (with notification). Copied with the list.
  engine::Delegate<void()> onChange;
  // The list whose change list is running (absent outside).
  static engine::Ref<UIPopupList> current();

  void AddItem(std::string_view text) { items.emplace_back(text); }
  void Clear() { items.clear(); }

  const std::string& value() const { return m_value; }
  void SetValue(std::string_view text) { Set(text, true); }
  void Set(std::string_view text, bool notify);

  bool isOpen() const { return m_open; }
  // A tap on row `index` of the open list: closes it and sets that row's text as the value.
  // False (nothing changes) when the list is closed or the row does not exist.
  bool ChooseItem(int index);

  void OnClick() override;  // opens the list (closes it when open)
  void RemapReferences(const engine::InstanceMap& map) override;

 protected:
  void Awake() override;

 private:
  std::string m_value;
  bool m_open = false;
};

}  // namespace widgets
