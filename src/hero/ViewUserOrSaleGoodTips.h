// The goods tips of the hero bag (window 38): a good's name, icon, owned count, description and
// kind, with a use button and a sale button.
#pragma once

#include <memory>
#include <string>

#include "player/ViewRpgGood.h"
#include "ui/PopupPanel.h"

class ViewUserOrSaleGoodTips : public PopupPanel {
 public:
  ViewUserOrSaleGoodTips() = default;
  ViewUserOrSaleGoodTips(const ViewUserOrSaleGoodTips& other) : PopupPanel(other) {}

  // Shows window 38 under the centre anchor (remove time 0) and fills it.
  static engine::Ref<ViewUserOrSaleGoodTips> ShowUseOrSaleTips(const std::shared_ptr<ItemClientData>& data,
                                                               int ownNum, EmRpgGood goodType);
  void Init(const std::shared_ptr<ItemClientData>& data, int ownNum, EmRpgGood goodType);
  // The member's name as the enumeration spells it.
  static std::string GoodTypeName(EmRpgGood type);
  void OnClickUse();

  engine::Ref<widgets::UILabel> _labName, _labOwnNum, _labDesc, _labDesc2, _labType, _labPrice;
  engine::Ref<widgets::UIButton> _btnSale, _btnUse;
  engine::Ref<widgets::UISprite> _sprItem, _sprItemQuality, _sprMedal;
  int _itemId = 0;
  int _ownCount = 0;
  EmRpgGood GoodType = EmRpgGood::None;

 protected:
  void Awake() override;
  void Start() override;
};
