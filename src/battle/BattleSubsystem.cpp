// Registers the battle subsystem into a new client context: the components a unit's template
// may carry.
#include "battle/CAnimationManage.h"
#include "battle/CAutoPlayAnimation.h"
#include "core/Subsystems.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterBattleSubsystem() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<CAnimationManage>("CAnimationManage");
  ComponentRegistry::Register<CAutoPlayAnimation>("CAutoPlayAnimation");
}
