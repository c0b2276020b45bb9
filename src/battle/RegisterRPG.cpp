#include "battle/RegisterRPG.h"

#include "battle/GlobalRPG.h"
#include "core/Global.h"
#include "core/GlobalData.h"

void RegisterRPG::RegisterBaseAiCorps() {
  GlobalRPG::LoadResCallBack() = &GlobalData::LoadRPGResByType;
  GlobalRPG::rpgConstantConfigParam() = &Global::getConstantConfigParam;
}
