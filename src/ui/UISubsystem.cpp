// Registers the ui subsystem into a new client context.
#include "core/Subsystems.h"

void RegisterUISubsystem() {}
