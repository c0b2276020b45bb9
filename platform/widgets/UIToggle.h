// An on/off switch (check box, tab). Toggles of one group (group above 0) are exclusive: turning
// one on first turns the others off, so the change list runs on the one turning off and then on
// the one turning on. A click flips it; in a group without optionCanBeNone a click (or the value
// setter) cannot turn the last one off.
//
// Before the toggle starts (its first frame after it was first shown) the value is only stored
// as its starting state, without notification or group effects. When it starts it takes its
// starting state and raises its change list once with it, so handlers added while the window
// was being set up see the initial state (a tab's page is shown or hidden).
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/widgets/UIEventHandler.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

class UIToggle : public engine::Behaviour, public UIEventHandler {
 public:
  UIToggle() = default;
  UIToggle(const UIToggle&) = default;

  int group = 0;                 // 0: not in a group
  bool startsActive = false;     // the state it starts in
  bool optionCanBeNone = false;  // a group may have none on
  // The widget shown while on (alpha 1) and hidden while off (alpha 0).
  engine::Ref<UIWidget> activeSprite;
  std::string activeSpritePath;  // from templates: resolved when the toggle wakes
  // The tab this toggle selects in a tabbed window (the client's tab type, by number).
  int TabType = 0;

  // Raised after the value changed (with notification). Copied with the toggle.
  engine::Delegate<void()> onChange;
  // The toggle whose change list is running (absent outside).
  static engine::Ref<UIToggle> current();
  // The toggle that is on in a group, or absent.
  static engine::Ref<UIToggle> GetActiveToggle(int group);

  bool value() const { return m_value; }
  // As a player's switch: refused for turning off the last one of a group without
  // optionCanBeNone; before the start only the starting state is stored.
  void SetValue(bool state);
  // Sets the state (turning the others of its group off first when on); notifies the change
  // list of each toggle that changed when `notify`.
  void Set(bool state, bool notify = true);
  bool started() const { return m_started; }

  void OnClick() override;
  void RemapReferences(const engine::InstanceMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void ShowState();

  bool m_value = false;
  bool m_started = false;
};

}  // namespace widgets
