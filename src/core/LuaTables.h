// Lua's table.insert, table.remove and table.move with the elements they shift counted: the same
// functions as the interpreter's table library, which moves any number of elements in one call
// (a huge range, or a __len that answers a huge length, would never end); these charge the
// elements to a step budget shared with the caller first and fail when it would pass its limit.
#pragma once

#include "core/LuaPatterns.h"

struct lua_State;

namespace LuaTables {

// Replaces insert, remove and move in the table library table at the top of the stack with
// the counted ones, which charge `budget` (kept alive by the caller while the state runs).
void InstallCounted(lua_State* L, LuaPatterns::StepBudget* budget);

}  // namespace LuaTables
