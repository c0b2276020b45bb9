/*
 * Publishes one page per client context and fades its widget's alpha in a coroutine. FadeIn and
 * FadeOut both go through Fade, which keeps at most one fade running.
 */
#include "core/ScreenBlackPage.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace {

struct ScreenBlackPageState {
  engine::Ref<ScreenBlackPage> instance;
};

}  // namespace

engine::Ref<ScreenBlackPage>& ScreenBlackPage::instance() {
  return ClientState<ScreenBlackPageState>().instance;
}

void ScreenBlackPage::Awake() {
  instance() = engine::Ref<ScreenBlackPage>(this);
  if (!texture) texture = GetComponentInChildren<widgets::UIWidget>(true);
  gameObject().SetActive(false);
}

void ScreenBlackPage::OnDestroy() {
  // A page that is no longer the published one must not clear its successor's entry.
  if (instance().Get() == this) instance().Reset();
}

void ScreenBlackPage::FadeIn(std::function<void()> callBack, float time) {
  Fade(0.0f, 1.0f, std::move(callBack), time);
}

void ScreenBlackPage::FadeOut(std::function<void()> callBack, float time) {
  Fade(1.0f, 0.0f, std::move(callBack), time);
}

void ScreenBlackPage::Fade(float from, float to, std::function<void()> callBack, float time) {
  if (texture) texture->SetAlpha(from);
  gameObject().SetActive(true);
  // The replaced fade ends here, and its callBack is never run.
  StopCoroutine(m_fade);
  m_fade = StartCoroutine(FadeTask(from, to, std::move(callBack), time));
}

engine::Task ScreenBlackPage::FadeTask(float from, float to, std::function<void()> callBack, float time) {
  float elapsed = 0.0f;
  while (elapsed < time) {
    elapsed += engine::Time::deltaTime();
    // The clamp makes the last step land exactly on `to`: with time 0.5 and frames of 0.2 s, t is
    // 0.4, 0.8, then 1 instead of 1.2.
    const float t = std::clamp(elapsed / time, 0.0f, 1.0f);
    if (texture) texture->SetAlpha(from + (to - from) * t);
    co_await engine::WaitForNextFrame{};
  }
  if (callBack) callBack();
}
