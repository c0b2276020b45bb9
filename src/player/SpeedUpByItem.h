// One speed-up item row of the speed-up window: the item as the bag row shows it, and the
// buttons to use one, to use several through the count picker, or to buy one with diamonds and
// use it at once on the queue (a march item speeds the march up instead).
#pragma once

#include <cstdint>
#include <optional>

#include "net/proto/response.pb.h"
#include "player/BackpackerItemBase.h"

class SpeedUpByItem : public BackpackerItemBase {
 public:
  SpeedUpByItem() = default;
  SpeedUpByItem(const SpeedUpByItem& other) : BackpackerItemBase(other) {}

  using BackpackerItemBase::Init;
  // The row's item, the queue it speeds up and whether several may be used at once.
  void Init(int itemId, const response::UserQueue& queue, bool multiUse);
  void Refresh() override;
  void UseItemOnClick() override { UseCallBack(1); }
  // Uses that many items on the queue; also the count picker's use action.
  void UseCallBack(int64_t count);
  void MultipleUseItemOnClick();
  void BuyUseOnClick();
  void BuyUseConfirmCallBack();

  engine::Ref<widgets::UIButton> m_multipleUseBtn, m_buyUseBtn;  // "MultipleUseBtn", "BuyUseBtn"
  engine::Ref<widgets::UILabel> m_costLabel;                     // "BuyUseBtn/CostLabel"
  std::optional<response::UserQueue> m_userQueue;
  bool _canMultipleUse = true;

 protected:
  // Enabled and disabled as the bag row: it refreshes and follows bag changes with this row's
  // Refresh.
  void Awake() override;

 private:
  // Command 112 with the queue, the item and the count; the reply updates the bag.
  void UseItem(int64_t count, bool isImmediately);
  bool IsMarchItem() const;
  int64_t MarchId() const;
};
