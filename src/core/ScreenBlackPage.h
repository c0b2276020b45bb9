// The full-screen black page that covers a scene's activation: its texture's alpha is faded
// in (to black) and out again. A component of the first scene.
#pragma once

#include <functional>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIWidget.h"

class ScreenBlackPage : public engine::Behaviour {
 public:
  // The page of the current context: set when created, cleared when destroyed.
  static engine::Ref<ScreenBlackPage>& instance();

  engine::Ref<widgets::UIWidget> texture;  // the page's full-screen widget (on it or below it)

  // Shows the page and fades its alpha from 0 to 1 over `time` seconds of scaled time, then
  // calls back. A time of 0 calls back in the first step and leaves the alpha at its start.
  void FadeIn(std::function<void()> callBack, float time);
  // The same from 1 to 0.
  void FadeOut(std::function<void()> callBack, float time);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Fade(float from, float to, std::function<void()> callBack, float time);
  engine::Task FadeTask(float from, float to, std::function<void()> callBack, float time);
  engine::Coroutine m_fade;  // the running fade
};
