/*
 * Runs one row of the watchtower window: it shows what kind of march is coming and counts down to
 * its arrival. Init stores the record and the level, SetKind picks label, icon and button from
 * them, and from level 7 the CountDown coroutine refreshes timer and bar. When the time is up, the
 * coroutine marks the row's record as returning and passes it to the warning HUD. The buttons call
 * the handlers held by OpenDetail and Locate, which all rows share.
 */
#include "march/ViewWatchMarchItem.h"

#include <cmath>

#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "march/EmMarch.h"
#include "march/ViewWaringMarch.h"
#include "march/WorldMarchExt.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

namespace {

struct Kind {
  const char* key;     // the kind label's text key
  const char* sprite;  // the icon
};

void Shown(const engine::Ref<widgets::UIButton>& button, bool value) {
  if (button) button->gameObject().SetActive(value);
}

// The bar's share of the way done; a march without a length shows as done.
float Done(const world::WatchtowerInfo& march, double leftSeconds) {
  const double total = world::TottalTime(march).TotalSeconds();
  if (total <= 0.0) return 1.0f;
  // With 200 seconds in all and 50 left, the bar stands at 0.75.
  return static_cast<float>(1.0 - leftSeconds / total);
}

}  // namespace

// The reference serves both to set the handler and to call it. It is empty until set, which
// OnClickInfo tests before calling.
std::function<void(const world::WatchtowerInfo&, int)>& ViewWatchMarchItem::OpenDetail() {
  static std::function<void(const world::WatchtowerInfo&, int)> open;
  return open;
}

std::function<void(const world::WatchtowerInfo&)>& ViewWatchMarchItem::Locate() {
  static std::function<void(const world::WatchtowerInfo&)> locate;
  return locate;
}

void ViewWatchMarchItem::Awake() {
  FindWidgets();
}

void ViewWatchMarchItem::FindWidgets() {
  // Awake and Init both come through here; the guard also keeps the click handlers from being
  // added twice.
  if (m_found) return;
  m_found = true;
  const engine::Transform* root = &transform();
  _barLeftTime = TsTools::FindChildCom<widgets::UIProgressBar>(root, "_barLeftTime");
  _labType = TsTools::FindChildCom<widgets::UILabel>(root, "_labType");
  _sprType = TsTools::FindChildCom<widgets::UISprite>(root, "_sprType");
  _labTimer = TsTools::FindChildCom<widgets::UILabel>(root, "_labTimer");
  _btnInfo = TsTools::FindChildCom<widgets::UIButton>(root, "_btnInfo");
  _btnInfoSelf = TsTools::FindChildCom<widgets::UIButton>(root, "_btnInfoSelf");
  if (_btnInfo) _btnInfo->onClick.Add(this, &ViewWatchMarchItem::OnClickInfo);
  if (_btnInfoSelf) _btnInfoSelf->onClick.Add(this, &ViewWatchMarchItem::OnClickInfoSelf);
}

void ViewWatchMarchItem::OnClickInfo() {
  if (OpenDetail()) OpenDetail()(marchInfo, lev);
}

void ViewWatchMarchItem::OnClickInfoSelf() {
  if (Locate()) Locate()(marchInfo);
}

void ViewWatchMarchItem::Init(const world::WatchtowerInfo& march, int level) {
  FindWidgets();
  lev = level;
  marchInfo = march;
  SetKind();
  // A reused row may still be counting for its last march; left running, two coroutines would
  // write to the same label and bar.
  if (m_countDown.IsRunning()) StopCoroutine(m_countDown);
  m_countDown = {};
  if (level < kTimerLevel) {
    if (_labTimer) _labTimer->SetText(LanguageString::GetLang("?"));
    if (_barLeftTime) {
      _barLeftTime->gameObject().SetActive(false);
      _barLeftTime->SetValue(0.0f);
    }
    return;
  }
  // An earlier Init at a level below 7 may have hidden the bar on this row.
  if (_barLeftTime) _barLeftTime->gameObject().SetActive(true);
  waitSecond = kWaitSecond;
  // A row that is inactive gets no countdown now; it starts with the next Init that finds the row
  // active.
  if (gameObject().activeInHierarchy()) m_countDown = StartCoroutine(CountDown());
}

// With a warntype of 0 the march type decides; a warntype of 1 has one fixed kind, the same as the
// default case. So warntype 0 with march type 3 gives "LWTxx_043" and the locate button. A null
// key or sprite leaves the widget as it was.
void ViewWatchMarchItem::SetKind() {
  Kind kind{nullptr, nullptr};
  bool detail = true;  // every kind sets both buttons, so a reused row shows its own
  if (marchInfo.warntype() == 0) {
    switch (marchInfo.marchtype()) {
      case 0: kind = {"none", "none"}; break;
      case 1: kind = {"LWTxx_042", "Spr_zhencha"}; break;
      case 2: kind = {"LWTxx_041", "Spr_xiji"}; break;
      case 4: break;  // an encampment keeps the row's kind
      case 6: kind = {"LWTxx_052", "Spr_zhiyuan"}; break;
      case 7: kind = {"LWTxx_045", "Spr_yunshu"}; break;
      case 8: kind = {"LWTxx_050", "Spr_xiji"}; break;
      case 9: kind = {"LWTxx_051", "Spr_zhiyuan"}; break;
      default:
        kind = {"LWTxx_043", "Spr_xiji"};
        detail = false;
        break;
    }
  } else if (marchInfo.warntype() == 1) {
    kind = {"LWTxx_043", "Spr_xiji"};
    detail = false;
  }
  Shown(_btnInfo, detail);
  Shown(_btnInfoSelf, !detail);
  if (_labType) {
    if (lev < kKindLevel)
      _labType->SetText("?");
    else if (kind.key)
      _labType->SetText(LanguageString::GetLang(kind.key));
  }
  if (_sprType && kind.sprite) _sprType->SetSpriteName(kind.sprite);
}

engine::Task ViewWatchMarchItem::CountDown() {
  while (true) {
    const double left = world::LeftTime(marchInfo).TotalSeconds();
    // A march that ended a second or more ago stops the loop without a report to the HUD. One that
    // has just ended, at -0.2 say, goes on to show zero and is reported after the wait.
    if (left <= -1.0) co_return;
    // Rounding up keeps the label above zero while time remains: 12.3 shows as 13 and 0.2 as 1,
    // while -0.2 gives 0.
    const auto shown = static_cast<int64_t>(std::ceil(left));
    if (_labTimer) _labTimer->SetText(TimeTransition::GetTime(shown));
    if (_barLeftTime) _barLeftTime->SetValue(Done(marchInfo, left));
    // The wait comes before the arrival test, so zero stays visible for one tick before the row
    // reports.
    co_await engine::WaitForSeconds{waitSecond};
    if (shown <= 0) {
      // The march has arrived: the warning goes, and with it this row.
      marchInfo.set_state(static_cast<int>(EmMarchState::RETURNING));
      if (auto hud = ViewWaringMarch::Instance()) hud->UpdateWaringQue(marchInfo);
      co_return;
    }
  }
}
