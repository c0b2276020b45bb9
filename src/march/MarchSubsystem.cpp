// Registers the march subsystem into a new client context.
#include "core/Subsystems.h"

void RegisterMarchSubsystem() {}
