// The unit class the registry pools, for heroes and monsters alike: on top of the base unit it
// loads the unit's model through the engine hub, connects the skill bar and the health bar, and
// casts the special skill on a tap of the skill button.
#pragma once

#include <functional>

#include "battle/CAIBasePlayer.h"

using ReleasePlayerHP = std::function<void()>;

class CAIHeroPlayer : public CAIBasePlayer {
 public:
  CAIHeroPlayer() = default;

  void SetPoolResult(SSList::Element<CAIHeroPlayer>* element) { m_poolResult = element; }
  // The base set-up (quality 0), the skill bar for a unit of the player's camp, full HP, and the
  // model asked of the loader.
  void InitAIPlayer(int posIndex, int id, int level, int rank, int quality, CAIType type, glm::vec3 position,
                    int camp, bool registerCamp, const std::string& showIds, bool autoSkill) override;
  // The model arrived: hung under the unit, its animation component and points taken, idle, and
  // the health bar made.
  void LoadAIHeroComplete(const engine::Ref<engine::GameObject>& model);
  void OnFrame() override { CAIBasePlayer::OnFrame(); }
  // Releases the health bar, then the base clean-up.
  void OnDestory() override;
  // A tap of the skill button: aiming begins and ends at once.
  void DoSkill();

  ReleasePlayerHP releasePlayerHP;  // set by the unit's health bar
};
