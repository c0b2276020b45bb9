/*
 * Drives a separate TCP connection from the component's callbacks: Awake opens it, Update sends on
 * it at intervals and OnDestroy shuts it down. The target comes from static settings, so these
 * must be set before the component awakes.
 */
#include "net/CNetworkHelper.h"

#include "core/ClientConfig.h"
#include "core/ClientContext.h"
#include "net/SocketEventManage.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/TCPOutPacket.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {
struct NetworkHelperState {
  std::string host;
  int port = CNetworkHelper::kPort;
};
}  // namespace

std::string& CNetworkHelper::host() {
  return ClientState<NetworkHelperState>().host;
}
int& CNetworkHelper::port() {
  return ClientState<NetworkHelperState>().port;
}

void CNetworkHelper::Awake() {
  m_client = std::make_unique<Network::TCPClient>(1);
  // Its events have no listener in the game: every record goes straight back to the pool.
  m_client->SetSocketConnect(
      [](Network::TCPClient*, Network::SocketConnectEventArgs* e) { Network::SocketEventManage::Remove(e); });
  const std::string address = host().empty() ? ClientConfig::Get(kHostSetting) : host();
  m_client->Connect(address, port());
  // Counting starts here, so the first send comes more than a second after Awake, even if the
  // connection is ready sooner.
  m_lastSend = engine::Time::realtimeSinceStartupAsDouble();
}

void CNetworkHelper::Update() {
  engine::Debug::Log("CNetworkHelper : " + gameObject().name());
  if (!m_client || !m_client->Connected()) return;
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  // Exactly one second is not yet enough. Time spent unconnected counts too, so the first
  // connected frame may send at once.
  if (now - m_lastSend <= kSendInterval) return;
  m_lastSend = now;
  m_client->SendData(Network::TCPOutPacket::MakeTCPOutPacket(
      m_client->OutPacketPool(), "", Network::ToInt(Network::TCPGameServerCmds::CMD_PONG), false));
}

void CNetworkHelper::OnDestroy() {
  if (m_client) m_client->Destroy();
}
