#include "quest/MissionGuideManage.h"

#include <string>

#include "city/CBuildingManage.h"
#include "data/LanguageString.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "ui/UIManager.h"

namespace {
constexpr int kCollegeType = 11;
}  // namespace

void MissionGuideManage::SearchUnLock(int scienceId) {
  const response::UserBuilding* college = CBuildingManage::GetUserCBuildingByType(kCollegeType);
  if (college && college->state() != 1 && college->state() != 3) {
    engine::Debug::Log("SearchUnLock " + std::to_string(scienceId));
    return;
  }
  if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("science_note_001"));
}
