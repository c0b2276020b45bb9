/*
 * Filters and sorts static equipment rows and shows them as cards, in one window by type and in
 * another by suit. Toggles and the condition dialog only change the chosen tab, suit or effect and
 * then call RefreshData, which rebuilds the list and passes it to ShowCards. Cards appear once a
 * type or suit is chosen, with gold filled in as the quality if none was picked; until then a
 * prompt asks for the choice. The base class holds the chosen quality, the current rows and the
 * card table for both windows.
 */
#include "hero/ViewEquipmentPreview.h"

#include <algorithm>

#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/EquipmentTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "hero/EquipBufferData.h"
#include "hero/EquipWindows.h"
#include "hero/EquipmentLines.h"
#include "hero/ViewEquipBase.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIToggle.h"
#include "player/CUserGeneralManage.h"
#include "player/ViewRpgItem.h"
#include "ui/TsTools.h"
#include "ui/ViewMessagePanel.h"

namespace {

constexpr int kTypeTab = 50;     // a type toggle's tab is the equipment type + 50
constexpr int kQualityTab = 60;  // a quality toggle's tab is the quality + 60
constexpr int kGold = static_cast<int>(EmTabType::GEquip_Q_Gold);

}  // namespace

// ---- both catalogues ------------------------------------------------------------------------

void EquipmentPreviewBase::FindCommon(const std::string& scroll) {
  const engine::Transform* root = &transform();
  _objEquipItem = root->Find("ViewEquipBase_DuanzaoPreview");
  // The template stays hidden as the source of the copies; ShowCards switches each copy on after
  // its Init.
  if (_objEquipItem) _objEquipItem->gameObject().SetActive(false);
  _tabEquips = TsTools::FindChildCom<widgets::UITable>(root, scroll + "/Table");
  _scrollView = TsTools::FindChildCom<widgets::UIScrollView>(root, scroll);
  _barScrollView = TsTools::FindChildCom<widgets::UIProgressBar>(root, "ScrollViewBar");
  _labNoTypeTips = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_NoTypeTips");
}

void EquipmentPreviewBase::BindToggles(const std::string& parent,
                                       std::function<void(EquipmentPreviewBase&, widgets::UIToggle&)> on) {
  auto node = transform().Find(parent);
  if (!node) return;
  // The handlers outlive this call, so they hold a checked reference and do nothing once the
  // window or the toggle is gone.
  const engine::Ref<EquipmentPreviewBase> self(this);
  for (int i = 0; i < node->childCount(); ++i) {
    auto toggle = node->GetChild(i)->gameObject().GetComponent<widgets::UIToggle>();
    if (!toggle) continue;
    toggle->onChange
        .Add([self, toggle, on] {
          // Moving from one toggle to another changes both; acting only on the one now on avoids a
          // rebuild for the one left.
          if (self && toggle && toggle->value()) on(*self, *toggle);
        })
        .Release();
  }
}

void EquipmentPreviewBase::ChooseGoldWhenNone() {
  // A quality the player has already picked is kept when the type or suit changes.
  if (_curQuality != 0) return;
  if (auto node = transform().Find("quality")) {
    for (int i = 0; i < node->childCount(); ++i) {
      auto toggle = node->GetChild(i)->gameObject().GetComponent<widgets::UIToggle>();
      // Setting the toggle may raise its change and so run QualityOn at once. Callers therefore
      // store the new type or suit first, so that a refresh from here already sees it.
      if (toggle && toggle->TabType == kGold) toggle->Set(true);
    }
  }
  // Set directly as well, so the callers' RefreshData has a quality even when no gold toggle was
  // found.
  _curQuality = kGold;
}

void EquipmentPreviewBase::QualityOn(widgets::UIToggle& toggle) {
  _curQuality = toggle.TabType;
  RefreshData();
}

void EquipmentPreviewBase::SetPrompt(const std::string& key) {
  if (_labNoTypeTips) _labNoTypeTips->SetText(key.empty() ? std::string() : LanguageString::GetLang(key));
}

