// The pending rewards that a panel is to present (a building upgrade reward, an opened box):
// the latest of each kind, kept until its panel is closed.
#pragma once

#include <optional>

#include "platform/engine/Delegate.h"

namespace response {
class RewardInfo;
}

enum class RewardType : int { BUILDING_UPGRADE = 1, OPEN_BOX = 2, MAX = 3 };

class CRewardManage {
 public:
  CRewardManage() = delete;

  // Push 10004: UpdateReward with the decoded record.
  static void OnReceiveReward(const response::RewardInfo& reward);
  // Replaces the pending reward of the record's type, then raises RewardCallBack with the type.
  static void UpdateReward(const response::RewardInfo& reward);
  // The pending reward of the type, or null.
  static const response::RewardInfo* GetRewardInfo(int type);
  // Drops the pending reward of the type (harmless without one).
  static void ClearRewardInfo(int type);

  static engine::Delegate<void(int)>& RewardCallBack();  // after each reward kept, with its type
};
