#include "core/LuaSandbox.h"

#include <cstdlib>
#include <lua.hpp>

#include "core/LuaTables.h"
#include "platform/engine/Debug.h"

namespace {

constexpr int kHookEvery = 1000;  // instructions between two budget checks

}  // namespace

LuaPatterns::StepBudget& LuaSandbox::WorkOf(lua_State* L) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  return static_cast<Budget*>(ud)->work;
}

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
  if (block) {
    budget.used = budget.used - held + newSize;
    // Growth costs the budget as the copying into it would: the hook stops the chunk after it.
    if (newSize > held) budget.work.taken += static_cast<int64_t>((newSize - held) / kBytesPerInstruction);
  }
  return block;
}

void LuaSandbox::CountInstructions(lua_State* L, lua_Debug*) {
  auto& work = WorkOf(L);
  work.taken += kHookEvery;
  if (work.taken <= work.limit) return;
  // Past the budget: from now on every instruction fails, so an error caught by pcall or xpcall
  // is raised again at the first instruction after it.
  lua_sethook(L, &LuaSandbox::CountInstructions, LUA_MASKCOUNT, 1);
  luaL_error(L, "the chunk ran past its instruction budget");
}

// setmetatable(t, mt), refusing a metatable with a __gc field: a finalizer runs with the hooks
// off, outside the budget, and also when the interpreter closes. The check is of the raw field at
// the time of the call, which is when the interpreter decides whether a table has a finalizer.
int LuaSandbox::SetMetatableWithoutFinalizer(lua_State* L) {
  // The library's argument checks first, so that their errors name this function.
  luaL_checktype(L, 1, LUA_TTABLE);
  const int kind = lua_type(L, 2);
  luaL_argexpected(L, kind == LUA_TNIL || kind == LUA_TTABLE, 2, "nil or table");
  if (kind == LUA_TTABLE) {
    lua_pushliteral(L, "__gc");
    const bool finalizer = lua_rawget(L, 2) != LUA_TNIL;
    lua_pop(L, 1);
    if (finalizer) return luaL_error(L, "finalizers (__gc) are not allowed in a hot fix");
  }
  lua_pushvalue(L, lua_upvalueindex(1));  // the library's setmetatable
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

// xpcall(f, msgh, ...): calls f in protected mode and, when it fails, msgh with the error, whose
// first result goes back with false. The library's calls msgh at the point of the error, before
// the stack unwinds; an error raised by the budget's hook then runs msgh with the hooks off,
// where nothing would stop it. Here msgh runs after the unwinding, as an ordinary counted call
// (without the debug library a handler cannot tell the difference). A failing msgh gives false
// and "error in error handling", as the library's does.
int LuaSandbox::CountedXpcall(lua_State* L) {
  luaL_checktype(L, 2, LUA_TFUNCTION);
  const int args = lua_gettop(L) - 2;
  lua_pushvalue(L, 2);
  lua_insert(L, 1);  // msgh, f, msgh, args...
  lua_remove(L, 3);  // msgh, f, args...
  if (lua_pcall(L, args, LUA_MULTRET, 0) == LUA_OK) {
    lua_pushboolean(L, 1);
    lua_replace(L, 1);  // true, results...
    return lua_gettop(L);
  }
  lua_insert(L, 1);  // error, msgh
  lua_insert(L, 1);  // msgh, error
  if (lua_pcall(L, 1, 1, 0) != LUA_OK) {
    lua_pop(L, 1);
    lua_pushliteral(L, "error in error handling");
  }
  lua_pushboolean(L, 0);
  lua_insert(L, -2);
  return 2;
}

// string.rep(s, n [, sep]): the library's, except that an empty result is made at once (the
// library copies nothing n times, which for a huge n never ends); the bytes of any other result
// are charged to the budget by the allocator.
int LuaSandbox::CountedRep(lua_State* L) {
  std::size_t length = 0, separator = 0;
  luaL_checklstring(L, 1, &length);
  const lua_Integer count = luaL_checkinteger(L, 2);
  luaL_optlstring(L, 3, "", &separator);
  if (count <= 0 || (length == 0 && separator == 0)) {
    lua_pushliteral(L, "");
    return 1;
  }
  auto& work = WorkOf(L);
  work.taken += count / static_cast<lua_Integer>(kBytesPerInstruction);  // the copies, at least a byte each
  if (work.taken > work.limit) {
    work.taken = work.limit + 1;
    return luaL_error(L, "string.rep ran past the chunk's instruction budget");
  }
  lua_pushvalue(L, lua_upvalueindex(1));  // the library's rep
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
  return 1;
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
  lua_pushcfunction(m_state, &LuaSandbox::CountedXpcall);
  lua_setglobal(m_state, "xpcall");
  lua_getglobal(m_state, "setmetatable");
  lua_pushcclosure(m_state, &LuaSandbox::SetMetatableWithoutFinalizer, 1);
  lua_setglobal(m_state, "setmetatable");
  lua_getglobal(m_state, LUA_STRLIBNAME);
  LuaPatterns::InstallCounted(m_state, &m_budget.work);
  lua_getfield(m_state, -1, "rep");
  lua_pushcclosure(m_state, &LuaSandbox::CountedRep, 1);
  lua_setfield(m_state, -2, "rep");
  lua_pop(m_state, 1);
  lua_getglobal(m_state, LUA_TABLIBNAME);
  LuaTables::InstallCounted(m_state, &m_budget.work);
  lua_pop(m_state, 1);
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
  m_budget.work.taken = 0;
  lua_sethook(m_state, &LuaSandbox::CountInstructions, LUA_MASKCOUNT, kHookEvery);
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
