// The category panels of the bag window: a row of item-type tabs over a recycling list of item
// rows. The owned-items panel lists the bag's items of the tab in bag order; the two shop panels
// list the item rows of the tab that are for sale, for diamonds or for alliance coin, with the
// balance above the list.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/engine/VectorMath.h"
#include "platform/widgets/LoopScrollView.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/CItemCell.h"
#include "ui/PopupPanel.h"

class BackpackerItemBase;
class ItemData;

class BackpackerTypeBase : public PopupPanel {
 public:
  BackpackerTypeBase() = default;
  BackpackerTypeBase(const BackpackerTypeBase& other) : PopupPanel(other) {}

  // The number of rows to list for the category and tab now; fills the panel's list.
  virtual int GetData() = 0;
  // Binds the row of a list cell to the entry at index (-1 outside the list) and redraws it.
  virtual void OnRefreshItem(engine::GameObject& cell, int index) = 0;
  // Rebuilds the list from GetData, back at its first entry.
  void RefreshList();
  // Marks the tab at the position (its checkmark shown, every other hidden).
  void SelectType(int position);
  void TypeOnClick(engine::Transform& tab);
  // Redraws every row the list has bound.
  void RefreshRows();

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_typeBtnParent;              // "TypeBtnParent"
  engine::Ref<widgets::LoopScrollView> m_loopScrollView;       // on "ScrollView/Grid"
  engine::Ref<widgets::UIGrid> m_grid;                         // on "ScrollView/Grid"
  engine::Ref<engine::Transform> m_scrollView;                 // "ScrollView"
  glm::vec3 m_scrollOriginaPos{0.0f};                          // its local position at creation
  engine::Ref<widgets::UIPanel> m_scrollViewPanel;             // its clip panel
  engine::Ref<widgets::UIProgressBar> m_scrollBar;             // "ScrollBar", may be absent
  std::vector<CItemCell*> itemCellList;                        // the owned items listed
  std::map<int, engine::Ref<BackpackerItemBase>> ItemBaseDic;  // row by its cell's instance id
  std::vector<engine::Ref<engine::Transform>> typeSelectList;  // each tab's "Checkmark"

 protected:
  // A panel is part of its window, not a window of the registry: it has none of the popup
  // start (no opening animation, no open notice, no close button of its own).
  void Start() override {}
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Binds the row of a cell (registered once by the cell's instance id) to the item, or to -1.
  void BindRow(engine::GameObject& cell, int itemId);

 private:
  void ItemChange() { RefreshList(); }
  void StartScrollReset();
  engine::Task ScrollReset(float delay);
};

// The owned items of the tab.
class BackpackerItemPanel : public BackpackerTypeBase {
 public:
  BackpackerItemPanel() = default;
  BackpackerItemPanel(const BackpackerItemPanel& other) : BackpackerTypeBase(other) {}

  static engine::Ref<BackpackerItemPanel>& Instance();
  // The bag's items of the tab in bag order, without those whose count is below 1.
  int GetData() override;
  void OnRefreshItem(engine::GameObject& cell, int index) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// What the two shop panels share: the rows for sale and the balance label.
class BackpackerShopPanel : public BackpackerTypeBase {
 public:
  BackpackerShopPanel() = default;
  BackpackerShopPanel(const BackpackerShopPanel& other) : BackpackerTypeBase(other) {}

  void OnRefreshItem(engine::GameObject& cell, int index) override;

  engine::Ref<widgets::UILabel> m_goldLabel;  // "Top/GoldLabel"
  std::vector<std::shared_ptr<ItemData>> itemDataList;

 protected:
  void Awake() override;
  // The "item" rows in table order whose display row is on the tab, sold in the shops and not
  // withheld (lv_sale -1), and whose price in the shop's currency is above 0.
  int ListForSale(int ItemData::*price);
};

class BackpackerCrystaShopPanel : public BackpackerShopPanel {
 public:
  BackpackerCrystaShopPanel() = default;
  BackpackerCrystaShopPanel(const BackpackerCrystaShopPanel& other) : BackpackerShopPanel(other) {}

  static engine::Ref<BackpackerCrystaShopPanel>& Instance();
  int GetData() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowDiamonds();
};

class BackpackerAlliancePanel : public BackpackerShopPanel {
 public:
  BackpackerAlliancePanel() = default;
  BackpackerAlliancePanel(const BackpackerAlliancePanel& other) : BackpackerShopPanel(other) {}

  static engine::Ref<BackpackerAlliancePanel>& Instance();
  int GetData() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowCoin(int64_t coin);
};
