// The ranges the login reply's numbers are documented to keep (user id, city position, army
// counts, server time). A value outside them is kept as it came; the reply gets one warning that
// names every such value, so a broken server shows in the log without changing what is applied.
#pragma once

#include <string>

namespace response {
class LoginResponse;
}

namespace Network {

// "" when every checked value is in range; else the warning text ("Login reply: values outside
// their range, kept as sent: x -2147483648 (0 to 511), ...").
std::string OutOfRangeValues(const response::LoginResponse& reply);
// Logs OutOfRangeValues as one warning when it is not empty.
void WarnOutOfRangeValues(const response::LoginResponse& reply);

}  // namespace Network
