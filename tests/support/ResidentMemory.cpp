/*
 * Reads a process's page counts from /proc and turns them into megabytes.
 */
#include "tests/support/ResidentMemory.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace testsupport {

namespace {

double ResidentMbIn(const std::string& statm) {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen(statm.c_str(), "r")) {
    // The second field is the resident count; unless both parse, the result is 0.
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  // With 4096-byte pages, 2560 resident pages give 10 MB.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

double ResidentMb() {
  return ResidentMbIn("/proc/self/statm");
}

double ResidentMbOf(int pid) {
  return ResidentMbIn("/proc/" + std::to_string(pid) + "/statm");
}

}  // namespace testsupport
