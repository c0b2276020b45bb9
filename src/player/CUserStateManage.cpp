/*
 * Keeps the timed states in a pooled list, which gives the order, and in a dictionary that finds
 * the same elements by effect id. The two must change together, because the dictionary holds plain
 * pointers to the list's elements. Login and pushes both go through UpdateAddState, and the shield
 * check reads the result against the server's clock.
 */
#include "player/CUserStateManage.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/SList.h"
#include "core/TimeUtil.h"
#include "net/proto/response.pb.h"

namespace {
struct UserStateState {
  SSList::SList<StateData> m_stateListPool;                                // busy: the states, newest first
  std::unordered_map<int, SSList::Element<StateData>*> m_stateElementDic;  // by effect id
  engine::Delegate<void()> userStateCallBack;
};
UserStateState& State() {
  return ClientState<UserStateState>();
}
}  // namespace

void CUserStateManage::LoginReceive(const response::LoginResponse& reply) {
  // Clearing first drops states the reply no longer lists. The clear is silent, but each state
  // added afterwards raises the callback, so listeners run while the list is still being filled.
  Clear();
  for (const auto& state : reply.userstatelist()) UpdateAddState(state);
}

void CUserStateManage::OnReceiveState(const response::UserState& state) {
  UpdateAddState(state);
}

void CUserStateManage::UpdateAddState(const response::UserState& state) {
  UserStateState& s = State();
  const auto found = s.m_stateElementDic.find(state.effectid());
  if (found != s.m_stateElementDic.end()) {
    // The element is refilled in place, so the state keeps its position in the list and pointers
    // from GetState now show the new record.
    found->second->baseElement.InitState(state);
    return;
  }
  SSList::Element<StateData>* element = s.m_stateListPool.Pop();
  element->baseElement.InitState(state);
  s.m_stateElementDic.emplace(state.effectid(), element);
  s.userStateCallBack.Invoke();
}

void CUserStateManage::RemoveState(int effectId) {
  UserStateState& s = State();
  const auto found = s.m_stateElementDic.find(effectId);
  if (found == s.m_stateElementDic.end()) return;
  // The element goes back to the pool before the erase, because erasing invalidates the iterator
  // that leads to it.
  s.m_stateListPool.Push(found->second);
  s.m_stateElementDic.erase(found);
  s.userStateCallBack.Invoke();
}

void CUserStateManage::ClearAllStateList() {
  Clear();
  State().userStateCallBack.Invoke();
}

void CUserStateManage::Clear() {
  UserStateState& s = State();
  s.m_stateListPool.ClearAllBusy();
  s.m_stateElementDic.clear();
}

StateData* CUserStateManage::GetState(int effectId) {
  auto& dic = State().m_stateElementDic;
  const auto found = dic.find(effectId);
  return found == dic.end() ? nullptr : &found->second->baseElement;
}

std::vector<StateData*> CUserStateManage::GetAllState() {
  std::vector<StateData*> all;
  auto seek = State().m_stateListPool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) all.push_back(&element->baseElement);
  return all;
}

double CUserStateManage::ShieldLeftTime(double endTime) {
  if (endTime <= 0) return -1;
  // Converting a double beyond the int32 range is undefined, so the end is capped first:
  // 3000000000 is treated as 2147483647.
  const double limited = std::min(endTime, static_cast<double>(std::numeric_limits<int32_t>::max()));
  // With an end of 1000 and a server time of 940 the result is 60; at 1010 it is -10.
  return (TimeUtil::ConverIntToDateTime(static_cast<int32_t>(limited)) - GlobalData::GetServerDateTime())
      .TotalSeconds();
}

bool CUserStateManage::ShieldRunning() {
  const StateData* shield = GetState(StateType::Shield);
  // A remaining time of exactly 0 still counts as running, while an end time of 0 yields -1 and
  // does not.
  return shield && shield->UserState() && ShieldLeftTime(shield->UserState()->endtime()) >= 0;
}

engine::Delegate<void()>& CUserStateManage::UserStateCallBack() {
  return State().userStateCallBack;
}
