// The equipment catalogues: every foundry equipment of the table as forging preview cards, by
// part (166: six types, five qualities, a sort by the lord's level and a condition on one
// effect) and by suit (168: the suits and the five qualities). They read static data and the
// lord's level only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/ViewEquipmentFilter.h"
#include "ui/PopupPanel.h"

class EquipmentData;
class EquipSuitData;
namespace widgets {
class UIButton;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UITable;
class UIToggle;
}  // namespace widgets

// The parts common to both catalogues: the card template, the card table and the prompt.
class EquipmentPreviewBase : public PopupPanel {
 public:
  // Rebuilds the card table: a card per row, each highlighting the effect (-1: none).
  void ShowCards(const std::vector<std::shared_ptr<EquipmentData>>& rows, int filterBuffId);
  void SetPrompt(const std::string& key);  // the localised key, or empty for ""
  // A quality toggle turned on: that quality, then the list again.
  void QualityOn(widgets::UIToggle& toggle);

  engine::Ref<engine::Transform> _objEquipItem;  // "ViewEquipBase_DuanzaoPreview"
  engine::Ref<widgets::UITable> _tabEquips;
  engine::Ref<widgets::UIScrollView> _scrollView;
  engine::Ref<widgets::UIProgressBar> _barScrollView;  // "ScrollViewBar"
  engine::Ref<widgets::UILabel> _labNoTypeTips;        // "Lab_NoTypeTips"
  int _curQuality = 0;                                 // EmTabType, 0 while none is chosen
  std::vector<std::shared_ptr<EquipmentData>> _curEquipData;

 protected:
  EquipmentPreviewBase() = default;
  EquipmentPreviewBase(const EquipmentPreviewBase& other) : PopupPanel(other) {}

  // Finds the common widgets (the table below `scroll`) and hides the card template.
  void FindCommon(const std::string& scroll);
  // Calls on(toggle) whenever a toggle below `parent` turns on.
  void BindToggles(const std::string& parent,
                   std::function<void(EquipmentPreviewBase&, widgets::UIToggle&)> on);
  // Switches on the gold-quality toggle when no quality is chosen yet.
  void ChooseGoldWhenNone();
  virtual void RefreshData() = 0;
};

class ViewEquipmentPreviewAll : public EquipmentPreviewBase {
 public:
  ViewEquipmentPreviewAll() = default;
  ViewEquipmentPreviewAll(const ViewEquipmentPreviewAll& other) : EquipmentPreviewBase(other) {}

  // Opens window 166 afresh (destroyed when closed); CloseView hides it, kept.
  static engine::Ref<ViewEquipmentPreviewAll> ShowView();
  static void CloseView();
  void RefreshData() override;
  void ConditionOnClick();
  void ConditionChosen(int id, const std::string& name);
  // A type toggle turned on: that type (and gold when no quality is chosen), then the list.
  void TypeOn(widgets::UIToggle& toggle);

  engine::Ref<engine::Transform> _tsType, _tsQuality;  // "type", "quality"
  engine::Ref<widgets::UIToggle> _togSortLev;          // "tog_sort_lev"
  engine::Ref<widgets::UIButton> _btnCondition;        // "btn_condition"
  engine::Ref<widgets::UILabel> _labCondition;         // its child "Label"
  int _curType = 0;                                    // EmTabType, 0 while none is chosen
  std::vector<std::shared_ptr<EquipmentData>> _allEquipData;
  bool _isSortLev = false;
  int _filterBuffId = 0;
  std::vector<FilterData> _lstFilterData;

 protected:
  void Awake() override;

 private:
  void SortChanged();
};

class ViewEquipmentPreviewSuit : public EquipmentPreviewBase {
 public:
  ViewEquipmentPreviewSuit() = default;
  ViewEquipmentPreviewSuit(const ViewEquipmentPreviewSuit& other) : EquipmentPreviewBase(other) {}

  static engine::Ref<ViewEquipmentPreviewSuit> ShowView();
  static void CloseView();
  void RefreshData() override;
  // The suit's pieces in one quality (ids of its quality-1 pieces + quality - 1), cached.
  const std::vector<std::shared_ptr<EquipmentData>>& GetGroupEquipment(int groupId, int qualityId);
  void SuitChosen(int id, const std::string& name);

  engine::Ref<engine::Transform> _equipFilter;  // "ViewFilterItem": the suit entry template
  engine::Ref<engine::Transform> _gridSuit;     // "Tab_Suit/Grid"
  std::vector<std::shared_ptr<EquipSuitData>> _lstBuffFilter;
  int _filterGroupId = 0;
  std::string _selectName;
  std::map<int, std::vector<std::shared_ptr<EquipmentData>>> _dicGroupCache;  // quality + 10 x suit id

 protected:
  void Awake() override;
  void Start() override;
};
