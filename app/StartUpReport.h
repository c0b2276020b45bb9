// Prints what the start-up did: the Game object, the screen fit and the data start-up.
#pragma once

namespace app {

void PrintStartUpReport();

}  // namespace app
