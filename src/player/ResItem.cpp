/*
 * Shows one resource amount as text and as a bar, following the shared resource-change callback
 * only while enabled. A changed record and a changed maximum both end in Draw, which remembers the
 * amount so that a new maximum can be applied without reading the record again. The starvation
 * colour is separate: it changes only when UpdateColor is called.
 */
#include "player/ResItem.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/TsTools.h"

namespace {

constexpr widgets::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void ResItem::Awake() {
  _labNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Num");
  _barNum = TsTools::FindChildCom<widgets::UIProgressBar>(&transform(), "Bar");
}

void ResItem::OnEnable() {
  GlobalData::ResourceChangeCallBack().Add(this, &ResItem::ResourceChange);
  // Changes made while the row was disabled were not delivered, so it catches up at once.
  ResourceChange();
}

void ResItem::OnDisable() {
  GlobalData::ResourceChangeCallBack().Remove(this, &ResItem::ResourceChange);
}

void ResItem::ResourceChange() {
  // Diamonds are no row of the overview: such a row shows 0.
  if (GlobalData::Resource()) Draw(ResType == ResourceType::GOLD ? 0 : OwnedResource(ResType));
}

void ResItem::UpdateMaxNum(int64_t maxNum) {
  _maxCount = maxNum;
  Draw(_curCount);
}

void ResItem::Draw(int64_t amount) {
  // An amount of 250 against a maximum of 1000 sets 0.25; an amount above the maximum passes a
  // value over 1.
  _curCount = amount;
  // Without a maximum (no capacity yet) the bar shows full rather than dividing by 0.
  if (_barNum)
    _barNum->SetValue(_maxCount > 0
                          ? static_cast<float>(static_cast<double>(amount) / static_cast<double>(_maxCount))
                          : 1.0f);
  if (_labNum) _labNum->SetText(_numText.Of(amount, StringUtils::FormatResNum, StringUtils::ResNumStep));
}

void ResItem::UpdateColor() {
  if (!_labNum) return;
  // Equal output and upkeep do not count as starving: 500 against 500 stays white.
  const bool starving =
      GlobalData::GetResOutPut(static_cast<int>(ResourceType::FOOD)) < GlobalData::GetArmyConsumeProvisions();
  if (!starving) {
    // The blink stops before the colour is set, or it would go on changing the label's alpha.
    if (auto blink = _labNum->gameObject().GetComponent<widgets::TweenAlpha>()) blink->SetEnabled(false);
    _textColor = widgets::kWhite;
    _labNum->SetColor(_textColor);
    return;
  }
  _textColor = kRed;
  _labNum->SetColor(_textColor);
  auto blink = widgets::UITweener::BeginOn<widgets::TweenAlpha>(_labNum->gameObject(), 0.7f);
  blink->from = 0.6f;
  blink->to = 1.0f;
  blink->style = widgets::UITweener::Style::Loop;
  blink->method = widgets::UITweener::Method::EaseInOut;
}
