/*
 * Enabled toggles register in one static list, which group lookups and group exclusivity scan, so
 * a disabled toggle is neither found nor turned off through its group. SetValue applies the rules
 * for a player's switch and hands over to Set, which turns off the rest of the group, stores the
 * value, updates the sprite and raises onChange.
 */
#include "platform/widgets/UIToggle.h"

#include <algorithm>
#include <vector>

#include "platform/widgets/Current.h"
#include "platform/widgets/ObjectPath.h"

namespace widgets {

namespace {
// Enabled toggles, in the order enabled.
std::vector<UIToggle*>& Toggles() {
  static std::vector<UIToggle*> toggles;
  return toggles;
}
}  // namespace

engine::Ref<UIToggle> UIToggle::current() {
  return Current<UIToggle>::Get();
}

engine::Ref<UIToggle> UIToggle::GetActiveToggle(int group) {
  for (UIToggle* toggle : Toggles()) {
    if (toggle->group == group && toggle->m_value) return engine::Ref<UIToggle>(toggle);
  }
  return {};
}

void UIToggle::Awake() {
  if (!activeSprite && !activeSpritePath.empty()) {
    if (engine::GameObject* found = ResolveObjectPath(transform(), activeSpritePath)) {
      activeSprite = found->GetComponent<UIWidget>();
    }
  }
  // A copy of a started toggle arrives with m_started set and keeps the copied value here.
  if (!m_started) m_value = startsActive;
  ShowState();
}

void UIToggle::OnEnable() {
  Toggles().push_back(this);
}

void UIToggle::OnDisable() {
  auto& toggles = Toggles();
  toggles.erase(std::remove(toggles.begin(), toggles.end(), this), toggles.end());
}

void UIToggle::Start() {
  m_started = true;
  m_value = !startsActive;  // so that taking the starting state is a change, and notifies
  Set(startsActive, true);
}

void UIToggle::SetValue(bool state) {
  if (!m_started) {
    // Clicking the tab that is on in group 2 asks for false and is ignored unless optionCanBeNone
    // is set.
    Set(state, false);
  } else if (group == 0 || state || optionCanBeNone) {
    Set(state, true);
  }
}

void UIToggle::Set(bool state, bool notify) {
  if (!m_started) {
    m_value = state;
    startsActive = state;
    ShowState();
    return;
  }
  if (m_value == state) return;
  if (state && group != 0) {
    // The others of the group first: each notifies as it turns off.
    const std::vector<UIToggle*> others = Toggles();
    // Handlers of the others may destroy this toggle; the reference then tests false and the rest
    // of the change is dropped.
    engine::Ref<UIToggle> self(this);
    for (UIToggle* other : others) {
      // Toggles not yet started are passed over, since Set would overwrite their startsActive.
      if (other == this || other->group != group || !other->m_value || !other->m_started) continue;
      if (std::find(Toggles().begin(), Toggles().end(), other) == Toggles().end())
        continue;  // gone meanwhile
      other->Set(false, notify);
      if (!self) return;
    }
  }
  // Stored before onChange runs, so handlers read the new value; while the others were turning
  // off, this toggle still read as off.
  m_value = state;
  ShowState();
  if (notify) {
    Current<UIToggle>::Scope scope(this);
    onChange();
  }
}

void UIToggle::OnClick() {
  SetValue(!m_value);
}

void UIToggle::ShowState() {
  if (UIWidget* sprite = activeSprite.Get()) sprite->SetAlpha(m_value ? 1.0f : 0.0f);
}

void UIToggle::RemapReferences(const engine::InstanceMap& map) {
  map.Remap(activeSprite);
}

}  // namespace widgets
