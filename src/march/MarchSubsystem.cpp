// Registers the marches: the HUD march list's component.
#include "core/Subsystems.h"
#include "march/ViewMarchQue.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterMarchSubsystem() {
  engine::ComponentRegistry::Register<ViewMarchQue>("ViewMarchQue");
}
