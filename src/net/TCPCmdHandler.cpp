#include "net/TCPCmdHandler.h"

#include <string>

#include "net/TCPClient.h"
#include "platform/engine/Debug.h"

namespace Network {

bool TCPCmdHandler::ProcessServerCmd(TCPClient& client, int id, std::span<const uint8_t> body, int status) {
  if (id == ToInt(TCPGameServerCmds::CMD_PONG)) return true;
  if (id < kFirstUnhandledId) {
    ProcessGameStreamCmd(client, id, body, status);
  } else {
    engine::Debug::Log("客户端未处理的指令ID=" + std::to_string(id));
  }
  return true;
}

void TCPCmdHandler::ProcessGameStreamCmd(TCPClient& client, int id, std::span<const uint8_t> body,
                                         int status) {
  client.Raise("Success", NetSocketTypes::SOCKT_CMD, id, body.data(), static_cast<int>(body.size()), status);
}

}  // namespace Network
