#include "core/LuaTables.h"

#include <lua.hpp>

// The functions follow the interpreter's own (Lua 5.4's table library) step by step, so that
// they answer and fail as the manual says; what they add is the charge for the elements moved.
namespace LuaTables {
namespace {

constexpr int kRead = 1;
constexpr int kWrite = 2;
constexpr int kLength = 4;

// Charges n element moves; past the limit the call fails, and the budget stays spent.
void Charge(lua_State* L, lua_Integer n, const char* what) {
  auto& budget = *static_cast<LuaPatterns::StepBudget*>(lua_touserdata(L, lua_upvalueindex(1)));
  if (n <= 0) return;
  if (n > budget.limit - budget.taken) {
    budget.taken = budget.limit + 1;
    luaL_error(L, "%s ran past the chunk's instruction budget", what);
  }
  budget.taken += n;
}

bool CheckField(lua_State* L, const char* key, int n) {
  lua_pushstring(L, key);
  return lua_rawget(L, -n) != LUA_TNIL;
}

// A table, or a value whose metatable gives what the function needs of one.
void CheckTable(lua_State* L, int arg, int what) {
  if (lua_type(L, arg) == LUA_TTABLE) return;
  int n = 1;  // elements to pop
  if (lua_getmetatable(L, arg) && (!(what & kRead) || CheckField(L, "__index", ++n)) &&
      (!(what & kWrite) || CheckField(L, "__newindex", ++n)) &&
      (!(what & kLength) || CheckField(L, "__len", ++n))) {
    lua_pop(L, n);
  } else {
    luaL_checktype(L, arg, LUA_TTABLE);  // the error
  }
}

lua_Integer Length(lua_State* L, int arg, int what) {
  CheckTable(L, arg, what | kLength);
  return luaL_len(L, arg);
}

int Insert(lua_State* L) {
  lua_Integer e = Length(L, 1, kRead | kWrite);
  e = static_cast<lua_Integer>(static_cast<lua_Unsigned>(e) + 1u);  // the first empty element
  lua_Integer pos;
  switch (lua_gettop(L)) {
    case 2: pos = e; break;  // at the end
    case 3: {
      pos = luaL_checkinteger(L, 2);
      luaL_argcheck(L, static_cast<lua_Unsigned>(pos) - 1u < static_cast<lua_Unsigned>(e), 2,
                    "position out of bounds");
      Charge(L, e - pos, "table.insert");
      for (lua_Integer i = e; i > pos; i--) {  // move up the elements
        lua_geti(L, 1, i - 1);
        lua_seti(L, 1, i);
      }
      break;
    }
    default: return luaL_error(L, "wrong number of arguments to 'insert'");
  }
  lua_seti(L, 1, pos);
  return 0;
}

int Remove(lua_State* L) {
  const lua_Integer size = Length(L, 1, kRead | kWrite);
  lua_Integer pos = luaL_optinteger(L, 2, size);
  if (pos != size)  // a position given
    luaL_argcheck(L, static_cast<lua_Unsigned>(pos) - 1u <= static_cast<lua_Unsigned>(size), 1,
                  "position out of bounds");  // argument 1, as the library says
  if (pos < size) Charge(L, size - pos, "table.remove");
  lua_geti(L, 1, pos);  // the result
  for (; pos < size; pos++) {
    lua_geti(L, 1, pos + 1);
    lua_seti(L, 1, pos);
  }
  lua_pushnil(L);
  lua_seti(L, 1, pos);
  return 1;
}

int Move(lua_State* L) {
  const lua_Integer f = luaL_checkinteger(L, 2);
  const lua_Integer e = luaL_checkinteger(L, 3);
  const lua_Integer t = luaL_checkinteger(L, 4);
  const int tt = !lua_isnoneornil(L, 5) ? 5 : 1;  // the destination table
  CheckTable(L, 1, kRead);
  CheckTable(L, tt, kWrite);
  if (e >= f) {  // else nothing to move
    luaL_argcheck(L, f > 0 || e < LUA_MAXINTEGER + f, 3, "too many elements to move");
    const lua_Integer n = e - f + 1;
    luaL_argcheck(L, t <= LUA_MAXINTEGER - n + 1, 4, "destination wrap around");
    Charge(L, n, "table.move");
    if (t > e || t <= f || (tt != 1 && !lua_compare(L, 1, tt, LUA_OPEQ))) {
      for (lua_Integer i = 0; i < n; i++) {
        lua_geti(L, 1, f + i);
        lua_seti(L, tt, t + i);
      }
    } else {
      for (lua_Integer i = n - 1; i >= 0; i--) {
        lua_geti(L, 1, f + i);
        lua_seti(L, tt, t + i);
      }
    }
  }
  lua_pushvalue(L, tt);
  return 1;
}

}  // namespace

void InstallCounted(lua_State* L, LuaPatterns::StepBudget* budget) {
  static const luaL_Reg kCounted[] = {
      {"insert", Insert}, {"remove", Remove}, {"move", Move}, {nullptr, nullptr}};
  lua_pushlightuserdata(L, budget);
  luaL_setfuncs(L, kCounted, 1);
}

}  // namespace LuaTables
