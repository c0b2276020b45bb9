// The invisible window of the home city and the stage choice (id 109) that turns pending rewards
// into their windows: the lord level-up window when the lord rose a level, and the headquarters
// award window for each building-upgrade reward, one after the other.
#pragma once

#include "ui/PopupPanel.h"

namespace response {
class RewardInfo;
}

class RewardManage : public PopupPanel {
 public:
  // Opens (centre anchor, remove time 5) and hides (remove time 5) window 109.
  static void ShowRewardManage();
  static void CloseRewardManage();

  // The lord rose a level not yet celebrated: the lord level-up window.
  void UserGeneralChange();
  // A reward of that type was kept: a building-upgrade reward opens its window.
  void RewardCallBack(int rewardType);
  // The pending reward of types 0 to 2 whose type is a building upgrade, if any, opens its window.
  void IsHasReward();
  void CastleUpAward(const response::RewardInfo& record);
  // The award window of that type closed: the reward is done; the next pending one opens.
  void CloseRewardPanel(int rewardType);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
