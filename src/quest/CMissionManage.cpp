#include "quest/CMissionManage.h"

#include "core/ClientContext.h"
#include "net/proto/response.pb.h"

namespace {
struct MissionState {
  std::vector<response::UserQuest> quests;
  engine::Delegate<void()> receiveMission;
};
}  // namespace

std::vector<response::UserQuest>& CMissionManage::m_quests() {
  return ClientState<MissionState>().quests;
}

engine::Delegate<void()>& CMissionManage::ReceiveMissionCallBack() {
  return ClientState<MissionState>().receiveMission;
}

void CMissionManage::LoginReceive(const response::LoginResponse& reply) {
  m_quests().assign(reply.userquestlist().userquest().begin(), reply.userquestlist().userquest().end());
}
