// The item tips and the small item displays inside other windows: the floating tip of a reward
// icon, the tip of a hero item cell, the detail block of the medal tip, the icon cell of the
// speed-up rows, and the hero item tip with sell and use buttons.
#pragma once

#include <memory>
#include <string>

#include "data/ItemTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/ViewRpgGood.h"
#include "ui/PopupPanel.h"
#include "ui/ViewTipsBase.h"

// On an award icon with a button: a tap opens the item's floating tip beside the icon.
class ItemOnClick : public engine::Behaviour {
 public:
  ItemOnClick() = default;
  ItemOnClick(const ItemOnClick& other) : engine::Behaviour(other), m_itemID(other.m_itemID) {}

  void SetItemID(int itemID) { m_itemID = itemID; }
  void OnTap();

  engine::Ref<widgets::UIButton> m_button;
  int m_itemID = 0;

 protected:
  void Awake() override;
};

class ViewItemTips : public ViewTipsBase {
 public:
  ViewItemTips() = default;
  ViewItemTips(const ViewItemTips& other) : ViewTipsBase(other) {}

  static int& m_itemID();
  // Loads and places the tip of the item at the target plus the offset.
  static void SetItemID(int itemID, engine::Transform* targetTr, float offset_x, float offset_y,
                        float offset_z);

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UISprite> m_BorderSprite, m_itemIcon;
  engine::Ref<widgets::UILabel> m_iconCountLabel, m_ownrCountLabel, m_nameLable, m_descriptLabel;
  std::shared_ptr<ItemClientData> m_itemClientData;

 protected:
  void Awake() override;
  void OnEnable() override;
};

class ViewGoodTips : public PopupPanel {
 public:
  ViewGoodTips() = default;
  ViewGoodTips(const ViewGoodTips& other) : PopupPanel(other) {}

  void Init(const std::shared_ptr<ItemClientData>& itemData, int ownNum);

  engine::Ref<ViewRpgGood> _voGood;
  engine::Ref<widgets::UILabel> _labName, _labOwnNum, _labDesc;

 protected:
  void Awake() override;
};

class ViewRpgItemDetailTip : public engine::Behaviour {
 public:
  ViewRpgItemDetailTip() = default;
  ViewRpgItemDetailTip(const ViewRpgItemDetailTip& other) : engine::Behaviour(other) {}

  void Init(const std::shared_ptr<ItemClientData>& data);
  void Refresh();
  const std::string& AppendDesc() const { return _desc; }
  // Appends a line to the description and shows it.
  void AppendDesc(const std::string& line);

  engine::Ref<widgets::UISprite> _sprHead, _sprQuality;
  engine::Ref<widgets::UILabel> _labDesc, _labName, _labOwn, _labPrice, _labType;
  std::shared_ptr<ItemClientData> ClientData;
  std::string _desc;

 protected:
  void Awake() override;
  void Start() override { Refresh(); }
};

class ViewPropItem : public engine::Behaviour {
 public:
  ViewPropItem() = default;
  ViewPropItem(const ViewPropItem& other) : engine::Behaviour(other) {}

  void Init(const std::shared_ptr<ItemClientData>& data);
  engine::Ref<engine::Transform> TsTipPos();
  // The icon name of an item: (id mod 5) + 1 as four digits.
  static std::string IconName(int itemId);

  engine::Ref<widgets::UISprite> _sprBg, _sprIcon;
  engine::Ref<widgets::UILabel> _labNum;
  engine::Ref<engine::Transform> _tsTipPos;
  std::shared_ptr<ItemClientData> GoodData;

 protected:
  void Awake() override;
};

class ViewRpgItemTips : public engine::Behaviour {
 public:
  ViewRpgItemTips() = default;
  ViewRpgItemTips(const ViewRpgItemTips& other) : engine::Behaviour(other) {}

  void Init(const std::shared_ptr<ItemClientData>& itemData, int ownNum);

  engine::Ref<ViewRpgGood> _voGood;
  engine::Ref<widgets::UILabel> _labName, _labOwnNum, _labDesc, _labDesc2;
  engine::Ref<widgets::UIButton> _btnSell, _btnUse;
  std::shared_ptr<ItemClientData> _clientData;

 protected:
  void Awake() override;
  void Start() override;
};