void EquipmentPreviewBase::ShowCards(const std::vector<std::shared_ptr<EquipmentData>>& rows,
                                     int filterBuffId) {
  if (!_tabEquips) return;
  engine::Transform& table = _tabEquips->transform();
  // Runs from the last child to the first, so the remaining indexes stay valid even if a destroyed
  // card leaves the table at once.
  for (int i = table.childCount() - 1; i >= 0; --i)
    engine::Object::Destroy(engine::Ref<engine::Object>(&table.GetChild(i)->gameObject()));
  if (_barScrollView) _barScrollView->SetValue(0.0f);
  // Without a template the table is still emptied and laid out, just with no cards.
  if (_objEquipItem) {
    for (const auto& row : rows) {
      auto copy = GlobalData::CloneItem(&table, _objEquipItem.Get());
      if (!copy) continue;
      if (auto card = copy->gameObject().GetComponent<ViewEquipBase_DuanzaoPreview>())
        card->Init(row, _tabEquips, filterBuffId);
      copy->gameObject().SetActive(true);
    }
  }
  _tabEquips->Reposition();
  // Reset again because the new cards have changed the layout since the first reset.
  if (_barScrollView) _barScrollView->SetValue(0.0f);
}

// ---- by part --------------------------------------------------------------------------------

engine::Ref<ViewEquipmentPreviewAll> ViewEquipmentPreviewAll::ShowView() {
  return equipwindows::Show<ViewEquipmentPreviewAll>(UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentPreviewAll,
                                                     equipwindows::kRemove);
}

void ViewEquipmentPreviewAll::CloseView() {
  equipwindows::Hide(UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentPreviewAll, equipwindows::kKeep);
}

void ViewEquipmentPreviewAll::Awake() {
  FindCommon("ScrollView");
  const engine::Transform* root = &transform();
  _tsType = root->Find("type");
  _tsQuality = root->Find("quality");
  _togSortLev = TsTools::FindChildCom<widgets::UIToggle>(root, "tog_sort_lev");
  _btnCondition = TsTools::FindChildCom<widgets::UIButton>(root, "btn_condition");
  _labCondition = TsTools::FindChildCom<widgets::UILabel>(root, "btn_condition/Label");
  if (_btnCondition) _btnCondition->onClick.Add(this, &ViewEquipmentPreviewAll::ConditionOnClick);
  if (_togSortLev) _togSortLev->onChange.Add(this, &ViewEquipmentPreviewAll::SortChanged);
  BindToggles("quality", [](EquipmentPreviewBase& self, widgets::UIToggle& on) { self.QualityOn(on); });
  // The cast holds because BindToggles passes back the very object it was called on, which here is
  // this window.
  BindToggles("type", [](EquipmentPreviewBase& self, widgets::UIToggle& on) {
    static_cast<ViewEquipmentPreviewAll&>(self).TypeOn(on);
  });
  // The full list is loaded once and never filtered in place; RefreshData picks from it into
  // _curEquipData each time.
  _allEquipData = EquipmentLines::All();
  _curEquipData.clear();
  SetPrompt("ui_armorfactory_38");
  _lstFilterData.clear();
  const std::string choices = Global::getConstantConfigParam("equip_buff_filter");
  // With no configured effects the condition dialog offers only its entry for no condition.
  if (choices.empty()) return;
  // The parameter lists effect ids separated by '|': "3|7" would give two choices with the keys 3
  // and 7.
  for (const std::string_view part : SplitListText(choices, '|')) {
    FilterData choice;
    choice.Key = ListPieceInt(part, "equip_buff_filter");
    const auto effect =
        TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, choice.Key);
    // An id without an effect row keeps its raw text as the name, so the choice still has
    // something to show.
    choice.Name = effect ? LanguageString::GetLang(effect->name) : std::string(part);
    _lstFilterData.push_back(std::move(choice));
  }
}

