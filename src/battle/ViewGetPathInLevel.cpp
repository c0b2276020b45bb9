/*
 * Turns an item's drop_level text into two lists of stage links. Init stores the item and calls
 * Refresh, which resets both tabs, splits the text at the comma and gives each part to
 * UpdateDropLink. That either hides the tab's button or clears its grid and has SpawnMapLink clone
 * one link per stage id. The toggles' change handlers, wired in Awake, decide which list is
 * visible.
 */
#include "battle/ViewGetPathInLevel.h"

#include <string>

#include "battle/ViewGetPathInLevelItem.h"
#include "core/GlobalData.h"
#include "data/InvariantNumber.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"

namespace {
void SetShown(const engine::Ref<widgets::UIToggle>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void DestroyLinks(widgets::UIGrid& grid) {
  engine::Transform& parent = grid.transform();
  // Detaching is also what ends the loop: the removal is deferred, so childCount falls only
  // because the child loses its parent.
  while (parent.childCount() > 0) {
    engine::Ref<engine::Transform> child = parent.GetChild(0);
    child->SetParent(nullptr);  // out of the layout before its deferred removal
    engine::Object::Destroy(&child->gameObject());
  }
}

// The player's furthest stage of a chapter kind (0 normal, 1 elite), 0 when the login gave none.
int ReachedStage(int type) {
  const auto& role = GlobalData::RoleData();
  // With 0 returned, links with a positive stage id come out inactive. The type is checked for a
  // negative value before it is cast to an unsigned index.
  if (!role || type < 0 || static_cast<std::size_t>(type) >= role->PveLevelMax.size()) return 0;
  return role->PveLevelMax[static_cast<std::size_t>(type)];
}
}  // namespace

void ViewGetPathInLevel::Awake() {
  _tabNormal = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Normal/Grid");
  _tabBoss = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Boss/Grid");
  _btnNormal = TsTools::FindChildCom<widgets::UIToggle>(&transform(), "Tabs/Btn_Normal");
  _btnBoss = TsTools::FindChildCom<widgets::UIToggle>(&transform(), "Tabs/Btn_Boss");
  _labTips = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Tips");
  _objViewGetPath = TsTools::FindChildCom<ViewGetPathInLevelItem>(&transform(), "ViewGetPathInLevelItem");
  // The template stays hidden; SpawnMapLink activates each copy itself.
  if (_objViewGetPath) _objViewGetPath->gameObject().SetActive(false);
  // Remembered because UpdateDropLink can move this button into the normal one's place, and
  // ResetTabs must put it back.
  if (_btnBoss) m_bossButtonPlace = _btnBoss->transform().localPosition();
  if (_btnNormal)
    _btnNormal->onChange.Add([this] { OnTabChange(*_btnNormal, _btnBoss.Get(), _tabNormal.Get()); })
        .Release();
  if (_btnBoss)
    _btnBoss->onChange.Add([this] { OnTabChange(*_btnBoss, _btnNormal.Get(), _tabBoss.Get()); }).Release();
}

// Each button's page follows its value. Only a button that is now on turns the other off, so the
// two handlers do not keep switching each other.
void ViewGetPathInLevel::OnTabChange(widgets::UIToggle& changed, widgets::UIToggle* other,
                                     widgets::UIGrid* page) {
  if (page) page->gameObject().SetActive(changed.value());
  if (changed.value() && other && other->value()) other->Set(false);
}

void ViewGetPathInLevel::Init(const std::shared_ptr<ItemClientData>& row) {
  GoodData = row;
  Refresh();
}

// Runs before each fill, since the previous item may have hidden a button, moved the elite one or
// left links in a grid.
void ViewGetPathInLevel::ResetTabs() {
  SetShown(_btnNormal, true);
  SetShown(_btnBoss, true);
  if (_btnBoss) _btnBoss->transform().SetLocalPosition(m_bossButtonPlace);
  if (_btnNormal) _btnNormal->Set(true);
  if (_tabNormal) DestroyLinks(*_tabNormal);
  if (_tabBoss) DestroyLinks(*_tabBoss);
}

void ViewGetPathInLevel::Refresh() {
  if (!GoodData) return;
  ResetTabs();
  // An item without any drop text hides both buttons and shows the message instead; the lists are
  // already empty by now.
  if (GoodData->drop_level.empty()) {
    engine::Debug::LogError("无副本掉落的道具" + std::to_string(GoodData->id));
    SetShown(_btnNormal, false);
    SetShown(_btnBoss, false);
    if (_labTips) _labTips->SetText(LanguageString::GetLang("YXui_016"));
    return;
  }
  // Clears the message an earlier item may have left.
  if (_labTips) _labTips->SetText({});
  // The index of a part is its tab type: "101|102,201" gives type 0 the stages 101 and 102, and
  // type 1 the stage 201.
  const auto parts = SplitListText(GoodData->drop_level, ',');
  // With fewer than two parts no links are made, and the tabs stay as ResetTabs left them.
  if (parts.size() < 2) return;
  for (std::size_t i = 0; i < parts.size(); ++i) UpdateDropLink(static_cast<int>(i), parts[i]);
}

// An empty part hides its own button and turns the other tab on. For "-1,201" the elite button
// moves into the normal one's place. For "-1,-1" type 0 switches to the elite tab first, then type
// 1 switches back to the normal one, so the parts must be handled in order.
void ViewGetPathInLevel::UpdateDropLink(int type, std::string_view links) {
  if (links.empty() || links == "-1") {
    if (type == 1) {
      SetShown(_btnBoss, false);
      SetShown(_btnNormal, true);
      // The list shown is the one whose button shows (both parts empty: the normal one).
      if (_btnNormal) _btnNormal->Set(true);
    } else if (type == 0) {
      SetShown(_btnNormal, false);
      SetShown(_btnBoss, true);
      if (_btnBoss) {
        if (_btnNormal) _btnBoss->transform().SetLocalPosition(_btnNormal->transform().localPosition());
        _btnBoss->Set(true);
      }
    }
    return;
  }
  const int reached = ReachedStage(type);
  widgets::UIGrid* grid = type == 1 ? _tabBoss.Get() : type == 0 ? _tabNormal.Get() : nullptr;
  // A third or later part has no grid and is ignored.
  if (!grid) return;
  DestroyLinks(*grid);
  for (const std::string_view piece : SplitListText(links, '|')) {
    if (piece.empty()) continue;
    int id = 0;
    // Pieces that are not numbers, and -1, are skipped without stopping the rest of the list.
    if (!ListPieceIntOrSkip(piece, "drop_level", id) || id == -1) continue;
    // Stages up to and including the furthest one are active: with 105 reached, 104 and 105 are,
    // 106 is not.
    SpawnMapLink(id, id <= reached, *grid);
  }
}

void ViewGetPathInLevel::SpawnMapLink(int levelId, bool active, widgets::UIGrid& grid) {
  if (!_objViewGetPath) return;
  auto copy = GlobalData::CloneItem(&grid.transform(), &_objViewGetPath->transform());
  if (!copy) return;
  // The copy comes from the hidden template, so it must be switched on before the grid is laid out
  // again.
  copy->gameObject().SetActive(true);
  if (auto link = copy->gameObject().GetComponent<ViewGetPathInLevelItem>()) link->Init(levelId, active);
  grid.Reposition();
}
