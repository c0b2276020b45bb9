// Registers the alliance subsystem into a new client context.
#include "core/Subsystems.h"

void RegisterAllianceSubsystem() {}
