#include "core/LuaSandbox.h"

#include <cstdlib>
#include <lua.hpp>

#include "platform/engine/Debug.h"

namespace {

constexpr int kHookEvery = 1000;  // instructions between two budget checks

}  // namespace

void* LuaSandbox::Allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize) {
  auto& budget = *static_cast<Budget*>(ud);
  const std::size_t held = ptr ? oldSize : 0;
  if (newSize == 0) {
    budget.used -= held;
    std::free(ptr);
    return nullptr;
  }
  if (newSize > held && budget.used - held + newSize > budget.limit) return nullptr;  // a memory error in Lua
  void* block = std::realloc(ptr, newSize);
  if (block) budget.used = budget.used - held + newSize;
  return block;
}

void LuaSandbox::CountInstructions(lua_State* L, lua_Debug*) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  auto& budget = *static_cast<Budget*>(ud);
  budget.instructions += kHookEvery;
  if (budget.instructions > kMaxInstructions) luaL_error(L, "the chunk ran past its instruction budget");
}

// load(chunk [, chunkname]): a text chunk only, in the sandbox's own globals.
int LuaSandbox::TextOnlyLoad(lua_State* L) {
  std::size_t size = 0;
  const char* code = lua_tolstring(L, 1, &size);
  if (code == nullptr) {
    luaL_pushfail(L);
    lua_pushliteral(L, "load takes a text chunk only");
    return 2;
  }
  const char* name = luaL_optstring(L, 2, "=(load)");
  if (luaL_loadbufferx(L, code, size, name, "t") != LUA_OK) {
    luaL_pushfail(L);
    lua_insert(L, -2);
    return 2;
  }
  return 1;
}

int LuaSandbox::PrintToLog(lua_State* L) {
  std::string line;
  const int count = lua_gettop(L);
  for (int i = 1; i <= count; ++i) {
    if (i > 1) line += '\t';
    std::size_t size = 0;
    const char* text = luaL_tolstring(L, i, &size);
    line.append(text, size);
    lua_pop(L, 1);
  }
  engine::Debug::Log(line);
  return 0;
}

LuaSandbox::LuaSandbox() {
  m_state = lua_newstate(&LuaSandbox::Allocate, &m_budget);
  if (m_state == nullptr) {
    engine::Debug::LogError("LuaSandbox: the interpreter could not start");
    return;
  }
  static const luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},
                                        {LUA_STRLIBNAME, luaopen_string},
                                        {LUA_TABLIBNAME, luaopen_table},
                                        {LUA_MATHLIBNAME, luaopen_math}};
  for (const auto& library : kLibraries) {
    luaL_requiref(m_state, library.name, library.func, 1);
    lua_pop(m_state, 1);
  }
  for (const char* name : {"dofile", "loadfile"}) {
    lua_pushnil(m_state);
    lua_setglobal(m_state, name);
  }
  lua_pushcfunction(m_state, &LuaSandbox::TextOnlyLoad);
  lua_setglobal(m_state, "load");
  lua_pushcfunction(m_state, &LuaSandbox::PrintToLog);
  lua_setglobal(m_state, "print");
  lua_sethook(m_state, &LuaSandbox::CountInstructions, LUA_MASKCOUNT, kHookEvery);
}

LuaSandbox::~LuaSandbox() {
  if (m_state) lua_close(m_state);
}

bool LuaSandbox::DoString(std::string_view code, const std::string& chunkName) {
  if (m_state == nullptr) return false;
  m_budget.instructions = 0;
  int status = luaL_loadbufferx(m_state, code.data(), code.size(), chunkName.c_str(), "t");
  if (status == LUA_OK) status = lua_pcall(m_state, 0, 0, 0);
  if (status == LUA_OK) return true;
  const char* message = lua_tostring(m_state, -1);
  m_lastError = message ? message : "(an error that is not a text)";
  lua_pop(m_state, 1);
  lua_gc(m_state, LUA_GCCOLLECT);
  engine::Debug::LogError("LuaSandbox: the chunk \"" + chunkName + "\" failed: " + m_lastError);
  return false;
}
