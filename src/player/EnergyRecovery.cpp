/*
 * Extrapolates a record's current points on the client from its last sync, without changing the
 * record.
 */
#include "player/EnergyRecovery.h"

#include <algorithm>
#include <cmath>

#include "core/GlobalData.h"
#include "net/proto/response.pb.h"

double SecondsSinceSync(const response::EnergyInfo& record) {
  const text::TimeSpan sinceEpoch =
      GlobalData::GetServerDateTime() - text::DateTime::UnixEpoch().ToLocalTime();
  const double now =
      static_cast<double>(sinceEpoch.Ticks()) / static_cast<double>(text::TimeSpan::TicksPerSecond);
  return now - record.energysynctime();
}

int RecoveredEnergy(const response::EnergyInfo& record) {
  int64_t gained = 0;
  if (record.energyrestore() > 0)
    gained = static_cast<int64_t>(std::floor(SecondsSinceSync(record) / record.energyrestore())) *
             record.energyrestorepoint();
  // With 10 points, 2 per 300 s and 650 s gone, two whole intervals give 14. A server time before
  // the sync adds 0, not a loss.
  const int64_t energy =
      std::min<int64_t>(record.actionenergy() + std::max<int64_t>(gained, 0), record.energymax());
  return static_cast<int>(energy);
}
