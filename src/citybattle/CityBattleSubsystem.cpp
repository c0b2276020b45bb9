// Registers the citybattle subsystem into a new client context.
#include "core/Subsystems.h"

void RegisterCityBattleSubsystem() {}
