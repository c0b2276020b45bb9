#include "ui/CreateProcess.h"

#include "ui/TsTools.h"

const char* ProcessTemplateName(PROCESS_TYPE_UI kind) {
  switch (kind) {
    case PROCESS_TYPE_UI::PROCESS_Type_CityProcess: return "ProgressCityItem";
    case PROCESS_TYPE_UI::PROCESS_Type_UpPanelBuilding: return "ProgressUpPanelBuildItem";
    case PROCESS_TYPE_UI::PROCESS_Type_TrainSolider:
    case PROCESS_TYPE_UI::PROCESS_Type_UpHeroRank:
    case PROCESS_TYPE_UI::PROCESS_Type_UpHeroQuality: return "ViewProgressUpTrainSolider";
    case PROCESS_TYPE_UI::PROCESS_Type_SpeedUp: return "ViewProgressSpeedUp";
    case PROCESS_TYPE_UI::PROCESS_Type_Hospital: return "ViewProgressUpTreatSolider";
    case PROCESS_TYPE_UI::PROCESS_Type_UpSciencePanelType0: return "ProgressUpScienceItem";
    case PROCESS_TYPE_UI::PROCESS_Type_UpSciencePanelType1: return "ProgressScienceUpPanel";
    case PROCESS_TYPE_UI::PROCESS_Type_Common: return "ProgressCommonItem";
  }
  return "";
}

void CreateProcess(const std::shared_ptr<IQueueItem>& queue, PROCESS_TYPE_UI kind,
                   const std::function<void(const engine::Ref<ProgressBase>&)>& callback) {
  const char* name = ProcessTemplateName(kind);
  if (!queue || !(queue->m_leftTime() > 0.0f) || !*name) return;
  TsTools::SpawUI<ProgressBase>(name, [&](const engine::Ref<ProgressBase>& bar) {
    if (!bar) return;
    bar->SetProcessQueueItem(queue);
    if (callback) callback(bar);
  });
}
