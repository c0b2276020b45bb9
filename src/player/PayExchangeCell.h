// One shop pack with bonus contents in the pay list: title, price, texts, the purchase limit,
// the countdown to the next full hour, the bonus diamonds and up to three content slots, a buy
// button and a button that opens the pack's details.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"
#include "player/ItemNumberData.h"
#include "player/PayCellParts.h"

class PayExchangeCell : public engine::Behaviour {
 public:
  static constexpr int GiftNumber = 3;  // content slots

  // Fills the cell from the pack (nothing but the texture request for none).
  void Init(const response::ExchangeInfo* pack);
  // The countdown text at a server time: "00:" and the minutes and seconds to the next full hour.
  static std::string CountDownText(int minute, int second);

  std::optional<response::ExchangeInfo> Cell_Data;                 // the pack
  std::string product_id;                                          // its productId
  std::string puches_id;                                           // its id in decimal
  std::array<engine::Ref<engine::Transform>, GiftNumber> PosTisa;  // "EX1" to "EX3"
  std::vector<ItemNumberData> rewardItemList;                      // the reward row's items
  bool hasCountDownTime = false;                                   // the countdown runs

  PayCellWidgets m_widgets;  // the widgets every pack cell has
  engine::Ref<widgets::UILabel> labMore, labTtle, labPurchase, labTime, labExtra, labTips;
  engine::Ref<widgets::UIButton> btnMore;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnBuy();
  void OnMore();
  void FillSlot(int slot, const ItemNumberData& entry);
};
