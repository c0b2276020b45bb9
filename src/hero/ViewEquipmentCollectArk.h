// The collection ark (169): three tabs over the foundry's goods: the owned pieces in rows of
// slots up to the equipment space, with a type filter and the lock row; a diamond tab not open
// yet; the materials with their counts. It only shows the stores and opens other windows.
#pragma once

#include <vector>

#include "hero/EquipCells.h"
#include "hero/ViewEquipmentFilter.h"
#include "ui/PopupPanel.h"

class EquipMentCell;
class EquipmentArkItem;
class MaterialCell;
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace widgets

class ViewEquipmentCollectArk : public PopupPanel {
 public:
  enum class TypeEnum : int { Equipment = 0, Diamond = 1, Material = 2 };

  struct MailTypeBtnClass {
    engine::Ref<widgets::UIButton> m_TypeBtn;
    engine::Ref<engine::Transform> m_tips;    // "Tips"
    engine::Ref<engine::Transform> m_select;  // "Select": the selected mark
  };

  ViewEquipmentCollectArk() = default;
  ViewEquipmentCollectArk(const ViewEquipmentCollectArk& other) : PopupPanel(other) {}

  static engine::Ref<ViewEquipmentCollectArk> ShowViewEquipmentCollectArk();  // kept for reuse
  static void CloseViewFoundryEquipment();

  void Init() {}
  void Refresh() {}
  // The selected tab's mark and page shown, all others hidden.
  void ShowSelect();
  // The diamond tab refuses with "LS_003" and keeps the selection.
  void CategoryOnClick(int index);
  void InfoOnClick();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> m_infoBtn;  // "Top/InfoBtn"
  std::vector<MailTypeBtnClass> mailTypeBtnList;
  std::vector<engine::Ref<engine::Transform>> m_typePanelList;  // "PanelParent" children
  TypeEnum m_selectType = TypeEnum::Equipment;

 protected:
  void Awake() override;
  void OnEnable() override { ShowSelect(); }
};

// The equipment page: rows of four slots up to the equipment space, then the lock row.
class CollectArkEquipment : public engine::Behaviour {
 public:
  CollectArkEquipment() = default;
  CollectArkEquipment(const CollectArkEquipment& other) : engine::Behaviour(other) {}

  // The pieces of the filter's type (all below 1) that have a row, by item id.
  void Init();
  // The slot rows and the lock row, built afresh.
  void OnRefresh();
  void EquipSpaceChange() { OnRefresh(); }
  void FilterOnClick();
  void FilterCallBack(int type, const std::string& name);
  // The use-or-buy dialog of the ark's extension item.
  void LockOnClick();

  static constexpr int kLockItem = 250010;

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> m_filterBtn;         // "FiltrationBtn"
  engine::Ref<widgets::UILabel> m_filterSelectLabel;  // "FiltrationBtn/SelectLabel"
  engine::Ref<engine::Transform> m_cellCloneTr;       // "Cell": one row of slots
  engine::Ref<engine::Transform> m_lockCloneTr;       // "Lock"
  engine::Ref<engine::Transform> m_gridTr;            // "ScrillView/Grid"
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<widgets::UIProgressBar> m_scrollBar;  // "ScrollBar"
  int filterType = -1;
  std::vector<EquipMentCell*> m_equipmentCellList;
  std::vector<FilterData> filterDataList;
  std::vector<engine::Ref<engine::Transform>> m_cacheTrList;
  int colCount = 4;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // One slot of a row copy; the row's handle guards the pointers into its tree.
  struct Slot {
    engine::GameObject* object;
    EquipmentArkItem* item;
    bool templateShown;  // the slot's state in the template, which a slot within the space keeps
  };
  struct SlotRow {
    engine::Ref<engine::Transform> row;
    std::vector<Slot> slots;
  };
  SlotRow MakeRow();
  void DestroyCopies();
  // Whether m_cacheTrList still holds exactly the live rows and the lock row of the last build.
  bool CopiesAlive() const;

  std::vector<SlotRow> m_rows;                     // the row copies, in grid order
  engine::Ref<engine::Transform> m_lockTr;         // the lock row's copy
  std::vector<std::pair<int, int>> m_sortScratch;  // item id, position in the store's list
};

// The material page (and the diamond page, which the window never shows).
class CollectArkMaterial : public engine::Behaviour {
 public:
  CollectArkMaterial() = default;
  CollectArkMaterial(const CollectArkMaterial& other) : engine::Behaviour(other) {}

  // One filled cell per held material, in the store's order.
  virtual void Refresh();
  void AcquireMaterialOnClick();

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_gridTr;  // "ScrollView/Grid"
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<engine::Transform> m_CloneTr;  // "MaterialItem"
  engine::Ref<widgets::UIProgressBar> m_scrollBar;
  engine::Ref<widgets::UIButton> m_AcquireMaterialBtn;
  std::vector<engine::Ref<engine::Transform>> m_cacheTrList;
  std::vector<MaterialCell*> m_materialCellList;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The acquire button's own diagnostic steps.
  virtual void OnAcquire();
};

// The diamond page: a copy of the cell per material, left unfilled; its acquire button only logs.
class CollectArkDiamond : public CollectArkMaterial {
 public:
  CollectArkDiamond() = default;
  CollectArkDiamond(const CollectArkDiamond& other) : CollectArkMaterial(other) {}
  void Refresh() override;

 protected:
  void OnAcquire() override;
};

// An equipment slot of the ark.
class EquipmentArkItem : public EquipmentBase {
 public:
  EquipmentArkItem() = default;
  EquipmentArkItem(const EquipmentArkItem& other) : EquipmentBase(other) {}

  void Init(EquipMentCell* cell);
  // Icon, quality frame and gem area shown exactly when the slot holds a piece; gems cleared.
  void Refresh() override;
  void BtnOnClick();

  engine::Ref<widgets::UIButton> m_btn;
  engine::Ref<engine::Transform> m_diamondParent;                 // "DiamondParent"
  std::vector<engine::Ref<widgets::UISprite>> m_diamondIconList;  // each child's "Icon"
  EquipMentCell* m_equipmentCell = nullptr;

 protected:
  void Awake() override { FindWidgets(); }

 private:
  // Once: a page fills its copies while it is being shown, before the copies have woken.
  void FindWidgets();
  bool m_found = false;
  // What the last refresh drew: its row and whether the slot held a piece.
  bool m_drawn = false;
  const EquipmentData* m_drawnRow = nullptr;
  bool m_drawnHeld = false;
};

// A material cell of the ark: icon, quality, count and name.
class MaterialtArkItem : public EquipMaterialBase {
 public:
  MaterialtArkItem() = default;
  MaterialtArkItem(const MaterialtArkItem& other) : EquipMaterialBase(other) {}

  void Init(MaterialCell* cell);
  void Refresh() override;
  void BtnOnClick();

  engine::Ref<widgets::UIButton> m_btn;
  engine::Ref<widgets::UILabel> m_countLabel;  // "CountLabel"
  engine::Ref<widgets::UILabel> m_nameLabel;   // "NameLabel"
  MaterialCell* m_materialCell = nullptr;

 protected:
  void Awake() override { FindWidgets(); }

 private:
  void FindWidgets();  // once, as the equipment slot's
  bool m_found = false;
};

// A cabinet button that is not open yet: every tap answers "LS_003" in red.
class CollectCabinet : public engine::Behaviour {
 public:
  CollectCabinet() = default;
  CollectCabinet(const CollectCabinet& other) : engine::Behaviour(other) {}

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> m_btn;

 protected:
  void Awake() override;

 private:
  void OnClick();
};
