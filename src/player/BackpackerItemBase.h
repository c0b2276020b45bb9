// The bag list row that the bag window's rows and item rows of other windows derive from: one
// item with its quality border, icon, name, description and owned count, and a use button;
// while enabled it redraws on every bag change.
#pragma once

#include <memory>

#include "data/ItemTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemCell.h"

class BackpackerItemBase : public engine::Behaviour {
 public:
  BackpackerItemBase() = default;
  BackpackerItemBase(const BackpackerItemBase& other) : engine::Behaviour(other) {}

  // The bag entry (owned count, 0 without one) and the item's client and server rows.
  virtual void Init(int itemId);
  virtual void Refresh();
  virtual void UseItemOnClick() {}
  // Re-reads the owned count and writes it into the owned label.
  void ItemChange();
  // The owned count as last read.
  int GetItemCount() const { return m_itemCount; }

  engine::Ref<engine::Transform> tr;
  int m_itemID = -1;
  CItemCell* m_CitemCell = nullptr;
  std::shared_ptr<ItemClientData> m_itemClientData;
  std::shared_ptr<ItemData> m_itemServerData;
  engine::Ref<widgets::UISprite> m_BorderSprite, m_itemIcon, m_itemBg;
  engine::Ref<widgets::UILabel> m_iconCountLabel, m_ownrCountLabel, m_nameLable, m_descriptLabel;
  engine::Ref<widgets::UIButton> m_useBtn;
  int m_itemCount = 0;
  bool isSetInit = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReadCount();
};
