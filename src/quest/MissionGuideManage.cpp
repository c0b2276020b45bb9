#include "quest/MissionGuideManage.h"

#include <string>

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "city/CheckBuildingUp.h"
#include "city/ScienceOpenCollege.h"
#include "core/ClientContext.h"
#include "data/LanguageString.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "ui/UIManager.h"

namespace {
struct MissionGuideState {
  MissionGuideManage::BuildingGuide guideToBuilding;
};
}  // namespace

void MissionGuideManage::SearchUnLock(int scienceId) {
  CBuilding* college = nullptr;
  CheckBuildingUp::MaxLevelBuildType(CObjectType_College, college);
  const int state = college ? college->GetBuildingState() : 0;
  if (college && state != static_cast<int>(BuildingState::BuildingState_Building) &&
      state != static_cast<int>(BuildingState::BuildingState_Delete)) {
    ScienceOpenCollege::OpenCollege(scienceId);
    return;
  }
  if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("science_note_001"));
}

MissionGuideManage::BuildingGuide& MissionGuideManage::GuideToBuilding() {
  return ClientState<MissionGuideState>().guideToBuilding;
}

void MissionGuideManage::GoToBuild(int buildID) {
  const auto* building =
      CBuildingManage::GetUserBuildingByType(static_cast<CObjectType>(BuildingId::TypeOf(buildID)));
  if (!building) {
    if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("quest_guide_001"));
    return;
  }
  if (GuideToBuilding()) GuideToBuilding()(buildID, building->itemid() > 0);
}
