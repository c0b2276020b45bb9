/*
 * Listens for level-ups and kept rewards while enabled and opens the matching award window.
 * Enabling also checks for what was already pending, since callbacks reach the window only while
 * it is registered. For building upgrades the flow is a loop: CastleUpAward opens the window with
 * a close callback, which clears that reward and looks for further ones.
 */
#include "player/RewardManage.h"

#include "city/ViewCastleUpAward.h"
#include "net/proto/response.pb.h"
#include "player/CRewardManage.h"
#include "player/CUserGeneralManage.h"
#include "player/ViewLordUpAward.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
constexpr int kBuildingUpgrade = static_cast<int>(RewardType::BUILDING_UPGRADE);
}  // namespace

void RewardManage::ShowRewardManage() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<RewardManage>(UIMANAGE_MUTEX::UIMANAGE_RewardManage,
                                      ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void RewardManage::CloseRewardManage() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_RewardManage, 5.0f);
}

void RewardManage::OnEnable() {
  CUserGeneralManage::UserGeneralCallBack().Add(this, &RewardManage::UserGeneralChange);
  UserGeneralChange();
  CRewardManage::RewardCallBack().Add(this, &RewardManage::RewardCallBack);
  IsHasReward();
}

void RewardManage::OnDisable() {
  CUserGeneralManage::UserGeneralCallBack().Remove(this, &RewardManage::UserGeneralChange);
  CRewardManage::RewardCallBack().Remove(this, &RewardManage::RewardCallBack);
}

void RewardManage::UserGeneralChange() {
  if (!CUserGeneralManage::IsUpLevel()) return;
  ViewLordUpAward::ShowViewLordUpAward();
  // IsUpLevel hands out the flag itself, so this clears it; otherwise the next general change
  // would celebrate the same level again.
  CUserGeneralManage::IsUpLevel() = false;
}

void RewardManage::RewardCallBack(int rewardType) {
  const response::RewardInfo* record = CRewardManage::GetRewardInfo(rewardType);
  // Rewards of other types are left untouched in the store.
  if (record && record->type() == kBuildingUpgrade) CastleUpAward(*record);
}

void RewardManage::IsHasReward() {
  for (int type = 0; type <= 2; ++type) {
    const response::RewardInfo* record = CRewardManage::GetRewardInfo(type);
    if (record && record->type() == kBuildingUpgrade) CastleUpAward(*record);
  }
}

void RewardManage::CastleUpAward(const response::RewardInfo& record) {
  // The award window may outlive this one, so the callback holds a reference it can test instead
  // of a bare this.
  engine::Ref<RewardManage> self(this);
  ViewCastleUpAward::ShowViewCastleUpAward(record, [self](int rewardType) {
    if (self) self->CloseRewardPanel(rewardType);
  });
}

void RewardManage::CloseRewardPanel(int rewardType) {
  // Clearing must come first, or the search below would find the same reward and open its window
  // again.
  CRewardManage::ClearRewardInfo(rewardType);
  IsHasReward();
}
