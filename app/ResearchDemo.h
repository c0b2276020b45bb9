// The local demo's research: once the home city has flown in, it opens a technology from the
// quest guide's way in, starts its research at once for diamonds through the research windows,
// and prints the request and the research records that come back.
#pragma once

namespace app {

// Called with the scene demo; runs on a kept object.
void StartResearchDemo();

}  // namespace app
