// The count picker of one soldier row of the send-march window: minus and plus buttons, a slider
// over the kind's free soldiers and a keypad button; the count stays within the row's cap (the
// room the march maximum leaves for this kind, never above its free soldiers).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/PopupPanel.h"

class MultipleSelectBaseSolider : public PopupPanel {
 public:
  using MultipleSelectHandler = std::function<void(int64_t)>;

  MultipleSelectBaseSolider() = default;
  MultipleSelectBaseSolider(const MultipleSelectBaseSolider& other) : PopupPanel(other) {}

  // Count, minimum, the kind's free soldiers (scale and cap) and the result handler; the count
  // is shown and the slider moved, without a report.
  void Init(int64_t defaultNum, int64_t minLimit, int64_t ownNum, MultipleSelectHandler callback);
  void UpdateSelectCnt(int64_t n, bool updateBar, bool notify);
  // The cap: at most num, at most the free soldiers, never below 0.
  void UpdateMaxSelectLimit(int64_t num);
  // The count up to the cap; the count 0. Both report.
  void SelectAll();
  void ClearAll();
  int64_t CurSelect() const { return NumCurrSelect; }

  void AddOnClick();
  void SubOnClick();
  void SliderChange();
  void InputOnClick();

  engine::Ref<widgets::UIButton> Btn_Add;        // "AddBtn"
  engine::Ref<widgets::UIButton> Btn_Sub;        // "SubBtn"
  engine::Ref<widgets::UISlider> Bar_Select;     // "Slider"
  engine::Ref<widgets::UIButton> Btn_OpenInput;  // "InputBG"
  engine::Ref<widgets::UILabel> Lab_SelectNum;   // "SelectCountLabel"
  int64_t NumCurrSelect = 0;
  int64_t NumMinLimit = 0;
  int64_t NumMaxLimit = 0;
  int64_t NumMaxCount = 0;
  int64_t NumOwnNum = 0;
  MultipleSelectHandler NotifySelectChg;

 protected:
  void Awake() override;

 private:
  float Fraction(int64_t n) const;
};
