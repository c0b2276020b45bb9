// One resource row of the resource overview: the owned amount in short form and a bar of it
// against the maximum its window supplies; it follows every change of the resource record while
// enabled, and the food row warns in blinking red while the army eats more than the farms make.
#pragma once

#include <cstdint>

#include "core/KeptStepText.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/WidgetMath.h"
#include "player/ResourceType.h"

namespace widgets {
class UILabel;
class UIProgressBar;
}  // namespace widgets

class ResItem : public engine::Behaviour {
 public:
  ResItem() = default;
  ResItem(const ResItem& other) : engine::Behaviour(other), ResType(other.ResType) {}

  void Init(ResourceType type) { ResType = type; }
  // Sets the maximum and redraws the last amount against it.
  void UpdateMaxNum(int64_t maxNum);
  // Red and blinking while the food output per hour is below the army's upkeep, else white.
  void UpdateColor();
  // Redraws from the current resource record.
  void ResourceChange();

  ResourceType ResType = ResourceType::FOOD;    // template
  engine::Ref<widgets::UILabel> _labNum;        // "Lab_Num"
  engine::Ref<widgets::UIProgressBar> _barNum;  // "Bar"
  int64_t _maxCount = 0;
  int64_t _curCount = 0;
  widgets::Color _textColor = widgets::kWhite;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw(int64_t amount);

  KeptStepText _numText;  // the short form of the amount last drawn, with its run of amounts
};
