// The dialog of an action that needs one item (window 30): the item with its owned count, and
// either its use, when one is owned, or buying and using it for its diamond price. The caller
// supplies the texts and both actions; the dialog only chooses and checks the diamonds.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/ItemTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/ViewOwnItem.h"
#include "ui/PopupPanel.h"

class ViewUseItemOption : public PopupPanel {
 public:
  using Action = std::function<void()>;

  ViewUseItemOption() = default;
  ViewUseItemOption(const ViewUseItemOption& other)
      : PopupPanel(other),
        viewItemPath(other.viewItemPath),
        btnUsePath(other.btnUsePath),
        btnBuyUsePath(other.btnBuyUsePath),
        labShopPricePath(other.labShopPricePath) {}

  static engine::Ref<ViewUseItemOption> ShowSureOption(const std::shared_ptr<ItemClientData>& item,
                                                       int ownNum, int price, Action onUse, Action onBuyUse,
                                                       const std::string& content,
                                                       const std::string& tilttle);
  void Init(const std::shared_ptr<ItemClientData>& item, int ownNum, int price, Action onUse, Action onBuyUse,
            const std::string& content, const std::string& tilttle);
  void UseOnClick();
  // Asks to confirm the price; on confirmation buys and uses when the diamonds suffice.
  void BuyUseOnClick();

  engine::Ref<widgets::UILabel> _labContent, _labTittle;
  engine::Ref<ViewOwnItem> _viewItem;
  engine::Ref<widgets::UIButton> Btn_Use, Btn_BuyUse;
  engine::Ref<widgets::UILabel> LabShopPrice;
  std::shared_ptr<ItemClientData> _itemData;
  int m_price = 0;
  int _ownNum = 0;
  Action UseCallBack, BuyUseCallBack;

  // Template references: paths from the window object.
  std::string viewItemPath = "ViewOwnItem";
  std::string btnUsePath = "Btn_Use";
  std::string btnBuyUsePath = "Btn_BuyUse";
  std::string labShopPricePath = "Btn_BuyUse/LabShopPrice";

 protected:
  void Awake() override;
};
