/*
 * Dresses a pooled label for one fight number and runs it through chained tweens. InitContent
 * picks colour, text and animation from the hurt type. The normal and skill animations end in
 * OnFinish, which marks the label finished, stops its tweens and releases it to PoolHudFightText.
 * OnClear parks a label and InitHudFightText readies it again. Completion handlers hold a Ref and
 * test it, because the label can be gone when a tween ends.
 */
#include "battle/HudFightText.h"

#include <cstdint>
#include <exception>

#include "battle/PoolHudFightText.h"
#include "core/ClientContext.h"
#include "data/LanguageString.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/Tweens.h"

namespace {

using widgets::Color;
using Method = widgets::UITweener::Method;

const Color kOrange{250.0f / 255, 164.0f / 255, 3.0f / 255, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kEnemyHeal{98.0f / 255, 178.0f / 255, 70.0f / 255, 1};
const Color kCyan{0, 1, 1, 1};
constexpr std::uint32_t kSkillTop = 6811647;  // the top of the skill banner's gradient

// A colour packed as red, green, blue and alpha bytes from the highest byte down.
Color Unpack(std::uint32_t packed) {
  // Each channel is shifted down, masked to one byte and scaled to 0..1: 0xFF800040 gives red 1,
  // green about 0.5, blue 0 and alpha about 0.25.
  return {static_cast<float>((packed >> 24) & 0xff) / 255, static_cast<float>((packed >> 16) & 0xff) / 255,
          static_cast<float>((packed >> 8) & 0xff) / 255, static_cast<float>(packed & 0xff) / 255};
}

// A tween of one kind begun on an object, with its easing and a delay before it moves.
template <class T, class V>
engine::Ref<T> Tween(engine::GameObject& target, float seconds, const V& to, Method method, float delay = 0) {
  auto tween = T::Begin(target, seconds, to);
  tween->method = method;
  if (delay > 0) {
    tween->delay = delay;
    tween->ResetToBeginning();  // starts again with the delay
  } else {
    // A reused label can still carry a delay from its previous run, so it is cleared explicitly.
    tween->delay = 0;
  }
  return tween;
}

struct LabelDepth {
  int count = 0;
};

}  // namespace

int& HudFightText::count() {
  return ClientState<LabelDepth>().count;
}

void HudFightText::FindChildren() {
  const auto find = [this]<class T>(engine::Ref<T>& widget, const char* path) {
    // A widget found once is kept, so a reused label does not search its children again. A missing
    // child leaves the reference null, which the callers test.
    if (widget) return;
    if (auto child = transform().Find(path)) widget = child->gameObject().GetComponent<T>();
  };
  find(lbName, "Lab_Normal");
  find(lbTitle, "Lab_Tittle");
  find(background, "Spr_Background");
}

void HudFightText::Awake() {
  FindChildren();
}

// A label takes its depth once, the first time it is enabled with its number label found, and
// keeps it through later reuses.
void HudFightText::OnEnable() {
  if (m_depthTaken || !lbName) return;
  m_depthTaken = true;
  lbName->SetDepth(count()++);
}

// Undoes what OnFinish and OnClear left behind, the finished mark and the inactive object.
// InitContent can then style the label.
void HudFightText::InitHudFightText() {
  m_remove = false;
  gameObject().SetActive(true);
  FindChildren();
}

void HudFightText::InitContent(SKILL_HURT_TYPE type, const std::string& text, int camp) {
  mType = type;
  m_camp = camp;
  if (!lbName) return;
  const bool heroes = camp == 0;
  switch (type) {
    case SKILL_HURT_TYPE_ADDHP:
      lbName->SetColor(heroes ? kGreen : kEnemyHeal);
      lbName->SetText("+" + text);
      StartNormalTween(kNormalLife);
      break;
    // This kind and the next use one colour for both camps, unlike plain healing and damage.
    case SKILL_HURT_TYPE_XIXUE:
      lbName->SetColor(kGreen);
      lbName->SetText(LanguageString::GetLang("rpg_ui_002") + "+" + text);
      StartNormalTween(kNormalLife);
      break;
    // Shows only the language text; the text argument is not used for this kind.
    case SKILL_HURT_TYPE_SHANBI:
      lbName->SetColor(kCyan);
      lbName->SetText(LanguageString::GetLang("rpg_ui_001"));
      StartNormalTween(kNormalLife);
      break;
    case SKILL_HURT_TYPE_SKILL: {
      if (background) background->gameObject().SetActive(true);
      if (lbTitle) {
        lbTitle->gameObject().SetActive(true);
        lbTitle->SetText(LanguageString::GetLang("rpg_ui_004"));
        lbTitle->SetColor(Unpack(kSkillTop));
      }
      // The labels draw one colour: the gradient's top stands for it.
      lbName->SetColor(Unpack(kSkillTop));
      lbName->transform().SetLocalPosition(transform().localPosition() + glm::vec3(0, -30, 0));
      lbName->SetText(text);
      StartSkillTween(kSkillHold);
      break;
    }
    default:  // damage of every other kind, a kind above 10 too
      lbName->SetColor(heroes ? kOrange : kRed);
      lbName->SetText("-" + text);
      StartNormalTween(kNormalLife);
      break;
  }
}

void HudFightText::StartNormalTween(float life) {
  // With a life of 0.5, l is 0.25. The pop takes 0.3 s while the rise takes 0.2 s; then the fade
  // waits 0.075 s and runs 0.125 s, so the label finishes after about 0.5 s.
  const float l = life * 0.5f;
  engine::GameObject& self = gameObject();
  // At zero scale nothing is drawn until the pop applies its own starting scale.
  transform().SetLocalScale(glm::vec3(0.0f));
  const bool crit = mType == SKILL_HURT_TYPE_Crit;
  auto pop = Tween<widgets::TweenScale>(self, 0.3f, crit ? critScale : normalScale, Method::EaseOut);
  pop->from = {0.75f, 0.75f, 1};
  Tween<widgets::TweenPosition>(self, l * 0.8f, transform().localPosition() + normalNumberMove,
                                Method::Linear);
  const engine::Ref<HudFightText> label(this);
  pop->onFinished
      .Add([label, l, crit] {
        HudFightText* text = label.Get();
        if (!text) return;
        engine::GameObject& object = text->gameObject();
        auto settle = Tween<widgets::TweenScale>(
            object, 0.1f, crit ? glm::vec3(1.4f, 1.4f, 1) : glm::vec3(0.9f, 0.9f, 1), Method::EaseIn);
        // Starting from the scale the pop reached avoids a jump: a critical hit goes from 1.5 to
        // 1.4, other numbers from 1 to 0.9.
        settle->SetStartToCurrentValue();
        auto fade = Tween<widgets::TweenColor>(object, l * 0.5f, widgets::Color(0, 0, 0, 0), Method::Linear,
                                               l * 0.3f);
        if (text->lbName) fade->from = text->lbName->color();
        // The finish hangs on the fade and not on the settle, because at the normal life the fade
        // ends later, 0.2 s against 0.1 s.
        fade->onFinished
            .Add([label] {
              if (HudFightText* done = label.Get()) done->OnFinish();
            })
            .Release();
      })
      .Release();
}

// Fades in and rises for 0.2 s, holds for stady seconds, then fades and rises again for 0.5 s.
// With a hold of 2 the banner finishes after about 2.7 s.
void HudFightText::StartSkillTween(float stady) {
  engine::GameObject& self = gameObject();
  auto show = Tween<widgets::TweenAlpha>(self, 0.2f, 1.0f, Method::EaseOut);
  show->from = 0;
  // Captured by value so that both legs are measured from the original place: from y 0 the banner
  // rises to 100, holds there, and leaves towards 200.
  const glm::vec3 start = transform().localPosition();
  auto rise = Tween<widgets::TweenPosition>(self, 0.2f, start + normalMove, Method::EaseOut);
  const engine::Ref<HudFightText> label(this);
  rise->onFinished
      .Add([label, stady, start] {
        HudFightText* text = label.Get();
        if (!text) return;
        engine::GameObject& object = text->gameObject();
        auto hide = Tween<widgets::TweenAlpha>(object, 0.5f, 0.0f, Method::Linear, stady);
        hide->from = 1;
        auto away =
            Tween<widgets::TweenPosition>(object, 0.5f, start + 2.0f * normalMove, Method::Linear, stady);
        away->SetStartToCurrentValue();
        away->onFinished
            .Add([label] {
              if (HudFightText* done = label.Get()) done->OnFinish();
            })
            .Release();
      })
      .Release();
}

// The title and the number slide in from opposite sides, and the background's fade-in serves as
// the clock: when it ends, its handler starts the way out.
void HudFightText::StartEffectTween() {
  const glm::vec3 at = transform().localPosition();
  const engine::Ref<HudFightText> label(this);
  if (lbTitle) {
    engine::GameObject& title = lbTitle->gameObject();
    title.SetActive(true);
    Tween<widgets::TweenAlpha>(title, 0.1f, 1.0f, Method::Linear)->from = 0;
    Tween<widgets::TweenPosition>(title, 0.2f, at + glm::vec3(0, 20, 0), Method::EaseOut)->from = {100, 20,
                                                                                                   0};
  }
  if (lbName) {
    engine::GameObject& number = lbName->gameObject();
    Tween<widgets::TweenAlpha>(number, 0.1f, 1.0f, Method::Linear)->from = 0;
    Tween<widgets::TweenPosition>(number, 0.2f, at + glm::vec3(0, -30, 0), Method::EaseOut)->from = {-100,
                                                                                                     -30, 0};
  }
  if (!background) return;
  background->gameObject().SetActive(true);
  auto shown = Tween<widgets::TweenAlpha>(background->gameObject(), 0.2f, 1.0f, Method::EaseOut);
  shown->from = 0;
  shown->onFinished
      .Add([label, at] {
        HudFightText* text = label.Get();
        if (!text) return;
        if (text->lbTitle) {
          engine::GameObject& title = text->lbTitle->gameObject();
          // The fade is delayed 1.1 s and lasts 0.1 s, the slide is delayed 1.0 s and lasts 0.2 s,
          // so both end together at 1.2 s and the title vanishes in the second half of its slide.
          Tween<widgets::TweenAlpha>(title, 0.1f, 0.0f, Method::Linear, 1.1f)->from = 1;
          Tween<widgets::TweenPosition>(title, 0.2f, at + glm::vec3(-100, 20, 0), Method::EaseIn, 1.0f)
              ->from = {0, 20, 0};
        }
        // The number's slide is what reports the end, so without a number the label finishes at
        // once.
        if (!text->lbName) {
          text->OnFinish();
          return;
        }
        engine::GameObject& number = text->lbName->gameObject();
        Tween<widgets::TweenAlpha>(number, 0.1f, 0.0f, Method::Linear, 1.1f)->from = 1;
        auto out =
            Tween<widgets::TweenPosition>(number, 0.2f, at + glm::vec3(100, -30, 0), Method::EaseIn, 1.0f);
        out->from = {0, -30, 0};
        out->onFinished
            .Add([label] {
              if (HudFightText* done = label.Get()) done->OnFinish();
            })
            .Release();
      })
      .Release();
}

void HudFightText::OnFinish() {
  m_remove = true;
  --count();
  // The tweens stop here; a reuse begins them afresh. (A destroyed tween would only go at the
  // end of the frame, after a label reused in the same frame had begun it again.)
  for (auto& tween : gameObject().GetComponentsInChildren<widgets::UITweener>(true)) {
    // Caught per tween, so one failure neither leaves the others running nor keeps the label from
    // reaching the pool.
    try {
      tween->SetEnabled(false);
      // Each run adds handlers to tweens that are reused; left in place, old ones would fire again
      // and finish the label more than once.
      tween->onFinished.Clear();
    } catch (const std::exception& error) {
      engine::Debug::Log(std::string("fight number: a tween was not stopped: ") + error.what());
    }
  }
  // Must stay last: once released, the label can be handed out again, and stopping tweens after
  // that would cut the new number short.
  PoolHudFightText::Instance().Release(engine::Ref<HudFightText>(this));
}

void HudFightText::OnClear(bool remove) {
  // Without remove, a label still animating is left alone. The destroyed check comes first, as
  // nothing below may touch a destroyed label.
  if (IsDestroyed || !(m_remove || remove)) return;
  transform().SetPosition(m_removeVector);
  gameObject().SetActive(false);
  if (remove) m_remove = true;
}
