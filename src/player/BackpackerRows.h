// The item rows of the bag window: a crystal shop row and an alliance shop row (use what is owned,
// buy with diamonds or alliance coin), an owned item that may be used several at once, and an
// owned hero-experience item, used through the hero experience bag.
#pragma once

#include <cstdint>

#include "player/BackpackerItemBase.h"

class BackpackerCrystaItem : public BackpackerItemBase {
 public:
  BackpackerCrystaItem() = default;
  BackpackerCrystaItem(const BackpackerCrystaItem& other) : BackpackerItemBase(other) {}

  // The base's texts; the use button while some is owned of a usable item; the diamond price.
  void Refresh() override;
  // One unit at once when the item is used singly or one is owned, else the count picker.
  void UseItemOnClick() override;
  virtual void UseItemCallBack(int64_t count);
  // The not-enough dialog below the price, else the count picker up to what the diamonds buy.
  virtual void BuyOnClick();
  virtual void BuyCallBack(int64_t count);

  engine::Ref<widgets::UIButton> m_buyBtn;    // "BuyBtn"
  engine::Ref<widgets::UILabel> m_costLabel;  // "BuyBtn/CostLabel"

 protected:
  void Awake() override;
};

class BackpackerAllianceItem : public BackpackerItemBase {
 public:
  BackpackerAllianceItem() = default;
  BackpackerAllianceItem(const BackpackerAllianceItem& other) : BackpackerItemBase(other) {}

  void Refresh() override;
  void UseItemOnClick() override;
  void UseItemCallBack(int64_t count);
  // Goes on only while the coin is above the price; else the alliance not-enough dialog.
  void BuyOnClick();
  void BuyCallBack(int64_t count);

  engine::Ref<widgets::UIButton> m_buyBtn;    // "BuyBtn"
  engine::Ref<widgets::UILabel> m_costLabel;  // "BuyBtn/CostLabel"

 protected:
  void Awake() override;
};

class BackPackPropSubItem : public BackpackerItemBase {
 public:
  BackPackPropSubItem() = default;
  BackPackPropSubItem(const BackPackPropSubItem& other) : BackpackerItemBase(other) {}

  void Refresh() override;
  // Uses one unit.
  void UseItemOnClick() override;
  // The count picker from 1 to the owned count; its count is used.
  void MultipleUseItemOnClick();

  engine::Ref<widgets::UIButton> m_multipleUseBtn;  // "MultipleUseBtn"

 protected:
  void Awake() override;
};

class BackPackPropExpItem : public BackpackerItemBase {
 public:
  BackPackPropExpItem() = default;
  BackPackPropExpItem(const BackPackPropExpItem& other) : BackpackerItemBase(other) {}

  void Refresh() override;
  // Opens the hero experience bag for the item.
  void UseItemOnClick() override;

  engine::Ref<widgets::UIButton> m_multipleUseBtn;  // "MultipleUseBtn", kept hidden

 protected:
  void Awake() override;
};
