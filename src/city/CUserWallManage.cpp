#include "city/CUserWallManage.h"

#include "core/ClientContext.h"
#include "net/proto/response.pb.h"

namespace {
struct WallState {
  response::UserWall wall;
  engine::Delegate<void()> changed;
};
}  // namespace

response::UserWall& CUserWallManage::m_userWall() {
  return ClientState<WallState>().wall;
}

void CUserWallManage::LoginReceive(const response::LoginResponse& reply) {
  m_userWall() = reply.userwall();
}

bool CUserWallManage::IsFire(double& fireTime) {
  fireTime = 0;
  return false;
}

engine::Delegate<void()>& CUserWallManage::UserWallCallBack() {
  return ClientState<WallState>().changed;
}
