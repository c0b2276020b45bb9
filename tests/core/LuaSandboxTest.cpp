/*
 * Runs Lua chunks in the sandbox and checks what they print, how they fail and where they are
 * stopped. A chunk goes in through DoString, whose result says whether it ran to its end; after a
 * failure lastError holds the message, and printed lines are read from a log capture opened
 * beforehand. Some tests share one sandbox between chunks to show that a failure leaves it usable,
 * while the budget test takes a fresh one for each chunk so that closing it is tried too. The last
 * test runs the same expressions in the sandbox and in a plain interpreter and compares the
 * output.
 */
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "core/LuaSandbox.h"
#include "platform/engine/Debug.h"

namespace {

// What print(...) wrote in a plain interpreter with the library's own string functions: the
// reference the sandbox's counted ones are compared with.
int Collect(lua_State* L) {
  // The target string arrives as light userdata in the closure's first upvalue. Lua neither owns
  // nor copies it, so it must live for as long as the state can call print.
  auto& out = *static_cast<std::string*>(lua_touserdata(L, lua_upvalueindex(1)));
  for (int i = 1; i <= lua_gettop(L); ++i) {
    std::size_t size = 0;
    // luaL_tolstring pushes the text it makes, and the pointer is good only while that text is on
    // the stack, so the pop comes after the copy. Without the pop, lua_gettop would grow with each
    // round and the loop would take its own texts for arguments. The size keeps zero bytes inside
    // a string.
    const char* text = luaL_tolstring(L, i, &size);
    out.append(i > 1 ? "\t" : "").append(text, size);
    lua_pop(L, 1);
  }
  out += '\n';
  return 0;
}

// Opens and closes an interpreter of its own on each call, so nothing one chunk sets can reach the
// next.
std::string PrintedByTheLibrary(const std::string& chunk) {
  std::string out;
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  lua_pushlightuserdata(L, &out);
  // The closure takes the userdata off the stack as its upvalue. It is set as print after
  // luaL_openlibs, which would otherwise put the library's print back in its place.
  lua_pushcclosure(L, Collect, 1);
  lua_setglobal(L, "print");
  if (luaL_dostring(L, chunk.c_str()) != LUA_OK) out += std::string("error: ") + lua_tostring(L, -1);
  // Closed while `out` still exists: closing can run finalizers, and one that prints would write
  // to it.
  lua_close(L);
  return out;
}

// Gives the output in the form of PrintedByTheLibrary, so that the two can be compared as plain
// text. After a failure only the error is returned, without the lines printed before it.
std::string PrintedInTheSandbox(LuaSandbox& lua, const std::string& chunk) {
  engine::LogCapture log;
  if (!lua.DoString(chunk, "chunk")) return "error: " + lua.lastError();
  std::string out;
  // Each print is one Info entry without a line end, so the one Collect writes is added here.
  // Entries of other levels are not the chunk's output and would spoil the comparison.
  for (const auto& entry : log.Entries())
    if (entry.level == engine::LogLevel::Info) out += entry.message + '\n';
  return out;
}

TEST(LuaSandboxTest, TextChunksRunWithTheSafeLibraries) {
  LuaSandbox lua;
  engine::LogCapture log;
  EXPECT_TRUE(lua.DoString(R"(
    local t = {3, 1, 2}
    table.sort(t)
    print(string.format("%d%d%d", t[1], t[2], t[3]), math.floor(2.5))
    local f = load("return 40 + 2")
    print(f())
  )",
                           "chunk"));
  // The sorted table gives "123" and math.floor(2.5) gives 2; print puts a tab between its
  // arguments.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "123\t2"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "42"));
}