void ViewEquipmentPreviewAll::TypeOn(widgets::UIToggle& toggle) {
  // Stored before gold is chosen, since that step can already trigger a refresh that needs the
  // type.
  _curType = toggle.TabType;
  ChooseGoldWhenNone();
  RefreshData();
}

void ViewEquipmentPreviewAll::SortChanged() {
  _isSortLev = _togSortLev && _togSortLev->value();
  RefreshData();
}

void ViewEquipmentPreviewAll::ConditionOnClick() {
  // A condition only narrows the list of a type, so without a type the player gets the prompt as a
  // message and no dialog.
  if (_curType == 0) {
    if (auto panel = ViewMessagePanel::Instance())
      panel->ShowMessage(LanguageString::GetLang("ui_armorfactory_38"));
    return;
  }
  const engine::Ref<ViewEquipmentPreviewAll> self(this);
  ViewEquipmentFilter::ShowView(
      [self](int id, const std::string& name) {
        if (self) self->ConditionChosen(id, name);
      },
      _lstFilterData);
}

void ViewEquipmentPreviewAll::ConditionChosen(int id, const std::string& name) {
  // Ids below 1 cover both the entry for no condition (-1) and a confirmation without a pick (0);
  // either one restores the default caption.
  if (_labCondition) _labCondition->SetText(id < 1 ? LanguageString::GetLang("ui_armorfactory_63") : name);
  _filterBuffId = id;
  RefreshData();
}

void ViewEquipmentPreviewAll::RefreshData() {
  // Sorting or choosing a quality before any type ends here, with the prompt shown and the cards
  // untouched.
  if (_curType == 0) {
    SetPrompt("ui_armorfactory_38");
    return;
  }
  if (_curQuality == 0) return;
  SetPrompt("");
  _curEquipData.clear();
  for (const auto& row : _allEquipData) {
    // The tabs carry offsets, so the row's values are shifted before comparing: type 2 in quality
    // 5 matches _curType 52 and _curQuality 65.
    if (row->type + kTypeTab != _curType || row->quality + kQualityTab != _curQuality) continue;
    if (_filterBuffId > 0 && !row->DicBufferEffects().ContainsKey(_filterBuffId)) continue;
    _curEquipData.push_back(row);
  }
  // Rows of equal lord level keep their table order.
  if (_isSortLev) {
    const auto& general = CUserGeneralManage::UserGeneral();
    // Without the general's data the level counts as 0, so rows needing a level above 0 sort as
    // not yet reached.
    const int lord = general ? general->level() : 0;
    // Pieces the lord can already use come first, highest level first; the others follow, nearest
    // level first. At lord level 20, rows of 10, 30, 15 and 25 become 15, 10, 25, 30.
    std::stable_sort(_curEquipData.begin(), _curEquipData.end(), [lord](const auto& a, const auto& b) {
      const bool aReached = a->lord_level <= lord;
      const bool bReached = b->lord_level <= lord;
      if (aReached != bReached) return aReached;
      return aReached ? a->lord_level > b->lord_level : a->lord_level < b->lord_level;
    });
  } else {
    std::stable_sort(_curEquipData.begin(), _curEquipData.end(),
                     [](const auto& a, const auto& b) { return a->lord_level > b->lord_level; });
  }
  ShowCards(_curEquipData, _filterBuffId);
}

// ---- by suit --------------------------------------------------------------------------------

engine::Ref<ViewEquipmentPreviewSuit> ViewEquipmentPreviewSuit::ShowView() {
  return equipwindows::Show<ViewEquipmentPreviewSuit>(UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentPreviewSuit,
                                                      equipwindows::kRemove);
}

void ViewEquipmentPreviewSuit::CloseView() {
  equipwindows::Hide(UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentPreviewSuit, equipwindows::kKeep);
}

