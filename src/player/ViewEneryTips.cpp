#include "player/ViewEneryTips.h"

#include <cmath>

#include "core/GlobalData.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UILabel.h"
#include "player/EnergyRecovery.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// Seconds taken up to the next whole second, as the tip writes them.
std::string Clock(double seconds) {
  return TimeUtil::GetDDHHMMSS(static_cast<int32_t>(std::ceil(seconds)));
}

}  // namespace

engine::Ref<ViewEneryTips> ViewEneryTips::ShowEnergy(int type) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  engine::Transform* topLeft = ui && ui->m_anchorTopLeft ? &ui->m_anchorTopLeft->transform() : nullptr;
  auto tips = registry->ShowUINodes<ViewEneryTips>(UIMANAGE_MUTEX::ShowEnergyTips, topLeft, 10.0f);
  if (tips) tips->InitContent(type);
  return tips;
}

void ViewEneryTips::Awake() {
  LabContent = TsTools::FindChildCom<widgets::UILabel>(&transform(), "LabContent");
}

void ViewEneryTips::InitContent(int kind) {
  sbContent.clear();
  type = kind;
  StopCoroutine(m_countDown);  // an earlier showing's countdown: the label keeps its text
  if (type != 0 && type != 1) return;
  sbContent += LanguageString::GetLang("YXtl_000") + "\n";
  sbContent += LanguageString::GetLang("YXtl_001") + "\n";
  sbContent += "\n";
  m_countDown = StartCoroutine(CountDown());
}

std::string ViewEneryTips::CountDownText(const response::EnergyInfo& record, int curEnergy, int kind) {
  const std::string fullText = LanguageString::GetLang(kind == 0 ? "YXtl_006" : "行动力");
  std::string text = "[00ff00]";
  // Without a recovery (an interval or a step of 0 or less) nothing counts down: the bar
  // shows as full.
  const bool recovers = record.energyrestore() > 0 && record.energyrestorepoint() > 0;
  if (curEnergy <= record.energymax() && recovers) {
    const double elapsed = SecondsSinceSync(record);
    const int64_t restore = record.energyrestore();
    const int64_t m = static_cast<int64_t>(std::floor(elapsed / static_cast<double>(restore)));
    const int64_t missing = record.energymax() - (m * record.energyrestorepoint() + record.actionenergy());
    if (missing >= 1) {
      // The seconds to the end of the interval under way and to the end of the last one that is
      // missing, each divided once by the step: whole seconds since the sync give whole seconds
      // here, with no rounding error for the ceiling to take up to the next second.
      const double point = record.energyrestorepoint();
      const double next = (static_cast<double>((m + 1) * restore) - elapsed) / point;
      const double full = (static_cast<double>((m + missing) * restore) - elapsed) / point;
      text += LanguageString::GetLang("YXtl_004") + Clock(next) + "\n";
      text += LanguageString::GetLang("YXtl_005") + Clock(full) + "\n";
    } else {
      text += fullText;
    }
  } else {
    text += fullText;
  }
  return text + "[-]";
}

engine::Task ViewEneryTips::CountDown() {
  while (true) {
    const RoleInfo& role = *GlobalData::RoleData();
    const response::EnergyInfo& record = type == 0 ? role.Energy : role.MovePower;
    sbTimer = CountDownText(record, type == 0 ? role.EnergyCurEnergy : role.MovePowerCurEnergy, type);
    if (LabContent) LabContent->SetText(sbContent + sbTimer);
    co_await engine::WaitForSeconds{ticks};
  }
}
