// A floating HUD text (template "HudText" of the common-UI pool): reports a refusal or an error,
// fades out by its own alpha tween and is then destroyed.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
class UISprite;
class TweenAlpha;
}  // namespace widgets

class HudText : public engine::Behaviour {
 public:
  // "Lab_Hud" and "Spr_Bg", looked up again when missing.
  engine::Ref<widgets::UILabel> LabText();
  engine::Ref<widgets::UISprite> SprBg();

  engine::Ref<widgets::UILabel> labText;
  engine::Ref<widgets::UISprite> sprBg;
  engine::Ref<widgets::TweenAlpha> _twAlpha;  // the object's alpha tween; its end destroys the text

 protected:
  // Finds the widgets and makes the end of the alpha tween destroy the object.
  void Awake() override;
  // Plays the open sound.
  void OnEnable() override;
};
