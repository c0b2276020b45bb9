// Global's request of the city-area battle's replay: it asks only while no replay is awaited.
#include "citybattle/CBaseAiCorpsManage.h"
#include "core/Global.h"
#include "net/AwaitedReplies.h"
#include "net/TCPGameServerCmds.h"

void Global::SendRequestReplay() {
  if (CBaseAiCorpsManage::m_waitPlayerLoading()) return;
  CBaseAiCorpsManage::m_waitPlayerLoading() = true;
  const int cmd = Network::ToInt(Network::TCPGameServerCmds::CMD_GET_FIGHT_REPLAY);
  if (SendStrData("replay", cmd)) Network::AwaitedReplies::Expect(cmd);
}
