// The player's quests as the server last reported them: grows with the quest feature.
#pragma once

#include <vector>

#include "net/proto/response.pb.h"
#include "platform/engine/Delegate.h"

class CMissionManage {
 public:
  CMissionManage() = delete;

  // Login reply: clears the quest store and adds every quest of `userQuestList` (nothing more
  // when it is absent).
  static void LoginReceive(const response::LoginResponse& reply) {
    m_quests.assign(reply.userquestlist().userquest().begin(), reply.userquestlist().userquest().end());
  }

  static inline std::vector<response::UserQuest> m_quests;        // the quest store
  static inline engine::Delegate<void()> ReceiveMissionCallBack;  // quest-relevant state changed
};
