/*
 * Lists choices as toggles and reports the picked one when the player confirms. ShowView hands the
 * callback and the choices to Init, which only stores them; Start builds the entries from them
 * once, so a later Init does not change the entries already made. A toggle switched on reaches the
 * dialog through Selected and OnSelect, which record the id and text that SureOnClick passes on.
 */
#include "hero/ViewEquipmentFilter.h"

#include <utility>

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "hero/EquipWindows.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "ui/TsTools.h"

namespace {
constexpr UIMANAGE_MUTEX kWindow = UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentFilter;
}  // namespace

void ViewFilterItem::Awake() {
  _togItem = gameObject().GetComponent<widgets::UIToggle>();
  _labKey = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Key");
  if (_togItem) _togItem->onChange.Add(this, &ViewFilterItem::ToggleChanged);
}

void ViewFilterItem::Start() {
  if (_labKey) _labKey->SetText(FilterId < 1 ? LanguageString::GetLang("ui_armorfactory_54") : Key);
  if (FilterId < 1 && _togItem) {
    // A toggle that has not started yet takes this as its starting state and reports it when it
    // starts: that report is no choice of the player's.
    m_quietStart = !_togItem->started();
    _togItem->Set(true, false);
  }
}

void ViewFilterItem::ToggleChanged() {
  // A copy of an entry carries its template's handlers: only this entry's own toggle counts.
  if (widgets::UIToggle::current() != _togItem) return;
  // Reading the flag also clears it, so a single report is swallowed and a later choice of this
  // entry by the player gets through.
  if (std::exchange(m_quietStart, false)) return;
  // The change is raised for switching off too; only the entry now on may report, or the one just
  // left could overwrite the new choice.
  if (_togItem && _togItem->value()) Selected();
}

void ViewFilterItem::Selected() {
  if (OnSelect) OnSelect(FilterId, Key);
}

void ViewFilterItem_Suit::Selected() {
  ViewFilterItem::Selected();
  if (auto icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Icon")) icon->SetSpriteName(Icon);
}

engine::Ref<ViewEquipmentFilter> ViewEquipmentFilter::ShowView(FilterHandler onFilter,
                                                               std::vector<FilterData> lstFilter) {
  auto dialog = equipwindows::Show<ViewEquipmentFilter>(kWindow, equipwindows::kRemove);
  if (dialog) dialog->Init(std::move(onFilter), std::move(lstFilter));
  return dialog;
}

void ViewEquipmentFilter::CloseView() {
  equipwindows::Hide(kWindow, equipwindows::kKeep);
}

void ViewEquipmentFilter::Init(FilterHandler onSelect, std::vector<FilterData> lstFilter) {
  _onSelect = std::move(onSelect);
  _lstFilterData = std::move(lstFilter);
}

void ViewEquipmentFilter::Awake() {
  _grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "ScrollView/Grid");
  _equipFilter = TsTools::FindChildCom<ViewFilterItem>(&transform(), "ScrollView/Grid/ViewFilterItem");
  _btnSure = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Sure");
  if (_btnSure) _btnSure->onClick.Add(this, &ViewEquipmentFilter::SureOnClick);
}

void ViewEquipmentFilter::Start() {
  PopupPanel::Start();
  if (!_grid || !_equipFilter) return;
  const engine::Ref<ViewEquipmentFilter> self(this);
  // Picking only records the choice, so the player can change it freely before confirming.
  auto remember = [self](int id, const std::string& name) {
    if (!self) return;
    self->_selectId = id;
    self->_selectName = name;
  };
  // The template itself serves as the entry for no condition. Picking it records -1, while
  // confirming without a pick sends 0; receivers have to treat both as no condition.
  _equipFilter->FilterId = -1;
  _equipFilter->OnSelect = remember;
  for (const FilterData& choice : _lstFilterData) {
    auto copy = GlobalData::CloneItem(&_grid->transform(), &_equipFilter->transform());
    auto entry = copy ? copy->gameObject().GetComponent<ViewFilterItem>() : engine::Ref<ViewFilterItem>();
    if (!entry) continue;
    // The entry's Start reads FilterId and Key, so both must be set before it runs.
    entry->FilterId = choice.Key;
    entry->Key = choice.Name;
    entry->OnSelect = remember;
  }
  _grid->Reposition();
}

void ViewEquipmentFilter::SureOnClick() {
  if (_onSelect) {
    const FilterHandler callback = _onSelect;  // the callback may open another dialog
    callback(_selectId, _selectName);
  }
  Close();
}
