/*
 * Keeps one selected count in step with a slider, a label, two step buttons and a number pad.
 * Awake wires the child widgets, Init supplies the range and the owner's callback, and the input
 * handlers then change m_selectCount, rewrite the label and report through ResultChange. Two
 * ceilings apply: m_maxCount sets the slider's scale, while m_maxSelectCount, which ResetMaxSelect
 * can lower, stops the slider and the plus button.
 */
#include "ui/MultipleSelectBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ui/ViewCalculator.h"

void MultipleSelectBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  auto find = [this]<class T>(const char* name, engine::Ref<T>& out) {
    if (auto t = transform().Find(name)) out = t->gameObject().template GetComponent<T>();
  };
  find("InputBG", m_inputCountBtn);
  find("SelectCountLabel", m_selectCountLabel);
  find("SubBtn", m_subCountBtn);
  find("AddBtn", m_addCountBtn);
  find("Slider", m_slider);
  if (m_inputCountBtn) m_inputCountBtn->onClick.Add(this, &MultipleSelectBase::InputOnClick);
  if (m_subCountBtn) m_subCountBtn->onClick.Add(this, &MultipleSelectBase::SubOnClick);
  if (m_addCountBtn) m_addCountBtn->onClick.Add(this, &MultipleSelectBase::AddOnClick);
  if (m_slider) m_slider->onChange.Add(this, &MultipleSelectBase::SliderChange);
  // From here RefreshUI takes effect. An Init made earlier only stores its values, and OnEnable
  // shows them later.
  isInit = true;
}

void MultipleSelectBase::Init(int64_t p_defalutSelect, int64_t p_minCount, int64_t p_maxCount,
                              MultipleSelectHandler callBack) {
  m_selectCount = p_defalutSelect;
  m_maxSelectCount = m_maxCount = p_maxCount;
  m_minCount = p_minCount;
  m_multipleSelectCallBack = std::move(callBack);
  RefreshUI();
}

void MultipleSelectBase::ResetMaxSelect(int64_t p_selectCount, int64_t p_maxSelectCount) {
  // The limit can never exceed the full scale, so the knob for a count at the limit stays within
  // the slider.
  m_maxSelectCount = std::min(p_maxSelectCount, m_maxCount);
  m_selectCount = std::min(p_selectCount, m_maxSelectCount);
  if (!HasScale()) m_selectCount = 0;
  MoveSlider();
  SetCountLabel(m_selectCount);
  UpdateButtons();
}

void MultipleSelectBase::RefreshUI() {
  if (!isInit) return;
  if (m_selectCount > m_maxSelectCount) m_selectCount = m_maxSelectCount;
  if (!HasScale()) m_selectCount = 0;
  SetCountLabel(m_selectCount);
  MoveSlider();
  UpdateButtons();
  ResultChange();
}

void MultipleSelectBase::ResultChange() {
  if (m_multipleSelectCallBack) m_multipleSelectCallBack(m_selectCount);
}

float MultipleSelectBase::Fraction(int64_t count) const {
  if (m_maxCount <= 0) return 0.0f;  // no scale: the knob rests at the start
  // Divides by the full scale, not the limit: with a scale of 100 and a limit of 50, a count of 50
  // puts the knob halfway.
  return static_cast<float>(count) / static_cast<float>(m_maxCount);
}

void MultipleSelectBase::SetSliderValue(float value) {
  if (m_slider) m_slider->Set(value, false);
}

void MultipleSelectBase::SetCountLabel(int64_t count) {
  if (m_selectCountLabel) m_selectCountLabel->SetText(std::to_string(count));
}

void MultipleSelectBase::UpdateButtons() {
  const bool enabled = HasScale();
  if (m_subCountBtn) m_subCountBtn->SetIsEnabled(enabled);
  if (m_addCountBtn) m_addCountBtn->SetIsEnabled(enabled);
}

void MultipleSelectBase::SliderChange() {
  if (!m_slider) return;
  if (!HasScale()) {
    m_selectCount = 0;
    SetSliderValue(0.0f);
  } else {
    const float scaled = m_slider->value() * static_cast<float>(m_maxCount);
    m_selectCount = static_cast<int64_t>(scaled);
    // Within 2 of the limit the count snaps to it and the knob stays where it was dragged. With
    // scale 100 and limit 50, a slider at 0.495 gives 49, which becomes 50; at 0.8 it gives 80, so
    // the count becomes 50 and the knob is pulled back to 0.5.
    if (std::llabs(m_selectCount - m_maxSelectCount) <= 2) {
      m_selectCount = m_maxSelectCount;
    } else if (m_selectCount > m_maxSelectCount) {
      m_selectCount = m_maxSelectCount;
      SetSliderValue(Fraction(m_maxSelectCount));
    }
    // Checked after the limit, so the minimum has the last word.
    if (m_selectCount < m_minCount) {
      m_selectCount = m_minCount;
      SetSliderValue(Fraction(m_minCount));
    }
  }
  SetCountLabel(m_selectCount);
  ResultChange();
}

void MultipleSelectBase::SubOnClick() {
  if (m_selectCount > m_minCount && HasScale()) --m_selectCount;
  AddSubChange();
}

void MultipleSelectBase::AddOnClick() {
  if (m_selectCount < m_maxSelectCount && HasScale()) ++m_selectCount;
  AddSubChange();
}

void MultipleSelectBase::AddSubChange() {
  SetCountLabel(m_selectCount);
  MoveSlider();
  ResultChange();
}

void MultipleSelectBase::InputOnClick() {
  engine::Ref<MultipleSelectBase> self(this);
  // The pad may answer after this picker is destroyed, so the callback holds a Ref and tests it
  // before the call.
  ViewCalculator::ShowViewCalculator(m_selectCount, m_maxCount, [self](int64_t count) {
    if (self) self->InputCallBack(count);
  });
}

void MultipleSelectBase::InputCallBack(int64_t count) {
  m_selectCount = count;
  SetCountLabel(m_selectCount);
  MoveSlider();
  ResultChange();
}