TEST(LuaSandboxTest, OutsideCodeCannotReachTheSystemAndItsFailuresAreLoggedOnly) {
  struct Case {
    const char* chunk;
    const char* error;
  };
  // load does not raise an error for a chunk it refuses but returns nil and a message, so those
  // rows hand both to assert, which makes the message the chunk's own error. string.dump supplies
  // the binary form of a function. The row that fills a table must run out of memory before
  // instructions: each round keeps a new string of over 1000 bytes, so a million rounds would need
  // more than 1 GB.
  const Case cases[] = {
      {R"(os.execute("touch /tmp/varnhold-sandbox-escape"))", "global 'os'"},
      {R"(io.open("/etc/passwd"))", "global 'io'"},
      {R"(require("os"))", "global 'require'"},
      {R"(dofile("/etc/passwd"))", "global 'dofile'"},
      {R"(loadfile("/etc/passwd"))", "global 'loadfile'"},
      {R"(debug.getinfo(1))", "global 'debug'"},
      {R"(package.loadlib("libc.so.6", "system"))", "global 'package'"},
      {R"(local f, e = load(string.dump(function() return 1 end)); assert(f, e))",
       "attempt to load a binary chunk"},
      {R"(local f, e = load(function() return nil end); assert(f, e))", "text chunk only"},
      {R"(while true do end)", "instruction budget"},
      {R"(local t = {} for i = 1, 1e9 do t[i] = string.rep("x", 1000) .. i end)", "not enough memory"},
      {R"(error("broken hot fix"))", "broken hot fix"},
      {R"(this is not lua)", "syntax error"},
  };
  // One sandbox serves all rows, so each row after the first runs in an environment that has
  // already failed, the ones after the memory row included.
  LuaSandbox lua;
  for (const auto& c : cases) {
    // A new capture for each row, so that the Error entry looked for below cannot come from an
    // earlier one.
    engine::LogCapture log;
    EXPECT_FALSE(lua.DoString(c.chunk, "chunk")) << c.chunk;
    EXPECT_NE(lua.lastError().find(c.error), std::string::npos) << c.chunk << ": " << lua.lastError();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the chunk \"chunk\" failed")) << c.chunk;
  }
  engine::LogCapture log;
  EXPECT_TRUE(lua.DoString("print('still here')", "chunk"));  // the environment survives its failures
  EXPECT_TRUE(log.Contains("still here"));
}

