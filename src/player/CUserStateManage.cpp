#include "player/CUserStateManage.h"

#include "core/ClientContext.h"
#include "net/proto/response.pb.h"

namespace {
struct UserStateState {
  std::vector<response::UserState> states;
};
}  // namespace

std::vector<response::UserState>& CUserStateManage::m_states() {
  return ClientState<UserStateState>().states;
}

void CUserStateManage::LoginReceive(const response::LoginResponse& reply) {
  m_states().assign(reply.userstatelist().begin(), reply.userstatelist().end());
}
