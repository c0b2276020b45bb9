#include "city/CScienceManage.h"

#include "core/ClientContext.h"
#include "net/proto/response.pb.h"

namespace {
struct ScienceState {
  std::vector<response::UserScience> sciences;
};
}  // namespace

std::vector<response::UserScience>& CScienceManage::m_sciences() {
  return ClientState<ScienceState>().sciences;
}

void CScienceManage::LoginReceive(const response::LoginResponse& reply) {
  m_sciences().assign(reply.sciencelist().begin(), reply.sciencelist().end());
}
