// The header of the pay list: the player's diamonds, and a button to the bag's crystal shop.
#pragma once

#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class PayTitle : public engine::Behaviour {
 public:
  // Writes the player's diamonds once the player record is loaded.
  void RefreshDimaond();

  engine::Ref<widgets::UILabel> labDimaond;  // "Icon/LabDimaond"
  engine::Ref<widgets::UIButton> btnBuy;     // "Btn_ByBtn", optional

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnBuy();
};
