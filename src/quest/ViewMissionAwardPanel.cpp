/*
 * Shows a mission's reward as copies of hidden templates: one grid for items, another for resource
 * amounts. Init, called directly or through a mission selection, stores the reward and quest rows
 * in AwardState, and Refresh draws from there. While the panel is disabled Init only stores, and
 * the next OnEnable draws. Refresh turns the copies of the last draw into spares, NextCopy hands
 * them out again, and DropSpareCopies destroys the rest, so each way out of Refresh has to pass
 * through DropSpareCopies.
 */
#include "quest/ViewMissionAwardPanel.h"

#include <array>
#include <charconv>
#include <string_view>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/ItemTables.h"
#include "data/QuestTables.h"
#include "data/TableTool.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/ItemTips.h"
#include "quest/ActivityWidgets.h"
#include "quest/ViewMissionManorItem.h"
#include "ui/TsTools.h"

namespace {

// Kept in the client's state, not in the panel, so the choice survives a disable. A null reward
// means that nothing is shown; a null quest only means no power amount.
struct AwardState {
  std::shared_ptr<RewardClientData> reward;
  std::shared_ptr<QuestClientData> quest;
};

// The resource sprites, in the order of the amounts: experience, power, wood, stone, iron, food,
// silver and gold.
const std::array<const char*, 8> resIconArr = {"jingyan",  "pow_icon", "mutou",    "shitou",
                                               "tiekuang", "liangshi", "chaopiao", "zuanshi"};

// Returns views into the given text, which must outlive them. Empty parts are kept so that
// positions still match the other list: "12||7" gives "12", "" and "7", while an empty text gives
// no parts.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  while (true) {
    const auto bar = text.find('|');
    parts.push_back(text.substr(0, bar));
    if (bar == std::string_view::npos) return parts;
    text.remove_prefix(bar + 1);
  }
}

// The whole text has to be one number that fits an int: "", "12a" and " 12" all fail. Use value
// only after true, since "12a" still writes 12 into it.
bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The scroll views settle after one physics step: their bars go back to the start then.
engine::Task ResetScrollBarsLater(ViewMissionAwardPanel* panel) {
  co_await engine::WaitForFixedUpdate{};
  panel->ResetScrollBars();
}

}  // namespace

std::shared_ptr<RewardClientData>& ViewMissionAwardPanel::m_rewardClientData() {
  return ClientState<AwardState>().reward;
}

std::shared_ptr<QuestClientData>& ViewMissionAwardPanel::m_questClientData() {
  return ClientState<AwardState>().quest;
}

void ViewMissionAwardPanel::Awake() {
  auto& w = m_widgets;
  w.type1 = activitywidgets::Child(&transform(), "Type1");
  w.type2 = activitywidgets::Child(&transform(), "Type2");
  w.itemGrid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Type1/ItemScrollView/Grid");
  w.resGrid1 = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Type1/ResScrollView/Grid");
  w.resGrid2 = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Type2/ResScrollView/Grid");
  w.item = transform().Find("Type1/ItemScrollView/Grid/Item");
  w.res1 = transform().Find("Type1/ResScrollView/Grid/Res");
  w.res2 = transform().Find("Type2/ResScrollView/Grid/Res");
  // The templates serve only as originals; a copy is switched on after it has been filled.
  for (const auto& tr : {w.item, w.res1, w.res2})
    if (tr) tr->gameObject().SetActive(false);
  for (const char* path : {"Type1/Type1ScrollBar1", "Type1/Type1ScrollBar2", "Type2/Type1ScrollBar3"})
    if (auto bar = TsTools::FindChildCom<widgets::UIProgressBar>(&transform(), path))
      w.scrollBars.push_back(bar);
}

void ViewMissionAwardPanel::OnEnable() {
  // From here on Init draws immediately. The Refresh below catches up on a reward stored while the
  // panel was disabled.
  isInit = true;
  Refresh();
  m_selectToken = ViewMissionManorItem::SelectChange().Add(this, &ViewMissionAwardPanel::SelectMissionChange);
}

void ViewMissionAwardPanel::OnDisable() {
  isInit = false;
  GlobalData::DestroyItemList(m_cacheTrList);
  // Runs parallel to m_cacheTrList by index, so its entries must go together with the copies.
  m_cacheKinds.clear();
  ViewMissionManorItem::SelectChange().Remove(m_selectToken);
  m_selectToken = {};
}

void ViewMissionAwardPanel::SelectMissionChange(int missionID) {
  // A mission id without a row leaves the reward on show as it is.
  if (auto row = TableTool<QuestClientData>::GetTableDataRow(TableType::QuestClientData, missionID))
    Init(row->reward, row);
}

void ViewMissionAwardPanel::Init(int rewardID, std::shared_ptr<QuestClientData> questClientData) {
  // A reward id without a row stores null, which makes the next Refresh hide both layouts and drop
  // the copies.
  m_rewardClientData() = TableTool<RewardClientData>::GetTableDataRow(TableType::RewardClientData, rewardID);
  m_questClientData() = std::move(questClientData);
  if (isInit) Refresh();
}

// 1 is the layout with items and resources, 2 the one with resources only, and -1 matches neither.
int ViewMissionAwardPanel::GetShowType() const {
  const auto& reward = m_rewardClientData();
  if (!reward) return -1;
  return reward->item.empty() ? 2 : 1;
}

void ViewMissionAwardPanel::ResetScrollBars() {
  for (const auto& bar : m_widgets.scrollBars)
    if (bar) bar->SetValue(0);
}

