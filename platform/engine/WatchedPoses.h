// The count of the kept world poses, anywhere in the process, that went stale among the
// transforms somebody watches (Transform::Watch). A reader that keeps something worked out from
// watched poses, each of them kept as it stood when the count was taken, keeps the count beside
// it: while the count holds, none of those poses changed, so their versions are the ones it kept
// without reading them. Every change in ProjectionChanges counts here too, so while the count
// holds no camera's lens, viewport or screen changed either and no camera went off.
#pragma once

#include "platform/engine/ChangeCount.h"

namespace engine {

using WatchedPoses = ChangeCount<struct WatchedPosesTag>;

}  // namespace engine
