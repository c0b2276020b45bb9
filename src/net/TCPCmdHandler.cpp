/*
 * Sorts a received message by its id into one of three outcomes: ignored, appended to the read's
 * list, or logged, with nothing sent to a listener from here.
 */
#include "net/TCPCmdHandler.h"

#include <string>

#include "net/TCPGameServerCmds.h"
#include "platform/engine/Debug.h"

namespace Network {

bool TCPCmdHandler::ProcessServerCmd(std::vector<ReceivedMessage>& read, int id,
                                     std::span<const uint8_t> body, int status) {
  if (id == ToInt(TCPGameServerCmds::CMD_PONG)) return true;
  if (id < kFirstUnhandledId) {
    ProcessGameStreamCmd(read, id, body, status);
  } else {
    engine::Debug::Log("客户端未处理的指令ID=" + std::to_string(id));
  }
  return true;
}

void TCPCmdHandler::ProcessGameStreamCmd(std::vector<ReceivedMessage>& read, int id,
                                         std::span<const uint8_t> body, int status) {
  // The body is a view, so its bytes must stay in place until the read's messages have been handed
  // on.
  read.push_back({id, status, body});
}

}  // namespace Network