// Chunks that try to run on past their budget: by catching the budget's error, by finalizers,
// and by library calls that do unbounded work in one call.
TEST(LuaSandboxTest, AChunkPastItsBudgetStopsWhateverItCatchesAndLibraryWorkCounts) {
  // `error` is a part of the expected message. The protected calls hand an error back to a loop
  // that simply calls again, so stopping the inner function is not enough: the stop has to get
  // through pcall, xpcall with its handler, and __close. The plain "budget" also matches
  // "instruction budget" and stands where the row leaves open which limit ends the loop.
  struct Case {
    const char* chunk;
    const char* error;
  };
  // Sizes are chosen so that one call could not finish. Forty "a*" can share out forty letters in
  // about 10^23 ways, all tried before the missing "b" fails the match; "%b()" on 100000 open
  // brackets scans to the end from each start, some 5 billion steps. 1 << 40 is about 10^12 bytes
  // or elements. The last rows do modest work in each call, so only a running total can stop them.
  // A __gc of false is refused too, because Lua marks a table for finalizing when the field is
  // anything but nil.
  const Case cases[] = {
      {R"lua(local function f() while true do end end
          while true do pcall(f) end)lua",
       "instruction budget"},
      {R"lua(local function f() while true do end end
          while true do xpcall(f, function(e) return e end) end)lua",
       "instruction budget"},
      {R"lua(local function f() while true do end end
          while true do xpcall(f, function() while true do end end) end)lua",
       "instruction budget"},
      {R"lua(while true do pcall(pcall, pcall, error, "again") end)lua", "instruction budget"},
      {R"lua(local t <close> = setmetatable({}, {__close = function() while true do end end})
          while true do end)lua",
       "instruction budget"},
      {R"lua(setmetatable({}, {__gc = function() while true do end end}); collectgarbage())lua", "__gc"},
      {R"lua(keep = setmetatable({}, {__gc = function() while true do end end}))lua", "__gc"},
      {R"lua(local ok = pcall(setmetatable, {}, {__gc = function() while true do end end})
          assert(ok, "refused"))lua",
       "refused"},
      {R"lua(setmetatable({}, {__gc = false}))lua", "__gc"},
      {R"lua(string.find(("a"):rep(40), ("a*"):rep(40) .. "b"))lua", "pattern ran past"},
      {R"lua(string.match(("a"):rep(40), ("a*"):rep(40) .. "b"))lua", "pattern ran past"},
      {R"lua(string.gsub(("a"):rep(40), ("a*"):rep(40) .. "b", ""))lua", "pattern ran past"},
      {R"lua(for _ in string.gmatch(("a"):rep(40), ("a*"):rep(40) .. "b") do end)lua", "pattern ran past"},
      {R"lua(local s, p = ("a"):rep(40), ("a*"):rep(40) .. "b"
          while true do pcall(string.find, s, p) end)lua",
       "budget"},
      {R"lua(string.find(("("):rep(100000), "%b()"))lua", "pattern ran past"},
      {R"lua(string.rep("x", 1 << 40))lua", "string.rep ran past"},
      {R"lua(table.move({}, 1, 1 << 40, 2))lua", "table.move ran past"},
      {R"lua(table.move({}, 1, math.maxinteger, 1))lua", "table.move ran past"},
      {R"lua(local t = setmetatable({}, {__len = function() return 1 << 40 end})
          table.insert(t, 1, 0))lua",
       "table.insert ran past"},
      {R"lua(local t = setmetatable({}, {__len = function() return 1 << 40 end})
          table.remove(t, 1))lua",
       "table.remove ran past"},
      {R"lua(local t = {} for i = 1, 1000 do t[i] = i end
          while true do table.insert(t, 1, 0) table.remove(t, 1) end)lua",
       "budget"},
      {R"lua(while true do local s = string.rep("x", 1000000) end)lua", "budget"},
      {R"lua(local s = ("x"):rep(1000000) while true do local t = s .. "y" end)lua", "budget"},
  };
  for (const auto& c : cases) {
    // The row that stores its table in the global `keep` matters here: the table stays reachable
    // until the interpreter closes, and its finalizer would run only then.
    LuaSandbox lua;  // each in a fresh interpreter, whose close must not hang either
    engine::LogCapture log;
    EXPECT_FALSE(lua.DoString(c.chunk, "chunk")) << c.chunk;
    EXPECT_NE(lua.lastError().find(c.error), std::string::npos) << c.chunk << ": " << lua.lastError();
    EXPECT_TRUE(lua.DoString("print('still here')", "chunk"))
        << c.chunk;  // the next chunk has its own budget
    EXPECT_TRUE(log.Contains("still here")) << c.chunk;
  }
}

// Shows what the limits must still let through: a metatable without __gc, huge repeats of an empty
// string, which need no bytes, and small table shifts.
TEST(LuaSandboxTest, AFinalizerAddedAfterTheMetatableNeverRunsAndAnEmptyRepeatIsMadeAtOnce) {
  LuaSandbox lua;
  engine::LogCapture log;
  // The asserts run inside the chunk, so one that fails makes DoString return false with its
  // message. The finalizer would loop forever inside collectgarbage(), so getting past that call
  // shows it did not run. The table goes from {1, 2, 3} to {0, 1, 2, 3, 4} by the two inserts and
  // to {0, 2, 3} by the two removes; the move then copies it to places 2 to 4 of a new table,
  // which leaves place 1 empty, hence the concat from 2 to 4.
  EXPECT_TRUE(lua.DoString(R"lua(
    local mt = {}
    local t = setmetatable({}, mt)
    mt.__gc = function() while true do end end  -- too late: the table is not marked for it
    t = nil
    collectgarbage()
    assert(string.rep("", 1 << 62) == "")
    assert(string.rep("", math.maxinteger, "") == "")
    assert(string.rep("ab", 3, ",") == "ab,ab,ab")
    local t = {1, 2, 3}
    table.insert(t, 1, 0)
    table.insert(t, 4)
    assert(table.remove(t, 2) == 1 and table.remove(t) == 4)
    assert(table.concat(table.move(t, 1, 3, 2, {}), ",", 2, 4) == "0,2,3")
    assert(table.remove({}) == nil and not pcall(table.insert, {}, 5, 1))
    assert(getmetatable(setmetatable({}, {__index = {x = 1}})).__index.x == 1)
    print("done")
  )lua",
                           "chunk"))
      << lua.lastError();
  EXPECT_TRUE(log.Contains("done"));
}

