// Registers the world map: the map cell file's start-up step.
#include "core/StartUpSteps.h"
#include "core/Subsystems.h"
#include "world/LoadBigMapInfo.h"

void RegisterWorldSubsystem() {
  StartUpSteps::Add(10, &LoadBigMapInfo::LoadMapCellFile);
}
