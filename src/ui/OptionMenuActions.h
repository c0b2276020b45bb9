// The feature windows the HUD option menus open: the alliance, mail, settings, quest, bag and
// hero windows and the reference tutorial. State of the client context; each feature fills its
// own in its registration function. An empty one opens nothing.
#pragma once

#include <functional>

#include "core/ClientContext.h"

struct OptionMenuActions {
  static OptionMenuActions& Current() { return ClientState<OptionMenuActions>(); }

  std::function<void()> OpenAlianceView;       // the player's alliance window
  std::function<void()> ShowMailView;          // the mail window
  std::function<void()> ShowSettingsView;      // the settings window
  std::function<void()> ShowViewMissionPanel;  // the quest window
  std::function<void()> ShowViewBackPack;      // the bag window
  std::function<void()> ShowRpgHeroBag;        // the hero bag
  std::function<void(int, int)> StartRefTutorial;
};
