// The removal of a building, opened from its window's remove button: with the removal item (used
// when owned, else bought with diamonds and used in one step), or free as a timed building queue.
#pragma once

#include <functional>
#include <memory>

#include "city/CSLGObject.h"
#include "data/BuildingTables.h"
#include "player/BackpackerRows.h"
#include "ui/PopupPanel.h"

class CBuilding;
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

// The removal item's row, a diamond shop row: the use button while the player owns one, else the
// buy button with the item's price.
class BuildingDismantleItem : public BackpackerCrystaItem {
 public:
  static constexpr int kRemovalItem = 220112;

  BuildingDismantleItem() = default;
  BuildingDismantleItem(const BuildingDismantleItem& other) : BackpackerCrystaItem(other) {}

  using BackpackerCrystaItem::Init;
  // The base row with the item, then the building, its row and the callback after a request.
  void Init(int itemID, CBuilding* cBuilding, std::function<void()> closeCallBack);
  void Refresh() override;
  // Confirms, then removes with an owned item.
  void UseItemOnClick() override;
  // Offers the item for its shop price, then confirms and removes buying it in the same step;
  // too few diamonds show the notice.
  void BuyOnClick() override;

  CBuilding* m_cBuilding = nullptr;
  std::shared_ptr<BuildingData> m_buildingData;
  std::function<void()> CloseCallBack;

 private:
  // The removal confirmation ("JZcc_006" with the might the building gives), then the request.
  void ConfirmRemoval(int itemID, bool isImmediately);
};

class BuildingDismantle : public PopupPanel {
 public:
  BuildingDismantle() = default;
  BuildingDismantle(const BuildingDismantle& other) : PopupPanel(other) {}

  // The building's node, kept from one show to the next (absent once the node is destroyed).
  static engine::Ref<CSLGObject>& m_cSLGOjbect();

  // Keeps the node and opens window 46 with remove time 5.
  static void ShowBuildDismantle(CSLGObject* p_cSLGOjbect);
  static void CloseBuildDismantle();

  void FreeRemoveOnClick();
  // The free removal confirmed: sent when a building queue may start; both windows close.
  void FreeAffirm();
  void Cancel();
  void CloseCallBack();

  engine::Ref<engine::Transform> tr;
  std::shared_ptr<BuildingData> m_buildingData;
  engine::Ref<BuildingDismantleItem> m_BuildingDismantleItem;  // "Item1"
  engine::Ref<widgets::UISprite> m_removeIcon;                 // "Item2/Icon"
  engine::Ref<widgets::UIButton> m_freeRemoveBtn;              // "Item2/FreeRemoveBtn"
  engine::Ref<widgets::UILabel> m_removeTime;                  // "Item2/FreeRemoveBtn/Time_Label"
  engine::Ref<widgets::UILabel> m_Des_Label2;                  // "Item2/Des_Label2"

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // The node's building, or null with an error logged.
  static CBuilding* NodeBuilding(const char* step);
};
