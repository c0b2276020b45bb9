// How an energy record (energy or move power) recovers between two syncs with the server.
#pragma once

namespace response {
class EnergyInfo;
}  // namespace response

// Seconds from the record's sync time to the server-corrected now, fractions kept.
double SecondsSinceSync(const response::EnergyInfo& record);
// actionEnergy plus the points recovered in the whole intervals since the sync, capped at
// energyMax; nothing is recovered while the interval is 0 or less.
int RecoveredEnergy(const response::EnergyInfo& record);
