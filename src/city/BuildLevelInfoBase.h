// The level information windows of the building kinds. This holds what the upgrade window uses
// of them: opening the one of a building's kind with an action to run when it closes.
#pragma once

#include <functional>
#include <optional>

#include "city/BuildTempData.h"

class BuildLevelInfoBase {
 public:
  // Opens the level information window of the kind of p_buildTempData (none for a kind
  // without one); p_callBack runs when it closes. Without the record it logs an error.
  static void OpenBuildInfoPanel(const std::optional<BuildTempData>& p_buildTempData,
                                 std::function<void()> p_callBack);
};
