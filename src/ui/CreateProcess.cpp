/*
 * Maps each kind of progress bar to its template name, and passes requests for a bar on to the
 * hook in ProgressServices while the queue still has time left.
 */
#include "ui/CreateProcess.h"

#include "ui/ProgressServices.h"

const char* ProcessTemplateName(PROCESS_TYPE_UI kind) {
  switch (kind) {
    case PROCESS_TYPE_UI::PROCESS_Type_CityProcess: return "ProgressCityItem";
    case PROCESS_TYPE_UI::PROCESS_Type_UpPanelBuilding: return "ProgressUpPanelBuildItem";
    // Training and both hero upgrades share one template.
    case PROCESS_TYPE_UI::PROCESS_Type_TrainSolider:
    case PROCESS_TYPE_UI::PROCESS_Type_UpHeroRank:
    case PROCESS_TYPE_UI::PROCESS_Type_UpHeroQuality: return "ViewProgressUpTrainSolider";
    case PROCESS_TYPE_UI::PROCESS_Type_SpeedUp: return "ViewProgressSpeedUp";
    case PROCESS_TYPE_UI::PROCESS_Type_Hospital: return "ViewProgressUpTreatSolider";
    case PROCESS_TYPE_UI::PROCESS_Type_UpSciencePanelType0: return "ProgressUpScienceItem";
    case PROCESS_TYPE_UI::PROCESS_Type_UpSciencePanelType1: return "ProgressScienceUpPanel";
    case PROCESS_TYPE_UI::PROCESS_Type_Common: return "ProgressCommonItem";
  }
  // Reached by a value outside the enumerators, cast from a number for instance.
  return "";
}

void CreateProcess(const std::shared_ptr<IQueueItem>& queue, PROCESS_TYPE_UI kind,
                   const std::function<void(const engine::Ref<ProgressBase>&)>& callback) {
  // Written as a negated comparison so that a NaN time is refused along with zero and negative
  // ones.
  if (!queue || !(queue->m_leftTime() > 0.0f)) return;
  // Made and kept by the queue list, so that the bar finishes with its queue.
  if (const auto& make = ProgressServices::Current().GetNewUpgradeProcess) make(queue, kind, callback);
}
