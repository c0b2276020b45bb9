// The condition dialog of the equipment catalogues and the collection ark (167): a list of
// choices, one of which is confirmed, and the entries it lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UIToggle;
}  // namespace widgets

// One choice: its id and the text shown for it.
struct FilterData {
  int Key = 0;
  std::string Name;
};

using FilterHandler = std::function<void(int id, const std::string& name)>;

// One entry of a choice list: a toggle and its label "Lab_Key".
class ViewFilterItem : public engine::Behaviour {
 public:
  ViewFilterItem() = default;
  ViewFilterItem(const ViewFilterItem& other) : engine::Behaviour(other) {}  // set up afresh by its list

  int FilterId = -1;  // below 1: the entry for no condition
  std::string Key;    // the text shown
  FilterHandler OnSelect;

  engine::Ref<widgets::UIToggle> _togItem;
  engine::Ref<widgets::UILabel> _labKey;

 protected:
  void Awake() override;
  // The label; the entry for no condition starts switched on, without raising its change.
  void Start() override;
  // The toggle turned on: OnSelect with the entry's id and text.
  virtual void Selected();

 private:
  void ToggleChanged();

  bool m_quietStart = false;  // the toggle's own start report is still to come
};

// A suit's entry: also shows the suit's sprite in its child "Icon" once chosen.
class ViewFilterItem_Suit : public ViewFilterItem {
 public:
  ViewFilterItem_Suit() = default;
  ViewFilterItem_Suit(const ViewFilterItem_Suit& other) : ViewFilterItem(other) {}

  std::string Icon;  // a sprite name

 protected:
  void Selected() override;
};

class ViewEquipmentFilter : public PopupPanel {
 public:
  ViewEquipmentFilter() = default;
  ViewEquipmentFilter(const ViewEquipmentFilter& other) : PopupPanel(other) {}

  // Opens the dialog (destroyed when closed) with the callback raised once at the confirmation.
  static engine::Ref<ViewEquipmentFilter> ShowView(FilterHandler onFilter, std::vector<FilterData> lstFilter);
  static void CloseView();  // hides the dialog, kept
  void Init(FilterHandler onSelect, std::vector<FilterData> lstFilter);
  // The last choice to the callback (0 and no name without one), then the dialog closes.
  void SureOnClick();

  engine::Ref<widgets::UIGrid> _grid;        // "ScrollView/Grid"
  engine::Ref<ViewFilterItem> _equipFilter;  // its first child: the entry for no condition
  engine::Ref<widgets::UIButton> _btnSure;   // "Btn_Sure"
  FilterHandler _onSelect;
  std::vector<FilterData> _lstFilterData;
  int _selectId = 0;
  std::string _selectName;

 protected:
  void Awake() override;
  void Start() override;  // the entries of the choices, after the template entry
};

// A card component of the catalogues that does nothing.
class ViewEquipPreviewItem : public engine::Behaviour {
 public:
  void Init(const std::shared_ptr<class EquipmentData>&) {}
};
