// Registers the data subsystem into a new client context.
#include "core/Subsystems.h"

void RegisterDataSubsystem() {}
