// The bag window (id 48): category panels (the owned items, the crystal shop, the alliance shop)
// switched by a row of toggles, one shown at a time. The category and the item-type tab are
// class-wide, so every panel and every showing shares them. On a bag change every row the
// panels have bound redraws.
#pragma once

#include <vector>

#include "platform/widgets/UIToggle.h"
#include "ui/PopupPanel.h"

class BackpackerTypeBase;

class BackpackerPanel : public PopupPanel {
 public:
  static constexpr int kCrystalShop = 2;  // the crystal shop's category

  BackpackerPanel() = default;
  BackpackerPanel(const BackpackerPanel& other) : PopupPanel(other) {}

  // The position of the category a showing opens on (0 at start).
  static int& DefaultCategory();
  // The live window, or absent.
  static engine::Ref<BackpackerPanel>& Instance();
  // The category shown, 1-based (1 at start): category c is the panel at position c - 1.
  static int& Category();
  // The position of the item-type tab chosen (0 at start), shared by all panels.
  static int& Type();

  // Opens the window under the centre anchor with remove time 5 (kept when hidden).
  static engine::Ref<BackpackerPanel> ShowViewBackPack();
  // Hides the window with remove time 5.
  static void CloseUpgradeView();
  // Sets Category.
  static void SetShowView(int category);

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_categoryBtnPrent;                    // "CategoryBtnParent"
  engine::Ref<engine::Transform> m_PanelParent;                         // "PanelParent"
  std::vector<engine::Ref<engine::Transform>> m_PanelList;              // its children, in order
  std::vector<engine::Ref<BackpackerTypeBase>> backpackerTypeBaseList;  // their panels
  std::vector<engine::Ref<widgets::UIToggle>> categoryToggleList;       // the category toggles

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RefreshPanels();
  void CategoryToggleChange();
  void ItemDataChange();
};