// The counted functions (patterns, rep, xpcall and the table shifts) answer as the library's
// own do, captures and errors included.
TEST(LuaSandboxTest, CountedFunctionsAnswerAsTheLibrarysOwn) {
  // Many rows sit on an edge. An empty pattern is found at 4 in "abc", just past the end, but not
  // at 10. Thirty-three captures are one more than the library's usual limit of 32. Moving from
  // math.mininteger to 0 has a count that overflows an integer, and two elements do not fit at
  // math.maxinteger. The failing library functions are mostly called by pcall itself: it is a C
  // function, so the library puts no source position before the message, and the different chunk
  // names of the two sides do not show.
  const char* expressions[] = {
      R"lua(string.find("hello world", "o w"))lua",
      R"lua(string.find("hello world", "o", 6))lua",
      R"lua(string.find("hello world", "l+"))lua",
      R"lua(string.find("a.b", ".", 1, true))lua",
      R"lua(string.find("abc", "b", -1))lua",
      R"lua(string.find("abc", "", 10))lua",
      R"lua(string.find("abc", "", 4))lua",
      R"lua(string.find("key = value", "(%w+)%s*=%s*(%w+)"))lua",
      R"lua(string.find("  x", "^%s*()"))lua",
      R"lua(string.find("abc", "^b"))lua",
      R"lua(string.match("2027-01-01", "(%d+)-(%d+)-(%d+)"))lua",
      R"lua(string.match("f(a(b)c)d", "%b()"))lua",
      R"lua(string.match("THE (quick) fox", "%f[%a]%a+"))lua",
      R"lua(string.match("hello", "()ll()"))lua",
      R"lua(string.match("abcabc", "(abc)%1"))lua",
      R"lua(string.match("x = [[y]]", "%[(=*)%[(.-)%]%1%]"))lua",
      R"lua(string.match("aaa", "a-b"))lua",
      R"lua(string.match("aaab", "a-b"))lua",
      R"lua(string.match("ab", "a?b?c?"))lua",
      R"lua(string.match("[x]", "[%[]x[%]]"))lua",
      R"lua(string.match("a-z", "[a%-z]+"))lua",
      R"lua(string.match("hello", "[^aeiou]+$"))lua",
      R"lua(string.match("end", "d$"))lua",
      R"lua(string.match("a$b", "a$b"))lua",
      R"lua(string.match("A1 b2", "%u%d"))lua",
      R"lua(string.match("tab	here", "%S+%s(%S+)"))lua",
      R"lua(string.gsub("hello world", "o", "0"))lua",
      R"lua(string.gsub("hello world", "(%w+)", "<%1>"))lua",
      R"lua(string.gsub("hello", "", "-"))lua",
      R"lua(string.gsub("abc", "%w", "%0%0"))lua",
      R"lua(string.gsub("abc", "%w", "%%"))lua",
      R"lua(string.gsub("$name is $age", "%$(%w+)", {name = "Ada", age = 36}))lua",
      R"lua(string.gsub("1 2 3", "%d", function(d) return d * 2 end))lua",
      R"lua(string.gsub("1 2 3", "%d", function(d) if d == "2" then return false end return "x" end))lua",
      R"lua(string.gsub("abc", "()", "%1"))lua",
      R"lua(string.gsub("aaa", "a", "b", 2))lua",
      R"lua(string.gsub("  trim  ", "^%s+", ""))lua",
      R"lua(select("#", string.gsub("x", "x", "y")))lua",
      R"lua((function() local t = {} for k, v in string.gmatch("a=1, b=2", "(%w+)=(%w+)") do t[#t + 1] = k .. v end return table.concat(t, ";") end)())lua",
      R"lua((function() local t = {} for w in string.gmatch("one two", "%a+") do t[#t + 1] = w end return #t, t[2] end)())lua",
      R"lua((function() local t = {} for p in string.gmatch("abc", "()") do t[#t + 1] = p end return table.concat(t, ",") end)())lua",
      R"lua((function() local t = {} for w in string.gmatch("abc abd", "ab.", 3) do t[#t + 1] = w end return table.concat(t, ",") end)())lua",
      R"lua(("x"):rep(3):find("xx"))lua",
      R"lua(pcall(string.find, "a", "%"))lua",
      R"lua(pcall(string.find, "a", "[a"))lua",
      R"lua(pcall(string.find, "a", "(a"))lua",
      R"lua(pcall(string.find, "a", "a)"))lua",
      R"lua(pcall(string.match, "a", "%1"))lua",
      R"lua(pcall(string.match, "a", "%f"))lua",
      R"lua(pcall(string.gsub, "a", "a", "%2"))lua",
      R"lua(pcall(string.gsub, "a", "a", "%x"))lua",
      R"lua(pcall(string.gsub, "a", "a", {a = {}}))lua",
      R"lua(pcall(string.gsub, "a", "a", true))lua",
      R"lua(pcall(string.find, "a", "%b"))lua",
      R"lua(pcall(string.match, string.rep("a", 300), string.rep("(a)", 33)))lua",
      R"lua(pcall(string.rep))lua",
      R"lua(pcall(string.rep, "x", 2, {}))lua",
      R"lua(xpcall(function(x, y) return x + y, "r" end, print, 1, 2))lua",
      R"lua(xpcall(error, function(m) return "handled " .. m end, "boom"))lua",
      R"lua(xpcall(error, function() error("again") end, "x"))lua",
      R"lua(pcall(xpcall, print))lua",
      R"lua((function() local t = {1, 2, 3} table.insert(t, 2, 9) table.insert(t, 7) return table.concat(t, ",") end)())lua",
      R"lua(pcall(table.insert, {}, 5, 1))lua",
      R"lua(pcall(table.insert, {}, 1, 2, 3))lua",
      R"lua(table.remove({1, 2, 3}, 1))lua",
      R"lua(pcall(table.remove, {1}, 5))lua",
      R"lua(table.concat(table.move({1, 2, 3}, 2, 3, 1), ","))lua",
      R"lua(pcall(table.move, {}, 1, 2))lua",
      R"lua(pcall(table.move, {}, math.mininteger, 0, 1))lua",
      R"lua(pcall(table.move, {}, math.mininteger, math.maxinteger, 1))lua",
      R"lua(pcall(table.move, {}, 1, 2, math.maxinteger))lua",
      R"lua(table.concat(table.move({1, 2, 3}, 1, 3, 2), ","))lua",
      R"lua(pcall(table.insert, 1, 2))lua",
      R"lua(pcall(setmetatable, 1, {}))lua",
      R"lua(pcall(setmetatable, {}, 1))lua",
      R"lua(pcall(setmetatable, setmetatable({}, {__metatable = "locked"}), {}))lua",
      R"lua(getmetatable(setmetatable({}, {__metatable = "locked"})))lua",
  };
  // Shared by all rows, while the library side starts afresh each time, so an expression must
  // leave no globals or changed library tables behind.
  LuaSandbox lua;
  for (const char* expression : expressions) {
    // As the last argument of print, the expression passes on all its results: finding "o w" in
    // "hello world" prints 5, a tab and 7, so a missing or extra result shows as well.
    const std::string chunk = std::string("print(") + expression + ")";
    // A row must not let an error escape: the message could then carry the chunk's name, which
    // differs between the two sides, and the texts would not match even for the same error.
    EXPECT_EQ(PrintedInTheSandbox(lua, chunk), PrintedByTheLibrary(chunk)) << expression;
  }
}

}  // namespace
