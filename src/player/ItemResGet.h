// A row of the getting-resources window: a resource item with its owned count, used one at a
// time, several at once, or bought with diamonds and used at once; and its variant for a row of
// the special shop, which buys the item the upgrade needs.
#pragma once

#include <cstdint>
#include <memory>

#include "data/ItemTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemCell.h"

class ItemResGet : public engine::Behaviour {
 public:
  ItemResGet() = default;
  ItemResGet(const ItemResGet& other) : engine::Behaviour(other) {}

  // The six widgets an item row and the item tip share: frame, icon, icon number, owned count,
  // name and description.
  static void FindItemWidgets(const engine::Ref<engine::Transform>& root,
                              engine::Ref<widgets::UISprite>& border, engine::Ref<widgets::UISprite>& icon,
                              engine::Ref<widgets::UILabel>& iconCount,
                              engine::Ref<widgets::UILabel>& ownCount, engine::Ref<widgets::UILabel>& name,
                              engine::Ref<widgets::UILabel>& description);

  virtual void Init(int p_itemID);
  virtual void Refresh();
  virtual void InitBtnState();
  virtual void BuyOnClick();

  void UseItemOnClick();
  void MultipleUseItemOnClick();
  void UseCallBack(int64_t count);
  void BuyCallBack(int64_t count);

  engine::Ref<engine::Transform> tr;
  int m_itemID = 0;
  CItemCell* m_CitemCell = nullptr;
  std::shared_ptr<ItemClientData> m_itemClientData;
  std::shared_ptr<ItemData> m_itemServerData;
  engine::Ref<widgets::UISprite> m_BorderSprite, m_itemIcon;
  engine::Ref<widgets::UILabel> m_iconCountLabel, m_ownrCountLabel, m_nameLable, m_descriptLabel, m_costLabel;
  engine::Ref<widgets::UIButton> m_useBtn, m_multipleUseBtn, m_buyBtn;
  int m_itemCount = 0;
  bool isSetInit = false;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  // The bag entry and owned count as they are now.
  void ReadBag();
  static void Show(const engine::Ref<widgets::UIButton>& button, bool shown);
};

class ItemSpecialItemGet : public ItemResGet {
 public:
  ItemSpecialItemGet() = default;
  ItemSpecialItemGet(const ItemSpecialItemGet& other) : ItemResGet(other) {}

  // Takes the special shop row `shopId` and the item it sells.
  void Init(int shopId) override;
  void InitBtnState() override;
  // Buys the shop row (command 174); the server checks the price.
  void BuyOnClick() override;

  std::shared_ptr<SpecialShopItemClientData> ShopItemData;
};
