// The count of the changes, anywhere in the process, of what the cameras' projections are made
// from besides their poses: a lens, viewport or size given to a camera of either kind, a new
// screen resolution, and a camera of either kind switched off or gone. While it holds, only the
// cameras' poses can have changed what their projections give. Each change counts in
// WatchedPoses too.
#pragma once

#include "platform/engine/ChangeCount.h"
#include "platform/engine/WatchedPoses.h"

namespace engine {

using ProjectionChanges = ChangeCount<struct ProjectionChangesTag, WatchedPoses>;

}  // namespace engine