// Hands out the spares of this kind in their old order, passing over references that have become
// empty, and clones the template once they run out. With three spare items and two wanted, the
// first two are reused and the third is left for DropSpareCopies; with four wanted, the fourth is
// cloned. The grid must not be null, as it is dereferenced for a clone. A copy is recorded in both
// cache lists together.
engine::Ref<engine::Transform> ViewMissionAwardPanel::NextCopy(
    CopyKind kind, const engine::Ref<widgets::UIGrid>& grid, const engine::Ref<engine::Transform>& original) {
  const auto index = static_cast<std::size_t>(kind);
  auto& spares = m_spareCopies[index];
  engine::Ref<engine::Transform> copy;
  while (!copy && m_spareNext[index] < spares.size()) copy = std::move(spares[m_spareNext[index]++]);
  if (!copy) copy = GlobalData::CloneItem(&grid->transform(), original.Get());
  if (copy) {
    m_cacheTrList.push_back(copy);
    m_cacheKinds.push_back(kind);
  }
  return copy;
}

void ViewMissionAwardPanel::DropSpareCopies() {
  for (std::size_t kind = 0; kind < m_spareCopies.size(); ++kind) {
    auto& spares = m_spareCopies[kind];
    // Starts at the first spare not handed out; those before it are in use again and belong to
    // m_cacheTrList.
    for (std::size_t i = m_spareNext[kind]; i < spares.size(); ++i)
      if (spares[i]) engine::Object::Destroy(engine::Ref<engine::Object>(&spares[i]->gameObject()));
    spares.clear();
  }
  m_spareNext.fill(0);
}

void ViewMissionAwardPanel::Refresh() {
  // The last copies are filled again in their order, template by template, instead of destroyed
  // and made anew: the outgoing copies stay in their grid until the frame's end, so new ones
  // would be laid out after them. The ones left over come last in their grid and go.
  for (std::size_t i = 0; i < m_cacheTrList.size(); ++i)
    m_spareCopies[static_cast<std::size_t>(m_cacheKinds[i])].push_back(std::move(m_cacheTrList[i]));
  m_cacheTrList.clear();
  m_cacheKinds.clear();
  const int showType = GetShowType();
  auto& w = m_widgets;
  if (w.type1) w.type1->SetActive(showType == 1);
  if (w.type2) w.type2->SetActive(showType == 2);
  const auto reward = m_rewardClientData();
  if (!reward) {
    DropSpareCopies();
    return;
  }
  ResetScrollBars();
  const auto& grid = showType == 1 ? w.resGrid1 : w.resGrid2;
  const auto& res = showType == 1 ? w.res1 : w.res2;
  const CopyKind resKind = showType == 1 ? CopyKind::Res1 : CopyKind::Res2;
  if (showType == 1) ShowItems();
  const auto& quest = m_questClientData();
  // The order must match resIconArr, because one index picks both amount and sprite. Power comes
  // from the quest row, the other seven from the reward.
  const int amounts[8] = {reward->exp,  quest ? quest->power : 0, reward->wood, reward->stone, reward->iron,
                          reward->food, reward->silver,           reward->gold};
  for (std::size_t i = 0; i < 8; ++i) {
    // Skipping an amount does not shift the sprites: experience 100, power 0 and wood 50 give
    // "+100" with the first sprite and "+50" with the third.
    if (amounts[i] <= 0 || !grid || !res) continue;
    auto copy = NextCopy(resKind, grid, res);
    if (!copy) continue;
    activitywidgets::SetSprite(copy.Get(), "IconSprite", resIconArr[i]);
    activitywidgets::SetLabel(copy.Get(), "IconCountLabel", StringUtils::Format("+{0}", amounts[i]));
    copy->gameObject().SetActive(true);
  }
  // Only after the last NextCopy of this draw: any earlier, it would destroy spares that could
  // still be reused.
  DropSpareCopies();
  if (grid) grid->Reposition();
  StartCoroutine(ResetScrollBarsLater(this));
}

void ViewMissionAwardPanel::ShowItems() {
  const auto& reward = m_rewardClientData();
  auto& w = m_widgets;
  if (!reward || !w.itemGrid || !w.item) return;
  const auto items = Split(reward->item);
  const auto counts = Split(reward->num);
  // Pairs by position, as far as both lists go.
  for (std::size_t i = 0; i < items.size() && i < counts.size(); ++i) {
    int itemId = 0;
    // A part that is not a number is skipped with its count, as is an item without a row. Items
    // "101|x|103" with counts "2|5|1" show 101 as "x2" and 103 as "x1", if both have rows.
    if (!ParseInt(items[i], itemId)) continue;
    const auto row = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, itemId);
    if (!row) continue;
    auto copy = NextCopy(CopyKind::Item, w.itemGrid, w.item);
    if (!copy) continue;
    activitywidgets::SetSprite(copy.Get(), "IconSprite", row->icon);
    activitywidgets::SetLabel(copy.Get(), "IconCountLabel", row->icon_num);
    activitywidgets::SetLabel(copy.Get(), "CountLabel", StringUtils::Format("x{0}", std::string(counts[i])));
    // Set on each fill, because a reused copy may still carry the id of the item it showed before.
    if (auto tip = copy->gameObject().GetComponent<ItemOnClick>()) tip->SetItemID(itemId);
    copy->gameObject().SetActive(true);
  }
  // Runs once after the loop, so the grid is laid out with all the items of this draw in it.
  w.itemGrid->Reposition();
}
