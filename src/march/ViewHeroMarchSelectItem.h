// A slot of the send-march window's hero panel (one of five): the chosen hero at its place in the
// choice, standing at that place's position; a tap opens the hero bag or takes the hero out.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "hero/SelectHeroCallbacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class RpgHeroClientData;
namespace engine {
class Transform;
}
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class ViewHeroMarchSelectItem : public engine::Behaviour {
 public:
  // The slot positions by place in the choice: the centre, then alternately left and right.
  static constexpr std::array<glm::vec3, 5> posVecArr{glm::vec3(0, 161, 0), glm::vec3(-140, 161, 0),
                                                      glm::vec3(140, 161, 0), glm::vec3(-280, 161, 0),
                                                      glm::vec3(280, 161, 0)};

  ViewHeroMarchSelectItem() = default;
  ViewHeroMarchSelectItem(const ViewHeroMarchSelectItem& other) : engine::Behaviour(other) {}

  static bool& isLock();           // an empty slot has already taken the hero being added
  static int64_t& MaxHeroMarch();  // the panel's hero maximum

  // The redraw after a change of the choice: an empty slot takes the added hero, the others move
  // to their hero's new place; the slot of a removed hero empties.
  void RefreshUI();
  void SetUI();
  // Empties the slot (no hero, no row) and draws it.
  void Clear();
  void ItemOnClick();
  int HeroId() const;

  engine::Ref<widgets::UILabel> _labRank, _labLev;
  engine::Ref<widgets::UISprite> _sprHead, _sprRank, _sprQuality;
  engine::Ref<widgets::UIButton> _btnExped;
  engine::Ref<engine::Transform> m_select, m_bg;
  OnSelectHero onSelectHero;  // kept for hosts; the slot never raises it
  std::shared_ptr<RpgHeroClientData> ClientData;
  HeroPtr UserHeroData;  // the slot's own record: hero id -1 while empty
  int CurIndex = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MoveTo(int place, float strength);
  bool m_awake = false;
};
