// Lua's string pattern functions (string.find, match, gmatch and gsub) with their matching work
// counted: the same matcher as the interpreter's string library, with every step of it (each
// pattern item tried, each repetition, each character of a balance or a back reference) charged
// to a counter shared with the caller. A call whose steps pass the counter's limit fails with
// a Lua error instead of running on: a backtracking pattern costs the chunk's budget like
// instructions do.
#pragma once

#include <cstdint>

struct lua_State;

namespace LuaPatterns {

// The steps a chunk has taken and the most it may take; a pattern call adds its steps to
// `taken` and fails once they pass `limit`.
struct StepBudget {
  int64_t taken = 0;
  int64_t limit = 0;
};

// Replaces find, match, gmatch and gsub in the string library table at the top of the stack
// with the counted ones, which charge their steps to `budget` (kept alive by the caller for
// as long as the state runs).
void InstallCounted(lua_State* L, StepBudget* budget);

}  // namespace LuaPatterns
