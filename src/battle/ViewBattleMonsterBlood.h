// The window of the hero battle's health bars: a pool of bar widgets, each bar in use kept over
// its unit's head every frame (green for heroes, red for monsters).
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/PopupPanel.h"

class ViewBattleMonsterBlood : public PopupPanel {
 public:
  static inline const glm::vec3 kParked{1000, 1000, 0};

  ViewBattleMonsterBlood() = default;
  ViewBattleMonsterBlood(const ViewBattleMonsterBlood&) = default;

  void Awake() override;
  void Update() override;

  // A bar for a unit's head, coloured by side and hidden until its first health report; a clone
  // of the template bar when the queue is empty.
  engine::Ref<widgets::UISlider> PopBar(const engine::Ref<engine::Transform>& target, bool isHero);
  // Parks a bar and queues it again.
  void PushBar(const engine::Ref<widgets::UISlider>& bar);
  // Places a bar over a world point as the main camera sees it.
  void FollowHead(glm::vec3 world, widgets::UISlider& bar);
  // Every bar back in the queue, the clones made so far among them.
  void Reset();

  std::vector<engine::Ref<widgets::UISlider>> _bloodBar;  // the template's bars, then the clones
  std::deque<engine::Ref<widgets::UISlider>> _queBar;
  std::map<widgets::UISlider*, std::pair<engine::Ref<widgets::UISlider>, engine::Ref<engine::Transform>>>
      _dicFollowTar;
  engine::Ref<widgets::UISlider> _aiBloodBar;
  glm::vec3 _disPos = kParked;

 private:
  bool Queued(const widgets::UISlider* bar) const;
  bool m_found = false;
};
