// The small dialogs around spending diamonds: the confirmation of a price (which, when the
// diamonds have run short meanwhile, turns into the notice that diamonds are lacking) and the
// notices that diamonds, silver or alliance points are lacking. Made for each use; the dialog
// keeps what it needs of it.
#pragma once

#include <functional>
#include <string>

class UseDiamondOption {
 public:
  using Action = std::function<void()>;

  // Asks to confirm spending `price` diamonds ("TS_tip_001"); a title, sure or cancel text that is
  // missing or empty becomes the localised "TS_tip_003", "Button_000" or "JZui_006". Sure runs
  // SureCallBack while the diamonds suffice, else DiamondNoEnough with GoToShopCallBack.
  void UseDiamond(int price, Action sure, Action cancel, Action goToShop, std::string title = {},
                  std::string sureText = {}, std::string cancelText = {});
  // One-button notices; the button of the first two runs the shop action.
  void DiamondNoEnough(Action goToShop);
  void SilverNoEnough(Action goToShop);
  void AllianceNoEnough();
  // A text that is neither missing nor empty.
  static bool IsAalid(const std::string& text) { return !text.empty(); }

  int m_price = 0;
  std::string m_title, m_sure, m_cancel;
  Action SureCallBack, CancelCallBack, GoToShopCallBack;
};
