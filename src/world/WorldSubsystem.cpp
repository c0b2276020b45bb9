// Registers the world subsystem into a new client context.
#include "core/Subsystems.h"

void RegisterWorldSubsystem() {}
