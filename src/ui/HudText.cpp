/*
 * Shows a floating text that removes itself: when the alpha tween on its object finishes, the
 * whole object is destroyed. Without that tween it stays until something else removes it.
 */
#include "ui/HudText.h"

#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"
#include "ui/UIHooks.h"

engine::Ref<widgets::UILabel> HudText::LabText() {
  // Looked up on first use and kept, so callers may ask before Awake has run.
  if (!labText) labText = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Hud");
  return labText;
}

engine::Ref<widgets::UISprite> HudText::SprBg() {
  if (!sprBg) sprBg = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Bg");
  return sprBg;
}

void HudText::Awake() {
  LabText();
  SprBg();
  _twAlpha = GetComponent<widgets::TweenAlpha>();
  if (_twAlpha) {
    engine::Ref<engine::GameObject> self(&gameObject());
    _twAlpha->onFinished
        .Add([self] {
          if (self) engine::Object::Destroy(self);
        })
        .Release();
  }
}

void HudText::OnEnable() {
  UIHooks::PlayOpenClip(*this);
}
