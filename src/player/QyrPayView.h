// The pay list window (id 191): the diamond header and one cell per shop pack of the player, in
// list order; after a purchase succeeded it rewrites the diamonds and says so.
#pragma once

#include <any>
#include <vector>

#include "ui/PopupPanel.h"

class PayTitle;

class QyrPayView : public PopupPanel {
 public:
  engine::Ref<PayTitle> m_title;                        // "PayTitle"
  engine::Ref<engine::Transform> m_grid;                // "Grid": the cells' parent
  engine::Ref<engine::Transform> m_goldCell;            // "GoldCell": the gold cell template
  std::vector<engine::Ref<engine::Transform>> m_cells;  // the cells, in list order

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPaySuccess(const std::any& arg);
  void DestroyCells();
};
