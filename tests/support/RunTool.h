// Runs a tool program built in this tree, as a shell command, and captures what it prints.
#pragma once

#include <string>

namespace testsupport {

struct ToolRun {
  int status = -1;     // the exit code; -1 when the program did not exit normally
  std::string output;  // standard output and error output together
};

// The path of the tool built from tools/<name>/: <build>/tools/<name>/<name>, found from the
// running test program (<build>/tests/<program>).
std::string ToolPath(const std::string& name);

// Runs "<tool> <arguments>" through the shell. Arguments are shell text: quote paths.
ToolRun RunTool(const std::string& name, const std::string& arguments);
// The same for the program at path.
ToolRun RunProgram(const std::string& path, const std::string& arguments);

// A path as one quoted shell word.
std::string ShellQuoted(const std::string& text);

}  // namespace testsupport
