// Registers the battle subsystem into a new client context: the battle engine's hooks as a
// start-up step, the components a unit's template may carry, and
// the stage path list of the item windows.
#include "battle/CAnimationManage.h"
#include "battle/CAutoPlayAnimation.h"
#include "battle/RegisterRPG.h"
#include "battle/ViewGetPathInLevel.h"
#include "core/StartUpSteps.h"
#include "core/Subsystems.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterBattleSubsystem() {
  using engine::ComponentRegistry;
  StartUpSteps::Add(50, &RegisterRPG::RegisterBaseAiCorps);
  ComponentRegistry::Register<CAnimationManage>("CAnimationManage");
  ComponentRegistry::Register<CAutoPlayAnimation>("CAutoPlayAnimation");
  ComponentRegistry::Register<ViewGetPathInLevel>("ViewGetPathInLevel");
  ComponentRegistry::Register<ViewGetPathInLevelItem>("ViewGetPathInLevelItem");
}
