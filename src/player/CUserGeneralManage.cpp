#include "player/CUserGeneralManage.h"

#include "core/ClientContext.h"
#include "net/proto/response.pb.h"

namespace {
struct UserGeneralState {
  std::optional<response::UserGeneral> general;
};
}  // namespace

std::optional<response::UserGeneral>& CUserGeneralManage::UserGeneral() {
  return ClientState<UserGeneralState>().general;
}

void CUserGeneralManage::LoginReceive(const response::LoginResponse& reply) {
  UserGeneral() = reply.usergeneral();
}
