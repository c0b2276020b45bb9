// The player's quests as the server last reported them: grows with the quest feature.
#pragma once

#include <vector>

#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
class UserQuest;
}  // namespace response

class CMissionManage {
 public:
  CMissionManage() = delete;

  // Login reply: clears the quest store and adds every quest of `userQuestList` (nothing more
  // when it is absent).
  static void LoginReceive(const response::LoginResponse& reply);

  static std::vector<response::UserQuest>& m_quests();        // the quest store
  static engine::Delegate<void()>& ReceiveMissionCallBack();  // quest-relevant state changed
};
