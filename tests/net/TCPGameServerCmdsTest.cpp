#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "net/TCPGameServerCmds.h"

namespace {

using Network::CmdIdName;
using Network::CmdName;
using Network::TCPGameServerCmds;
using Network::TcpServerGameCmds;

TEST(CommandIds, NamesComeFromTheListsWithTheFirstNameOfASharedValue) {
  struct Case {
    int id;
    const char* name;
  };
  const Case cases[] = {
      {0, "CMD_PONG"},
      {1, "CMD_LOGIN_ON"},
      {131, "MAIL_INFO"},             // the request ...
      {10005, "MAIL_INFO"},           // ... and the push of that name
      {10029, "QYR_ALIANCE_HELP"},    // listed before ALLIANCE_HELP
      {20000, "CMD_COMMON_CMD_MAX"},  // listed before CMD_LUA_UPDATE_ACTIVITY_GAME
      {30000, "CMD_LUA_UPDATE_ACTIVITY_GAME_MAX"},
      {10180, "PAY_RESPONSE"},
      {9999, "9999"},  // no name: the number
      {-5, "-5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CmdIdName(c.id), c.name) << c.id;
    // The same name without a copy; none for an id without one.
    const bool named = std::string(c.name) != std::to_string(c.id);
    EXPECT_EQ(Network::FindCmdIdName(c.id), named ? std::string_view(c.name) : std::string_view()) << c.id;
  }

  EXPECT_STREQ(CmdName(TcpServerGameCmds::ALLIANCE_HELP), "QYR_ALIANCE_HELP");
  EXPECT_STREQ(CmdName(TCPGameServerCmds::CMD_LUA_UPDATE_ACTIVITY_GAME), "CMD_COMMON_CMD_MAX");
  EXPECT_STREQ(CmdName(TCPGameServerCmds::VIEW_MONSTER_INFO), "VIEW_MONSTER_INFO");
  EXPECT_EQ(CmdName(static_cast<TCPGameServerCmds>(10002)), nullptr);  // a push id only
  EXPECT_EQ(CmdName(static_cast<TcpServerGameCmds>(1)), nullptr);
  static_assert(Network::ToInt(TcpServerGameCmds::MOVEPOWER_PUSH) == 10161);
  static_assert(Network::ToInt(TCPGameServerCmds::QYR_POST_ALIANCE_Diplomatic) == 352);
}

}  // namespace
