// The burning bar of the wall repair window: shown exactly while the wall burns, with the
// seconds of burning left, and the button that puts the fire out with an extinguishing item.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"

class ProgressCityWallBurn : public engine::Behaviour {
 public:
  static constexpr int kOutFireItem = 220003;

  ProgressCityWallBurn() = default;
  ProgressCityWallBurn(const ProgressCityWallBurn& other) : engine::Behaviour(other) {}  // finds its own

  // Offers the extinguishing item: use one owned, or buy and use one; nothing without its row.
  void OutFireOnClick();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIProgressBar> m_itemProcessSlider;  // "ProcessSlider"
  engine::Ref<widgets::UILabel> m_time_Label;               // "Time_Label"
  engine::Ref<widgets::UILabel> m_content_Label;            // "Content_Label"
  engine::Ref<widgets::UIButton> m_outFireBtn;              // "OutfireBtn"
  double fireTime = 0.0;                                    // seconds of burning left, last read

 protected:
  void Awake() override;
  // While active: hides itself once the wall stops burning, else shows the time left.
  void Update() override;
};
