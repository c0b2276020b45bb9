// The local demo's research: once the scene demo's tour is done, it opens a technology from the
// quest guide's way in, starts its research at once for diamonds through the research windows,
// and prints the request and the research records that come back.
#pragma once

namespace app {

// Called by the scene demo once its tour is done; runs on a kept object and starts the queue
// demo's player part once the research is done with.
void StartResearchDemo();

}  // namespace app
