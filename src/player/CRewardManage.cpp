/*
 * Files each incoming reward in a map under its own type, so a second reward of a type overwrites
 * the first. The record is stored before the delegate runs, so a listener can fetch it at once
 * with the type it receives.
 */
#include "player/CRewardManage.h"

#include <map>

#include "core/ClientContext.h"
#include "net/proto/response.pb.h"

namespace {
struct RewardState {
  std::map<int, response::RewardInfo> rewardDic;  // one pending reward per type
  engine::Delegate<void(int)> rewardCallBack;
};
RewardState& State() {
  return ClientState<RewardState>();
}
}  // namespace

void CRewardManage::OnReceiveReward(const response::RewardInfo& reward) {
  UpdateReward(reward);
}

void CRewardManage::UpdateReward(const response::RewardInfo& reward) {
  State().rewardDic[reward.type()] = reward;
  State().rewardCallBack.Invoke(reward.type());
}

const response::RewardInfo* CRewardManage::GetRewardInfo(int type) {
  const auto& rewards = State().rewardDic;
  const auto found = rewards.find(type);
  // The pointer refers to the entry inside the map, so it must not be used after ClearRewardInfo
  // erases that type.
  return found == rewards.end() ? nullptr : &found->second;
}

void CRewardManage::ClearRewardInfo(int type) {
  State().rewardDic.erase(type);
}

engine::Delegate<void(int)>& CRewardManage::RewardCallBack() {
  return State().rewardCallBack;
}
