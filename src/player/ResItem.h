// One resource counter of the resource overview: the owned amount of its resource and a bar of
// that amount against its maximum; the food counter also warns, in red, while the army eats more
// food than the city makes.
#pragma once

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "player/ResourceType.h"

namespace widgets {
class UILabel;
class UIProgressBar;
}  // namespace widgets

class ResItem : public engine::Behaviour {
 public:
  // The army's food upkeep per hour, as the army reports it (class-wide; 0 until it does).
  static double& ArmyFoodUpkeep();

  void Init(ResourceType type) { m_type = type; }
  // Sets the bar's maximum and redraws the owned amount against it.
  void UpdateMaxNum(int64_t max);
  // A red pulse while the army's food upkeep exceeds the food output, white otherwise.
  void UpdateColor();
  // The owned amount of the counter's resource (0 before the first report).
  int64_t Owned() const;

  engine::Ref<widgets::UILabel> labNum;     // "Lab_Num"
  engine::Ref<widgets::UIProgressBar> bar;  // "Bar"
  int64_t m_max = 0;

 protected:
  void Awake() override;

 private:
  ResourceType m_type = ResourceType::FOOD;
};
