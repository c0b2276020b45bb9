/*
 * Shows the diamond, silver and alliance dialogs through ViewSureOption, handing it copies of the
 * actions so that a temporary UseDiamondOption is enough for a call. The balance is read when sure
 * is pressed, not when the dialog opens, and a short balance leads on to the shortage notice.
 */
#include "player/UseDiamondOption.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "net/proto/common.pb.h"
#include "ui/ViewSureOption.h"

namespace {

// The three texts are language keys, looked up here; with an empty action the button runs nothing.
void Notice(const char* content, const char* title, const char* button, UseDiamondOption::Action onButton) {
  ViewSureOption::ShowSureOption(
      [onButton = std::move(onButton)] {
        if (onButton) onButton();
      },
      LanguageString::GetLang(content), LanguageString::GetLang(title), LanguageString::GetLang(button));
}

}  // namespace

void UseDiamondOption::UseDiamond(int price, Action sure, Action cancel, Action goToShop, std::string title,
                                  std::string sureText, std::string cancelText) {
  m_price = price;
  m_title = IsAalid(title) ? std::move(title) : LanguageString::GetLang("TS_tip_003");
  m_sure = IsAalid(sureText) ? std::move(sureText) : LanguageString::GetLang("Button_000");
  m_cancel = IsAalid(cancelText) ? std::move(cancelText) : LanguageString::GetLang("JZui_006");
  SureCallBack = std::move(sure);
  CancelCallBack = std::move(cancel);
  GoToShopCallBack = std::move(goToShop);
  // The dialog holds copies of the price and the actions: this object may go first.
  ViewSureOption::ShowSureOption(
      [price, onSure = SureCallBack, onShop = GoToShopCallBack] {
        const auto& resource = GlobalData::Resource();
        // Without a resource record the balance counts as 0. Equal amounts suffice: 50 diamonds
        // pay a price of 50, while 49 lead to the notice.
        if ((resource ? resource->gold() : 0) < price) {
          UseDiamondOption().DiamondNoEnough(onShop);
          return;
        }
        if (onSure) onSure();
      },
      [onCancel = CancelCallBack] {
        if (onCancel) onCancel();
      },
      StringUtils::Format(LanguageString::GetLang("TS_tip_001"), price), m_title, m_sure, m_cancel);
}

void UseDiamondOption::DiamondNoEnough(Action goToShop) {
  // Copied before the move below, so that both the member and the dialog hold the action.
  GoToShopCallBack = goToShop;
  Notice("button_desc_001", "button_need_money", "button_go", std::move(goToShop));
}

void UseDiamondOption::SilverNoEnough(Action goToShop) {
  GoToShopCallBack = goToShop;
  Notice("scout_006", "scout_005", "button_go", std::move(goToShop));
}

void UseDiamondOption::AllianceNoEnough() {
  Notice("BB_title_007", "TS_tip_003", "Button_000", {});
}
