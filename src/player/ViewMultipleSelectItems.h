// The members of the count window: the speed-up items (window 29), the resource items
// (window 49) and the buy window for diamonds or alliance coins (window 50).
#pragma once

#include <memory>

#include "data/BuildingTables.h"
#include "net/proto/response.pb.h"
#include "player/ViewMultipleSelectItemBase.h"
#include "ui/IQueueItem.h"

class ViewMultipleSelectSpeedItem : public ViewMultipleSelectItemBase {
 public:
  ViewMultipleSelectSpeedItem() = default;
  ViewMultipleSelectSpeedItem(const ViewMultipleSelectSpeedItem& other) : ViewMultipleSelectItemBase(other) {}

  // The queue whose time left the window compares with; kept for the run.
  static void SetUserQueue(const response::UserQueue& queue);
  static std::shared_ptr<response::UserQueue>& m_userQueue();

  void RefreshUI() override;
  void SelectChange(int64_t p_selectCount) override;
  // Each tick of the queue entry while the window is shown: how the total compares with the
  // time left.
  void QueueOnTick();

  engine::Ref<widgets::UILabel> m_tipsLabel;
  std::shared_ptr<IQueueItem> m_queueItem;
  std::shared_ptr<QueueData> m_queueData;

 protected:
  void Awake() override;
  void OnDisable() override { Unsubscribe(); }
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Unsubscribe();
  std::weak_ptr<IQueueItem> m_subscribed;  // the entry whose tick calls QueueOnTick
};

class ViewMultipleSelectUseItem : public ViewMultipleSelectItemBase {
 public:
  ViewMultipleSelectUseItem() = default;
  ViewMultipleSelectUseItem(const ViewMultipleSelectUseItem& other) : ViewMultipleSelectItemBase(other) {}

  void RefreshUI() override;
  void SelectChange(int64_t p_selectCount) override;
};

class ViewMultipleSelectBuyItem : public ViewMultipleSelectItemBase {
 public:
  ViewMultipleSelectBuyItem() = default;
  ViewMultipleSelectBuyItem(const ViewMultipleSelectBuyItem& other) : ViewMultipleSelectItemBase(other) {}

  void RefreshUI() override;
  void SelectChange(int64_t p_selectCount) override;
  void SureOnClick() override;

  engine::Ref<widgets::UISprite> m_icon;
  engine::Ref<widgets::UILabel> m_goldLabel;
  int64_t m_total = 0;

 protected:
  void Awake() override;
};
