// An embedded Lua 5.4 interpreter for code that comes from outside the app (the hot-fix
// bundle): it opens only the base, string, table and math libraries (no io, os, package or
// debug; no dofile or loadfile; load takes text chunks only), and every chunk runs within a
// memory and an instruction budget. The budget also counts the work of the library calls that
// could otherwise run without end: pattern matching step by step, string.rep, the elements
// table.move, insert and remove shift, and the bytes allocated. Once a chunk is past its budget every further
// instruction fails, so no pcall or xpcall keeps it running (xpcall's handler runs as an ordinary counted
// call). Finalizers (__gc) are refused, as they would run outside the budget (and when the interpreter
// closes). A chunk that fails is logged with its error; nothing is raised to the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/LuaPatterns.h"

struct lua_State;

class LuaSandbox {
 public:
  static constexpr std::size_t kMaxMemoryBytes = 32u << 20;
  static constexpr int64_t kMaxInstructions = 100'000'000;  // per chunk
  // Bytes allocated that count as one instruction (copying them costs about as much).
  static constexpr std::size_t kBytesPerInstruction = 32;

  LuaSandbox();
  ~LuaSandbox();
  LuaSandbox(const LuaSandbox&) = delete;
  LuaSandbox& operator=(const LuaSandbox&) = delete;

  // Loads the text as a chunk of that name and runs it. False, with the error logged, when it
  // does not compile, fails, or passes a budget.
  bool DoString(std::string_view code, const std::string& chunkName);
  // The error of the last chunk that failed.
  const std::string& lastError() const { return m_lastError; }

 private:
  struct Budget {
    std::size_t used = 0;
    std::size_t limit = kMaxMemoryBytes;
    // Instructions and library steps of the running chunk (taken), and their limit.
    LuaPatterns::StepBudget work{0, kMaxInstructions};
  };
  static void* Allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize);
  static void CountInstructions(lua_State* L, struct lua_Debug* ar);
  static int TextOnlyLoad(lua_State* L);
  static int PrintToLog(lua_State* L);
  static LuaPatterns::StepBudget& WorkOf(lua_State* L);  // the budget of the state's chunk
  static int SetMetatableWithoutFinalizer(lua_State* L);
  static int CountedRep(lua_State* L);
  static int CountedXpcall(lua_State* L);

  Budget m_budget;
  lua_State* m_state = nullptr;
  std::string m_lastError;
};
