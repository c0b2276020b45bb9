#include "net/TCPGameServerCmds.h"

#include <cstddef>

namespace Network {
namespace {

struct NamedId {
  int value;
  const char* name;
};

#define VARNHOLD_CMD_NAMED_ID(name, value) NamedId{value, #name},
constexpr NamedId kRequestNames[] = {VARNHOLD_TCP_GAME_SERVER_CMDS(VARNHOLD_CMD_NAMED_ID)};
constexpr NamedId kPushNames[] = {VARNHOLD_TCP_SERVER_GAME_CMDS(VARNHOLD_CMD_NAMED_ID)};
#undef VARNHOLD_CMD_NAMED_ID

template <std::size_t N>
const char* Find(const NamedId (&table)[N], int value) {
  for (const NamedId& e : table) {
    if (e.value == value) return e.name;
  }
  return nullptr;
}

}  // namespace

const char* CmdName(TCPGameServerCmds cmd) {
  return Find(kRequestNames, ToInt(cmd));
}

const char* CmdName(TcpServerGameCmds cmd) {
  return Find(kPushNames, ToInt(cmd));
}

std::string CmdIdName(int cmdId) {
  if (const char* name = Find(kRequestNames, cmdId)) return name;
  if (const char* name = Find(kPushNames, cmdId)) return name;
  return std::to_string(cmdId);
}

}  // namespace Network
