// The resident set of this process, for benchmarks that report memory.
#pragma once

namespace testsupport {

// Resident memory now, in MB (0 when /proc cannot be read).
double ResidentMb();

}  // namespace testsupport
