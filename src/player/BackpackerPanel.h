// The bag window (id 48): this holds what other windows use of it, its opener and the page it
// opens on.
#pragma once

#include "ui/PopupPanel.h"

class BackpackerPanel : public PopupPanel {
 public:
  static constexpr int kCrystalShop = 2;  // the crystal shop page

  // The page the window shows when it opens (class-wide).
  static int& category();
  // Opens the window under the centre anchor with remove time 5.
  static engine::Ref<BackpackerPanel> ShowViewBackPack();
};
