#include <gtest/gtest.h>

#include <string>

#include "core/LuaSandbox.h"
#include "platform/engine/Debug.h"

namespace {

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
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "123\t2"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "42"));
}

TEST(LuaSandboxTest, OutsideCodeCannotReachTheSystemAndItsFailuresAreLoggedOnly) {
  struct Case {
    const char* chunk;
    const char* error;
  };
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
  LuaSandbox lua;
  for (const auto& c : cases) {
    engine::LogCapture log;
    EXPECT_FALSE(lua.DoString(c.chunk, "chunk")) << c.chunk;
    EXPECT_NE(lua.lastError().find(c.error), std::string::npos) << c.chunk << ": " << lua.lastError();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the chunk \"chunk\" failed")) << c.chunk;
  }
  engine::LogCapture log;
  EXPECT_TRUE(lua.DoString("print('still here')", "chunk"));  // the environment survives its failures
  EXPECT_TRUE(log.Contains("still here"));
}

}  // namespace
