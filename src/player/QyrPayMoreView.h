// The detail window of a shop pack (id 213): its name, price and a buy button. This holds what
// the pay list uses of it.
#pragma once

#include <optional>

#include "net/proto/response.pb.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class QyrPayMoreView : public PopupPanel {
 public:
  // Opens the window under the centre anchor with remove time 5 and shows the pack.
  static engine::Ref<QyrPayMoreView> ShowPayMoreView(const response::ExchangeInfo& pack);
  void Init(const response::ExchangeInfo& pack);

  std::optional<response::ExchangeInfo> m_pack;
  engine::Ref<widgets::UILabel> labTitale;  // "Lab_Titale"
  engine::Ref<widgets::UILabel> labMoney;   // "Lab_Money"
  engine::Ref<widgets::UIButton> btnBuy;    // "Btn_ByBtn"

 protected:
  void Awake() override;

 private:
  void OnBuy();
};
