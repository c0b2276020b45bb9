// Registers the battle subsystem into a new client context.
#include "core/Subsystems.h"

void RegisterBattleSubsystem() {}
