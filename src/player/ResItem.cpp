#include "player/ResItem.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "net/proto/common.pb.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/WidgetMath.h"
#include "ui/TsTools.h"

namespace {
struct ResItemState {
  double armyFoodUpkeep = 0.0;
};
}  // namespace

double& ResItem::ArmyFoodUpkeep() {
  return ClientState<ResItemState>().armyFoodUpkeep;
}

void ResItem::Awake() {
  labNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Num");
  bar = TsTools::FindChildCom<widgets::UIProgressBar>(&transform(), "Bar");
}

int64_t ResItem::Owned() const {
  return OwnedResource(m_type);
}

void ResItem::UpdateMaxNum(int64_t max) {
  m_max = max;
  const int64_t owned = Owned();
  if (labNum) labNum->SetText(StringUtils::FormatResNum(owned));
  // A maximum of 0 or less shows a full bar.
  if (bar)
    bar->SetValue(max > 0 ? static_cast<float>(static_cast<double>(owned) / static_cast<double>(max)) : 1.0f);
}

void ResItem::UpdateColor() {
  if (!labNum) return;
  const bool starving =
      ArmyFoodUpkeep() > static_cast<double>(GlobalData::GetResOutPut(static_cast<int>(ResourceType::FOOD)));
  auto pulse = labNum->gameObject().GetComponent<widgets::TweenColor>();
  if (!starving) {
    if (pulse) pulse->SetEnabled(false);
    labNum->SetColor(widgets::kWhite);
    return;
  }
  constexpr widgets::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
  pulse = widgets::TweenColor::Begin(labNum->gameObject(), 0.5f, widgets::Color{1.0f, 0.0f, 0.0f, 0.35f});
  pulse->from = kRed;
  pulse->style = widgets::UITweener::Style::PingPong;
}
