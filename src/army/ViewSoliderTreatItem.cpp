/*
 * Keeps a chosen count, a slider and the count labels in step for one wounded soldier kind. The
 * ways of changing the count end in UpdateUseNum, which stores it and writes the labels; SetUseNum
 * places the slider first. The handlers for the slider, the buttons and the number pad then raise
 * onBarChange, which tells a listener that the player changed the count.
 */
#include "army/ViewSoliderTreatItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Int64Math.h"
#include "data/LanguageString.h"
#include "ui/TsTools.h"
#include "ui/ViewCalculator.h"

engine::Ref<widgets::UILabel> ViewSoliderTreatItem::Label(const char* path) const {
  return TsTools::FindChildCom<widgets::UILabel>(&transform(), path);
}

engine::Ref<widgets::UISlider> ViewSoliderTreatItem::BarNum() {
  // Looked up at first use and then kept, so the methods that move the slider also work before
  // Start has run.
  if (!m_bar) m_bar = TsTools::FindChildCom<widgets::UISlider>(&transform(), "Bar_Num");
  return m_bar;
}

void ViewSoliderTreatItem::Init(std::shared_ptr<SoldierClientData> data) {
  SoliderData = std::move(data);
  if (!SoliderData) return;
  if (auto type = Label("Lab_Type")) type->SetText(LanguageString::GetLang(SoliderData->name));
  if (auto portrait = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Soilder"))
    portrait->SetSpriteName(std::to_string(SoliderData->id));
}

void ViewSoliderTreatItem::InitData(const response::UserArmy& army) {
  Army = army;
  OwnNum = army.wounded();
  if (auto own = Label("Lab_OwnNum")) own->SetText(std::to_string(OwnNum));
}

void ViewSoliderTreatItem::UpdateUseNum(int64_t useNum) {
  UseNum = useNum;
  LeftNum = OwnNum - useNum;
  if (auto own = Label("Lab_OwnNum")) own->SetText(std::to_string(OwnNum));
  if (auto use = Label("Lab_UseNum")) use->SetText(std::to_string(UseNum));
}

void ViewSoliderTreatItem::SetUseNum(int64_t useNum) {
  // The test on OwnNum avoids a division by zero, and the minimum caps the slider at full. 50
  // chosen of 200 wounded puts it at 0.25.
  if (auto bar = BarNum())
    bar->SetValue(OwnNum > 0 ? std::min(static_cast<float>(useNum) / static_cast<float>(OwnNum), 1.0f)
                             : 0.0f);
  // The exact count is written after the slider has moved: should that move run SliderChange, its
  // truncated share is overwritten here.
  UpdateUseNum(useNum);
}

void ViewSoliderTreatItem::SelectChange(int64_t count) {
  if (count < 0) return;
  UseNum = count;
  SetUseNum(count);
  onBarChange.Invoke();
}

void ViewSoliderTreatItem::All() {
  if (OwnNum <= 0) return;
  if (auto bar = BarNum()) bar->SetValue(1.0f);
  // Takes the whole number directly and not slider times count, because a float cannot hold every
  // large integer: 16777217 would become 16777216.
  UpdateUseNum(OwnNum);
}

void ViewSoliderTreatItem::Reset() {
  if (auto bar = BarNum()) bar->SetValue(0.0f);
  UpdateUseNum(0);
}

bool ViewSoliderTreatItem::HasValue() {
  auto bar = BarNum();
  // Both must be above zero: a slider at 0.001 of 500 wounded is not at rest, yet its share
  // truncates to 0 soldiers.
  return bar && bar->value() > 0.0f && UseNum > 0;
}

void ViewSoliderTreatItem::Start() {
  if (auto own = Label("Lab_OwnNum")) own->SetText(std::to_string(OwnNum));
  // The handlers are added in Start and not on enable, so hiding and showing the row again does
  // not add them twice.
  if (auto bar = BarNum()) bar->onChange.Add(this, &ViewSoliderTreatItem::SliderChange);
  auto bind = [this](const char* path, void (ViewSoliderTreatItem::*handler)()) {
    if (auto button = TsTools::FindChildCom<widgets::UIButton>(&transform(), path))
      button->onClick.Add(this, handler);
  };
  bind("Btn_Add", &ViewSoliderTreatItem::AddOnClick);
  bind("Btn_Sub", &ViewSoliderTreatItem::SubOnClick);
  bind("Btn_Use", &ViewSoliderTreatItem::UseOnClick);
}

// The slider holds a share of OwnNum and the fraction is cut off: 0.75 of 10 gives 7. The slider
// is not written back, so it stays where it was put, even between two whole counts.
void ViewSoliderTreatItem::SliderChange() {
  auto bar = BarNum();
  if (!bar) return;
  // In 64 bits: a share of a wounded count beyond 2^31 is never wrapped.
  UpdateUseNum(SaturatedInt64(std::trunc(bar->value() * static_cast<float>(OwnNum))));
  onBarChange.Invoke();
}

void ViewSoliderTreatItem::AddOnClick() {
  // Together with the check in SubOnClick this stops the single steps at OwnNum and at 0; at a
  // limit no event is raised.
  if (UseNum >= OwnNum) return;
  SetUseNum(UseNum + 1);
  onBarChange.Invoke();
}

void ViewSoliderTreatItem::SubOnClick() {
  if (UseNum <= 0) return;
  SetUseNum(UseNum - 1);
  onBarChange.Invoke();
}

void ViewSoliderTreatItem::UseOnClick() {
  // The number pad may answer after this row is destroyed, so the callback tests the reference
  // first.
  engine::Ref<ViewSoliderTreatItem> self(this);
  ViewCalculator::ShowViewCalculator(UseNum, OwnNum, [self](int64_t count) {
    if (self) self->SelectChange(count);
  });
}
