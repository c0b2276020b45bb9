// A flag that marks a building of the home city, following it on screen, and goes away at the
// next touch anywhere.
#pragma once

#include "ui/UIFollowTarget.h"

class BuildUpFlagView : public UIFollowTarget {
 public:
  BuildUpFlagView() = default;
  BuildUpFlagView(const BuildUpFlagView&) = default;

  // Keeps the transform as the one to follow and makes the flag from its template.
  static void ShowBuildUpFlagView(const engine::Ref<engine::Transform>& p_buildTr);
  // The transform the flag follows (cleared when the flag goes).
  static engine::Ref<engine::Transform>& buildTr();

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
};
