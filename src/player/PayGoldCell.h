// The plain rows of the pay list: a diamond pack (its amount, price, one reward item and a buy
// button) and a title row whose button does nothing.
#pragma once

#include <optional>
#include <string>

#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"
#include "player/PayCellParts.h"

class PayGoldCell : public engine::Behaviour {
 public:
  void Init(const response::ExchangeInfo* pack);

  std::optional<response::ExchangeInfo> Cell_Data;
  std::string product_id;
  std::string puches_id;
  PayCellWidgets m_widgets;  // the widgets every pack cell has

 protected:
  void Awake() override;

 private:
  void OnBuy();
};

class PayGoldTitle : public engine::Behaviour {
 public:
  engine::Ref<widgets::UILabel> labTitale;
  engine::Ref<widgets::UIButton> btnBuy;

 protected:
  void Awake() override;
};
