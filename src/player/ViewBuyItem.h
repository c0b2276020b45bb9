// Windows that spend one kind of item outside the bag: the list of the owned items of one bag
// tab (35), and the list of every item of one item type with use, use-several and buy buttons
// (164), whose rows are BuyUseCrystaItem.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/widgets/LoopScrollView.h"
#include "platform/widgets/UIGrid.h"
#include "player/BackpackerItemBase.h"
#include "player/CItemManage.h"
#include "player/EmBagItemType.h"
#include "ui/PopupPanel.h"

class BuyUseCrystaItem : public BackpackerItemBase {
 public:
  BuyUseCrystaItem() = default;
  BuyUseCrystaItem(const BuyUseCrystaItem& other) : BackpackerItemBase(other) {}

  void Refresh() override;
  void UseItemOnClick() override;
  virtual void BuyCallBack(int64_t count);
  void UseCallBack(int64_t count);
  void MultipleUseItemOnClick();
  void BuyUseOnClick();

  engine::Ref<widgets::UIButton> m_multipleUseBtn, m_buyUseBtn;
  engine::Ref<widgets::UILabel> m_costLabel;

 protected:
  // The bag row's set-up, then the use-several and buy buttons. The bag row's subscription to
  // the bag's changes already redraws through the overridden Refresh.
  void Awake() override;
};

class ViewBuyItem : public PopupPanel {
 public:
  ViewBuyItem() = default;
  ViewBuyItem(const ViewBuyItem& other) : PopupPanel(other) {}

  static engine::Ref<ViewBuyItem> ShowViewBuyItem(ItemType itemType);
  // The items of the type whose client row is not withheld from sale (lv_sale -1).
  void Init(ItemType itemType);
  // Rebuilds the rows.
  void Refresh();

  engine::Ref<engine::Transform> tr, m_gridTr, cloneItem;
  engine::Ref<widgets::UILabel> m_titleLabel, m_desLabel;
  engine::Ref<widgets::UIGrid> m_grid;
  ItemType m_itemType = ItemType::ChangeAlianceName;
  std::vector<std::shared_ptr<ItemData>> itemDataList;
  std::vector<engine::Ref<engine::Transform>> CacheTrList;

 protected:
  void Awake() override;
};

class ViewUseSpecialItem : public PopupPanel {
 public:
  ViewUseSpecialItem() = default;
  ViewUseSpecialItem(const ViewUseSpecialItem& other) : PopupPanel(other) {}

  static engine::Ref<ViewUseSpecialItem>& Instance();
  // A fresh window (remove time 0) for the bag tab.
  static engine::Ref<ViewUseSpecialItem> ShowUseSpecialItem(EmBagItemType type);
  // Throws std::out_of_range for a tab outside 0 to 9.
  void Init(EmBagItemType type);
  virtual void OnRefreshItem(engine::GameObject& row, int index);
  virtual int GetData();

  engine::Ref<widgets::UILabel> _labTittle, _labDesc;
  engine::Ref<widgets::LoopScrollView> m_loopScrollView;
  engine::Ref<widgets::UIGrid> m_grid;
  std::vector<CItemCell*> itemCellList;
  std::map<int, engine::Ref<BackpackerItemBase>> ItemBaseDic;
  EmBagItemType _itemType = EmBagItemType::Rpg_Consume;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
