// The connection's handlers of the march pushes: own marches go to the march queue and the map,
// other players' marches to the map.
#include <algorithm>
#include <utility>

#include "core/GlobalData.h"
#include "march/CMarchManage.h"
#include "march/DecodeBody.h"
#include "march/MapManager.h"
#include "march/UserRallyManager.h"
#include "net/PlayerNetwork.h"
#include "player/UserInfo.h"
#include "ui/UIManager.h"

namespace {

void ToQueueAndMap(const world::UserMarchInfo& march) {
  if (!march.has_marchinfo()) return;
  if (auto ui = UIManager::Instance()) ui->UpdateMarchQue(march);
  MapManager::UpdateMapMarchInfo(march.marchinfo());
}

}  // namespace

void Network::PlayerNetwork::OnReceiveMarchInfo(SocketConnectEventArgs* e) {
  // Decoded into the record the last push left (cleared first), handed to the map's table below.
  world::MarchInfo& march = MapManager::PushRecord();
  if (!marchbody::DecodeBodyInto(e, march)) return;
  const auto& user = GlobalData::m_userInfo();
  if (user && march.uid() == user->userID()) return;
  UserRallyManager::UpdateRallyMarch(march);
  CMarchManage::OnReceiveWatchMarchInfo(march);
  MapManager::UpdateMapMarchInfoSwapping(march);
}

void Network::PlayerNetwork::OnReceiveUserMarchInfo(SocketConnectEventArgs* e) {
  const auto march = marchbody::DecodeBody<world::UserMarchInfo>(e);
  if (!march) return;
  ToQueueAndMap(*march);
  if (march->has_marchinfo()) UserRallyManager::UpdateRallyMarch(march->marchinfo());
}

void Network::PlayerNetwork::OnReceiveUserMarchInfoLst(SocketConnectEventArgs* e) {
  const auto list = marchbody::DecodeBody<world::UserMarchList>(e);
  if (!list) return;
  for (const world::UserMarchInfo& march : list->march()) ToQueueAndMap(march);
}
