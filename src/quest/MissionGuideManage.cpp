#include "quest/MissionGuideManage.h"

#include "city/CBuildingManage.h"
#include "core/ClientContext.h"
#include "data/LanguageString.h"
#include "net/proto/response.pb.h"
#include "ui/UIManager.h"

namespace {
struct MissionGuideState {
  MissionGuideManage::BuildingGuide guideToBuilding;
};
}  // namespace

MissionGuideManage::BuildingGuide& MissionGuideManage::GuideToBuilding() {
  return ClientState<MissionGuideState>().guideToBuilding;
}

void MissionGuideManage::GoToBuild(int buildID) {
  const auto* building = CBuildingManage::GetUserCBuildingByType((buildID / 100) % 1000);
  if (!building) {
    if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("quest_guide_001"));
    return;
  }
  if (GuideToBuilding()) GuideToBuilding()(buildID, building->itemid() > 0);
}
