// The figure of one march on the kingdom map: it walks from where the march has got to the end
// of its path, and a tap on it opens the march's tips. An attack on a monster, an unowned city or
// the zombie show stops 3 s short of the end in time, fights there and fades out in its last
// second. At the end the figure takes itself and its own arrow away.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "net/proto/world.pb.h"
#include "platform/engine/GameObject.h"

class MarchHero : public engine::Behaviour {
 public:
  static constexpr float kFightSeconds = 3.0f;  // an attack's fight at the end of its way
  static constexpr float kFadeSeconds = 1.0f;

  // The figure component created last (cleared when any figure is destroyed).
  static engine::Ref<MarchHero>& Instance();

  // Opens the march tips for the figure's march.
  void ShowViewMarchReturnTips();
  // The tap of the map on a figure's object.
  static void ShowViewMarchReturnTips(engine::GameObject& figure);

  // Starts the walk from `from` to `to` over `left` seconds.
  void Walk(const glm::vec3& from, const glm::vec3& to, float left);
  // The figure's alpha (1 until it fades).
  float Alpha() const { return m_alpha; }
  // Whether the figure fights at the end of its way.
  bool Fights() const { return m_fights; }
  // Whether the figure is still on its way after a step of `seconds` more (the step's own
  // arithmetic): its end, and with it a fight, a fade or its own removal, is not reached.
  bool WalksOnAfter(float seconds) const;

  world::MarchInfo m_marchInfo;
  engine::Ref<engine::GameObject> m_arrow;  // the arrow laid for the same record
  std::string m_figure;                     // the name of the template the figure was copied from

 protected:
  void Awake() override { Instance() = engine::Ref<MarchHero>(this); }
  void Update() override;
  void OnDestroy() override;

 private:
  void PlayFight();
  void SetAlpha(float alpha);
  void Finish();

  glm::vec3 m_from{0.0f};
  glm::vec3 m_to{0.0f};
  float m_moveSeconds = 0.0f;  // the walk's length
  float m_fadeAfter = 0.0f;    // when the fade starts (attacks only)
  float m_elapsed = 0.0f;
  float m_alpha = 1.0f;
  bool m_walking = false;
  bool m_fights = false;
  bool m_arrived = false;
};
