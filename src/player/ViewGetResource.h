// The getting-resources window (61): what can cover a shortage of one resource, the resource
// items in the bag first and then those bought with diamonds; and its variant for a special
// item (194), whose rows buy the item from the special shop. The windows only send requests and
// redraw on the bag's and the resources' change notifications.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemTables.h"
#include "platform/widgets/LoopScrollView.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/ItemResGet.h"
#include "player/MoneyCalculate.h"
#include "ui/PopupPanel.h"

class ViewGetResource : public PopupPanel {
 public:
  ViewGetResource() = default;
  ViewGetResource(const ViewGetResource& other) : PopupPanel(other) {}

  static ItemSpeedType& M_SpeedType();  // the kind asked for; Wood at start
  static int64_t& M_NeedCount();        // the amount the cost asks for

  static engine::Ref<ViewGetResource> ShowViewGetResource(int p_resType, int64_t p_needCount);
  static void CloseUpgradeView();

  virtual void RefreshUI();
  // Fills the rows to show; returns their number.
  virtual int GetData();
  virtual void SetCountLabel();
  virtual void OnRefreshItem(engine::GameObject& row, int index);
  void SelectItemTypeChange();
  void ItemDataChange();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_titleLabel, m_needCountLabel, m_totalLabel;
  engine::Ref<widgets::LoopScrollView> m_loopScrollView;
  engine::Ref<widgets::UIGrid> m_grid;
  std::vector<std::shared_ptr<ItemData>> itemDataList;
  std::map<int, engine::Ref<ItemResGet>> ItemBaseDic;
  std::map<ItemSpeedType, std::string> SpeedTitleDic;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The row script of a row object, fetched on first sight.
  engine::Ref<ItemResGet> RowOf(engine::GameObject& row);
  // "[FF0000FF]{0}[-]" below the need, "[FFFFFFFF]{0}[-]" from it on.
  static std::string Coloured(const std::string& amount, bool enough);
};

class ViewGetShopSpecialItem : public ViewGetResource {
 public:
  ViewGetShopSpecialItem() = default;
  ViewGetShopSpecialItem(const ViewGetShopSpecialItem& other) : ViewGetResource(other) {}

  static int& SpecialShopItemId();
  static int& SpecialShopItemNeedNum();

  static engine::Ref<ViewGetShopSpecialItem> ShowView(int itemId, int p_needCount);
  static void CloseView();

  void RefreshUI() override;
  int GetData() override;
  void SetCountLabel() override;
  void OnRefreshItem(engine::GameObject& row, int index) override;

  std::vector<std::shared_ptr<SpecialShopItemClientData>> shopDataList;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
