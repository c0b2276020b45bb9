// The summary row of one rally in the alliance battle panel: the leader and the target with their
// heroes, the gathered size, and the rally's countdown and state; its button opens the detail
// window. It calls its remove callback once when the rally's time is over.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "march/WorldMarchExt.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"

class ViewRallBaseInfo : public engine::Behaviour {
 public:
  // Attack: a rally of the player's alliance; Defense: a rally aimed at it.
  enum class EmBattleType : int32_t { None = 0, Attack = 1, Defense = 2 };
  static constexpr int kTabAttack = 16;
  static constexpr int kTabDefense = 17;
  static constexpr float kTickSeconds = 0.5f;

  ViewRallBaseInfo() = default;
  ViewRallBaseInfo(const ViewRallBaseInfo& other) : engine::Behaviour(other) {}  // finds its own widgets

  // Tab 17 sets Defense, 16 Attack, any other leaves the type; then refreshes.
  void Init(int tab, const world::RallyTeamInfo& team,
            std::function<void(const world::RallyTeamInfo&)> removeCallBack);
  void Refresh();
  void Tick();
  void OnClick();

  EmBattleType BattleType = EmBattleType::None;
  std::optional<world::ClientRallyTeamInfo> _teamData;
  std::function<void(const world::RallyTeamInfo&)> _removeCallBack;

  // The row template's widgets: "Bar", "Lab_Timer", "Lab_State", "Lab_Size", "Lab_LeftName",
  // "Lab_RightName", "Spr_LeftHero", "Spr_RightHero", "Spr_Type" (not used).
  engine::Ref<widgets::UIProgressBar> progressBar;
  engine::Ref<widgets::UILabel> timerLabel, stateLabel, sizeLabel, leftNameLabel, rightNameLabel;
  engine::Ref<widgets::UISprite> leftHero, rightHero, typeSprite;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float m_tick = 0.0f;
  bool m_ticking = false;
};

// "[tag]name", or the bare name without a tag.
std::string TaggedName(const std::string& tag, const std::string& name);
// The hero's picture on the sprite; a hero without a row leaves the sprite as it is.
void SetHeroSprite(const engine::Ref<widgets::UISprite>& sprite, int heroId);
