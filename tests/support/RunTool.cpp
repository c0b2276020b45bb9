/*
 * Runs a program through popen and collects its merged output and exit code; RunTool only adds the
 * lookup of the tool's path.
 */
#include "tests/support/RunTool.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "tests/support/TestPaths.h"

namespace testsupport {

std::string ToolPath(const std::string& name) {
  return (BinaryDir() / "tools" / name / name).string();
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // A single quote closes the word, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

ToolRun RunTool(const std::string& name, const std::string& arguments) {
  return RunProgram(ToolPath(name), arguments);
}

ToolRun RunProgram(const std::string& path, const std::string& arguments) {
  const std::string command = ShellQuoted(path) + " " + arguments + " 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  // Output is drained to its end before pclose, so the program cannot block on a full pipe.
  while (auto count = std::fread(buffer.data(), 1, buffer.size(), pipe))
    run.output.append(buffer.data(), count);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace testsupport
