// The resident set of this process or another, for benchmarks that report memory.
#pragma once

namespace testsupport {

// Resident memory now, in MB (0 when /proc cannot be read).
double ResidentMb();
// The same for another process of this machine.
double ResidentMbOf(int pid);

}  // namespace testsupport
