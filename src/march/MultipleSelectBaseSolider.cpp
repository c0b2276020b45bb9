/*
 * Holds a chosen count and mirrors it in a label and a slider. Buttons, slider and keypad each
 * bound their own value and then go through UpdateSelectCnt, which stores it unchecked and, by its
 * two flags, moves the slider and tells the handler. NumMaxCount is the slider's scale and
 * NumMaxLimit the cap, so lowering the cap leaves the scale alone.
 */
#include "march/MultipleSelectBaseSolider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/TsTools.h"
#include "ui/ViewCalculator.h"

void MultipleSelectBaseSolider::Awake() {
  const engine::Transform* root = &transform();
  Lab_SelectNum = TsTools::FindChildCom<widgets::UILabel>(root, "SelectCountLabel");
  Btn_Add = TsTools::FindChildCom<widgets::UIButton>(root, "AddBtn");
  Btn_Sub = TsTools::FindChildCom<widgets::UIButton>(root, "SubBtn");
  Bar_Select = TsTools::FindChildCom<widgets::UISlider>(root, "Slider");
  Btn_OpenInput = TsTools::FindChildCom<widgets::UIButton>(root, "InputBG");
  if (Btn_Add) Btn_Add->onClick.Add(this, &MultipleSelectBaseSolider::AddOnClick);
  if (Btn_Sub) Btn_Sub->onClick.Add(this, &MultipleSelectBaseSolider::SubOnClick);
  if (Bar_Select) Bar_Select->onChange.Add(this, &MultipleSelectBaseSolider::SliderChange);
  if (Btn_OpenInput) Btn_OpenInput->onClick.Add(this, &MultipleSelectBaseSolider::InputOnClick);
}

float MultipleSelectBaseSolider::Fraction(int64_t n) const {
  // No free soldiers: the knob rests at the start (no division by 0).
  return NumOwnNum > 0 ? static_cast<float>(n) / static_cast<float>(NumOwnNum) : 0.0f;
}

void MultipleSelectBaseSolider::Init(int64_t defaultNum, int64_t minLimit, int64_t ownNum,
                                     MultipleSelectHandler callback) {
  NumCurrSelect = defaultNum;
  NumMinLimit = minLimit;
  // Resets the cap to the full amount, so a lower cap has to be set again with
  // UpdateMaxSelectLimit after each Init.
  NumOwnNum = NumMaxLimit = NumMaxCount = ownNum;
  NotifySelectChg = std::move(callback);
  UpdateSelectCnt(defaultNum, true, false);
}

// The count is stored before the handler runs, so CurSelect already returns the new value inside
// it.
void MultipleSelectBaseSolider::UpdateSelectCnt(int64_t n, bool updateBar, bool notify) {
  NumCurrSelect = n;
  if (Lab_SelectNum) Lab_SelectNum->SetText(std::to_string(n));
  if (updateBar && Bar_Select) Bar_Select->Set(Fraction(n), false);
  if (notify && NotifySelectChg) NotifySelectChg(n);
}

// Changes the cap only; a count already above it stays until the next input. With 50 owned, 80
// gives 50 and -5 gives 0.
void MultipleSelectBaseSolider::UpdateMaxSelectLimit(int64_t num) {
  NumMaxLimit = std::clamp<int64_t>(num, 0, std::max<int64_t>(NumOwnNum, 0));
}

void MultipleSelectBaseSolider::SelectAll() {
  UpdateSelectCnt(std::min(NumMaxLimit, NumMaxCount), true, true);
}

void MultipleSelectBaseSolider::ClearAll() {
  UpdateSelectCnt(0, true, true);
}

void MultipleSelectBaseSolider::AddOnClick() {
  if (NumCurrSelect < NumMaxLimit) UpdateSelectCnt(NumCurrSelect + 1, true, true);
}

void MultipleSelectBaseSolider::SubOnClick() {
  if (NumCurrSelect > NumMinLimit) UpdateSelectCnt(NumCurrSelect - 1, true, true);
}

void MultipleSelectBaseSolider::SliderChange() {
  if (!Bar_Select) return;
  // Rounds up, so the smallest drag off zero picks one soldier: 0.001 of 200 is 0.2 and becomes 1.
  int64_t v = static_cast<int64_t>(
      std::ceil(static_cast<double>(Bar_Select->value()) * static_cast<double>(NumMaxCount)));
  // Limits upward drags only. With a scale of 200, a cap of 80 and a count of 30, a drag to 100
  // gives 80; with the count already 80, the knob returns to 0.4.
  if (v > NumCurrSelect && v > NumMaxLimit) {
    if (NumCurrSelect >= NumMaxLimit) {  // no room: the knob goes back
      Bar_Select->Set(Fraction(NumCurrSelect), false);
      return;
    }
    v = NumMaxLimit;
  }
  v = std::max(v, NumMinLimit);
  UpdateSelectCnt(v, false, true);  // the knob stays where it was dragged
}

void MultipleSelectBaseSolider::InputOnClick() {
  // The keypad stops at the room the march leaves for this kind, not at all its free soldiers.
  const int64_t most = std::max(NumCurrSelect, NumMaxLimit);
  // The keypad answers later, so the callback tests this reference before using the row. The inner
  // max keeps the clamp's upper bound from falling below its lower one when the cap is under the
  // minimum.
  engine::Ref<MultipleSelectBaseSolider> self(this);
  ViewCalculator::ShowViewCalculator(NumCurrSelect, most, [self](int64_t value) {
    if (self)
      self->UpdateSelectCnt(
          std::clamp(value, self->NumMinLimit, std::max(self->NumMaxLimit, self->NumMinLimit)), true, true);
  });
}
