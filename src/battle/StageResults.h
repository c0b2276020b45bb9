// What the interface does around a hero battle: the stage HUD made with the battle interface
// and removed with the stage, and the result at the end of a stage (defeat at once; victory
// after the stage-end request's reply).
#pragma once

#include <functional>

#include "platform/engine/GameObject.h"

class ViewRpgCopyMap;
namespace response {
class PvePanelInfo;
}

class StageResults {
 public:
  StageResults() = delete;

  // The stage HUD while it exists (UIManager::VoRpgCopyMap).
  static engine::Ref<ViewRpgCopyMap>& VoRpgCopyMap();
  // Creates the HUD under the centre anchor with the countdown of "pve_time", or activates the
  // one there is.
  static void ShowRpgCopyMap();
  // Destroys the HUD's object when it exists.
  static void DestroyRpgMap();
  // Defeat: the defeat window. Victory: command 122 with three stars, then the victory window.
  static void PopBattleResult(bool success);
  // The sector curtain; covered runs once the field is hidden.
  static void ShowSectorCurtain(std::function<void()> covered);

 private:
  static void OnEndReply(const response::PvePanelInfo& reply);
};