void ViewEquipmentPreviewSuit::Awake() {
  FindCommon("Scroll View");
  _equipFilter = transform().Find("ViewFilterItem");
  if (_equipFilter) _equipFilter->gameObject().SetActive(false);
  _gridSuit = transform().Find("Tab_Suit/Grid");
  BindToggles("quality", [](EquipmentPreviewBase& self, widgets::UIToggle& on) { self.QualityOn(on); });
  // Despite its name this list holds the suit rows; Start makes one entry from each.
  _lstBuffFilter = TableTool<EquipSuitData>::GetTableData(TableType::EquipSuitData);
  _dicGroupCache.clear();
  SetPrompt("ui_armorfactory_56");
}

void ViewEquipmentPreviewSuit::Start() {
  PopupPanel::Start();
  if (!_equipFilter || !_gridSuit) return;
  const engine::Ref<ViewEquipmentPreviewSuit> self(this);
  for (const auto& suit : _lstBuffFilter) {
    if (!suit) continue;
    auto copy = GlobalData::CloneItem(_gridSuit.Get(), _equipFilter.Get());
    if (!copy) continue;
    copy->gameObject().SetActive(true);
    if (auto entry = copy->gameObject().GetComponent<ViewFilterItem_Suit>()) {
      // The id, text and icon must be in place before the entry's Start runs: with the default id
      // of -1 it would show the text for no condition and switch itself on.
      entry->FilterId = suit->id;
      entry->Key = LanguageString::GetLang(suit->name);
      // The suit's name field serves twice, as the key of the localised text and as the sprite
      // name.
      entry->Icon = suit->name;
      entry->OnSelect = [self](int id, const std::string& name) {
        if (self) self->SuitChosen(id, name);
      };
    }
  }
}

void ViewEquipmentPreviewSuit::SuitChosen(int id, const std::string& name) {
  // Stored before gold is chosen, since that step can already trigger a refresh that needs the
  // suit.
  _filterGroupId = id;
  _selectName = name;
  ChooseGoldWhenNone();
  RefreshData();
}

const std::vector<std::shared_ptr<EquipmentData>>& ViewEquipmentPreviewSuit::GetGroupEquipment(
    int groupId, int qualityId) {
  // Suit 3 in quality 5 gets the key 35. Keys stay distinct only while the quality is a single
  // digit.
  const int key = qualityId + 10 * groupId;
  if (const auto found = _dicGroupCache.find(key); found != _dicGroupCache.end()) return found->second;
  std::vector<std::shared_ptr<EquipmentData>> pieces;
  const auto suit = TableTool<EquipSuitData>::GetTableDataRow(TableType::EquipSuitData, groupId);
  if (suit && !suit->equip_id.empty()) {
    for (const std::string_view part : SplitListText(suit->equip_id, ',')) {
      int first = 0;
      // A piece of the list that is not a number is skipped and the rest of the suit still shows.
      if (!ListPieceIntOrSkip(part, "equip_id", first)) continue;
      // The suit lists its pieces at quality 1, and the other qualities must follow with
      // consecutive ids: a listed 101 in quality 5 looks up 105. Ids without a row are left out.
      if (auto row =
              TableTool<EquipmentData>::GetTableDataRow(TableType::EquipMentData, first + qualityId - 1))
        pieces.push_back(std::move(row));
    }
  }
  // An unknown or empty suit is cached as an empty list too. The returned reference survives later
  // additions, because std::map does not move its elements.
  return _dicGroupCache.emplace(key, std::move(pieces)).first->second;
}

void ViewEquipmentPreviewSuit::RefreshData() {
  if (_filterGroupId < 1) {
    SetPrompt("ui_armorfactory_56");
    return;
  }
  if (_curQuality == 0) return;
  SetPrompt("");
  // The tab becomes a plain quality again (65 gives 5). The assignment copies the cached list, so
  // the sort below leaves the cache in its table order.
  _curEquipData = GetGroupEquipment(_filterGroupId, _curQuality - kQualityTab);
  std::stable_sort(_curEquipData.begin(), _curEquipData.end(),
                   [](const auto& a, const auto& b) { return a->lord_level > b->lord_level; });
  // The suit catalogue has no effect condition, so no effect is highlighted.
  ShowCards(_curEquipData, -1);
}
