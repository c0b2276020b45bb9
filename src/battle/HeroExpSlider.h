// The experience bar of one hero in the victory window: the state before the fight, then the
// bar running through every level gained to the state after it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/GameObject.h"

class CalculateExp;
namespace widgets {
class UILabel;
class UISlider;
}  // namespace widgets

class HeroExpSlider : public engine::Behaviour {
 public:
  HeroExpSlider() = default;
  HeroExpSlider(const HeroExpSlider& other) : engine::Behaviour(other) {}
  ~HeroExpSlider() override;

  // The level text: at least two digits ("07", "12").
  static std::string LevelText(int level);

  void SetExp(int level, int64_t currentExp, int64_t addExp);
  // The static state: fill exp / need (full for a need of 0), "07" and "350/1200".
  void SetUI(int level, int64_t exp);
  void StartCalculate(int level, int64_t currentExp, int64_t addExp);
  void UpdateBar(int level, float fill);
  void Stop();

  engine::Ref<widgets::UISlider> m_slider;
  engine::Ref<widgets::UILabel> m_levelLabel;  // "Label"
  engine::Ref<widgets::UILabel> _labCurExp;    // "Lab_Exp"
  int64_t m_currentExp = 0;
  int64_t m_addExp = 0;
  int _lev = 0;
  std::shared_ptr<CalculateExp> calculateExp;

 protected:
  void OnDestroy() override { Stop(); }

 private:
  void FindParts();
};
