// Registers the core subsystem into a new client context.
#include "core/Subsystems.h"

void RegisterCoreSubsystem() {}
