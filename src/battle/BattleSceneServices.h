// What the hero battle scene reaches of the windows built on top of it: the stage HUD's timer,
// the sector curtain, the result window, the skill bar and the monster health-bar view. Each
// piece fills its slot when it registers; a slot left empty answers as the stage would without
// that piece. State of the client context.
#pragma once

#include <functional>
#include <vector>

#include "core/ClientContext.h"

struct BattleSceneServices {
  static BattleSceneServices& Current() { return ClientState<BattleSceneServices>(); }

  // Seconds after the move to the next sector begins at which the curtain covers the field.
  static constexpr float kCurtainCover = 0.8f;

  // Shows the sector curtain and calls back once it covers the field
  // (ZheDangSceneView::InitZheDangScene). Empty: the scene calls back kCurtainCover seconds of
  // game time later itself.
  std::function<void(std::function<void()> covered)> ShowSectorCurtain;
  // Restarts the stage HUD's timer with so many seconds (ViewRpgCopyMap::Init). Empty: nothing.
  std::function<void(int seconds)> RestartStageTimer;
  // Opens the result window with the outcome (UIManager::PopBattleResult). Empty: the outcome
  // is appended to `results`.
  std::function<void(bool win)> PopBattleResult;
  std::vector<bool> results;
  // Whether the skill bar exists yet (UIManager::VoBattleSill). Empty: it does not.
  std::function<bool()> HasSkillBar;
  // Resets the monster health-bar view's pool when the view exists. Empty: nothing.
  std::function<void()> ResetMonsterBlood;
  // Hides the skill bar window when the stage's scene ends. Empty: nothing.
  std::function<void()> HideSkillBar;
};
