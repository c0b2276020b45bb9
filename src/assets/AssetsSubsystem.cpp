// Registers the assets subsystem into a new client context.
#include "core/Subsystems.h"

void RegisterAssetsSubsystem() {}
