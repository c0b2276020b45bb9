// An embedded Lua 5.4 interpreter for code that comes from outside the app (the hot-fix
// bundle): it opens only the base, string, table and math libraries (no io, os, package or
// debug; no dofile or loadfile; load takes text chunks only), and every chunk runs within a
// memory and an instruction budget. A chunk that fails is logged with its error; nothing is
// raised to the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct lua_State;

class LuaSandbox {
 public:
  static constexpr std::size_t kMaxMemoryBytes = 32u << 20;
  static constexpr int64_t kMaxInstructions = 100'000'000;  // per chunk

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
    int64_t instructions = 0;
  };
  static void* Allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize);
  static void CountInstructions(lua_State* L, struct lua_Debug* ar);
  static int TextOnlyLoad(lua_State* L);
  static int PrintToLog(lua_State* L);

  Budget m_budget;
  lua_State* m_state = nullptr;
  std::string m_lastError;
};
