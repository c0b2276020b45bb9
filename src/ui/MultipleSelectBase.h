// The count picker embedded in windows that choose how many of something to use, buy, train,
// heal, dismiss or send: a slider, minus and plus buttons and a count field that opens the
// number pad. Every change of the count is reported to the owner.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/PopupPanel.h"

class MultipleSelectBase : public PopupPanel {
 public:
  using MultipleSelectHandler = std::function<void(int64_t)>;

  MultipleSelectBase() = default;
  MultipleSelectBase(const MultipleSelectBase& other) : PopupPanel(other) {}

  // Count, minimum, full scale (also the limit) and the owner's callback; then RefreshUI.
  void Init(int64_t p_defalutSelect, int64_t p_minCount, int64_t p_maxCount, MultipleSelectHandler callBack);
  // Lowers the limit below the full scale; does not call the owner back.
  void ResetMaxSelect(int64_t p_selectCount, int64_t p_maxSelectCount);
  // Clamps the count to the limit, shows it and calls the owner back (once the widgets exist).
  virtual void RefreshUI();
  virtual void ResultChange();
  void SetSliderValue(float value);
  void SetCountLabel(int64_t count);

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> m_inputCountBtn, m_subCountBtn, m_addCountBtn;
  engine::Ref<widgets::UILabel> m_selectCountLabel;
  engine::Ref<widgets::UISlider> m_slider;
  int64_t m_selectCount = 1;
  int64_t m_maxSelectCount = 1;
  int64_t m_minCount = 0;
  int64_t m_maxCount = 0;
  MultipleSelectHandler m_multipleSelectCallBack;
  bool isInit = false;

  void SliderChange();
  void SubOnClick();
  void AddOnClick();
  void InputOnClick();
  void InputCallBack(int64_t count);

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }

 private:
  // Without a scale to pick from (full scale 0 or a limit below 1) the count stays 0.
  bool HasScale() const { return m_maxCount >= 1 && m_maxSelectCount >= 1; }
  float Fraction(int64_t count) const;
  void MoveSlider() { SetSliderValue(Fraction(m_selectCount)); }
  void AddSubChange();
  void UpdateButtons();
};
