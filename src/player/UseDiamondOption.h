// The diamond confirmation before a purchase: asks to confirm the price, then runs the purchase
// when the diamonds suffice, or shows the notice that more diamonds are needed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class UseDiamondOption {
 public:
  using Action = std::function<void()>;

  UseDiamondOption() = delete;

  // Empty texts become "TS_tip_003", "Button_000" and "JZui_006". The notice's button runs
  // GoToShop; cancelling runs onCancle.
  static void UseDiamond(int64_t price, Action onSure, Action onCancle, Action GoToShop,
                         std::string title = {}, std::string sure = {}, std::string cancle = {});
  // The one-button notice "button_desc_001" / "button_need_money" / "button_go".
  static void ShowNeedDiamonds(Action onButton);
  // The notice that diamonds are lacking, whose button runs the shop action.
  static void DiamondNoEnough(Action GoToShop) { ShowNeedDiamonds(std::move(GoToShop)); }
  // The one-button notice "BB_title_007" / "TS_tip_003" / "Button_000" that alliance coin is
  // lacking; its button only closes it.
  static void AllianceNoEnough();
};
