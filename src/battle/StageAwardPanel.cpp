/*
 * Fills the item rows of two campaign windows from table rows. Init only turns ids into a list of
 * rows, leaving out ids that are unreadable or have no row; RefreshUI, which also runs at every
 * enabling, draws one cell for each. Ordinary entries are clones of a template laid out in the
 * grid, while a medal or the boss is written into the one large slot that belongs to the window.
 * OnDisable hands the clones to DestroyItemList. Init therefore has to come before the enabling,
 * or be followed by RefreshUI, for its rows to be seen.
 */
#include "battle/StageAwardPanel.h"

#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/InvariantNumber.h"
#include "data/ItemTables.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemManage.h"
#include "player/ItemTips.h"
#include "ui/TsTools.h"

namespace {
// The icon, border and count of one cell.
void FillCell(engine::Transform& cell, const std::string& icon, const std::string& border,
              const std::string& count, bool withCount) {
  // Each widget is looked up on its own and skipped when absent, so a cell without a border still
  // gets its icon and count.
  if (auto sprite = TsTools::FindChildCom<widgets::UISprite>(&cell, "IconSprite"))
    sprite->SetSpriteName(icon);
  if (auto sprite = TsTools::FindChildCom<widgets::UISprite>(&cell, "BorderSprite"))
    sprite->SetSpriteName(border);
  // Leaves the label with the text it already has instead of clearing it.
  if (!withCount) return;
  if (auto label = TsTools::FindChildCom<widgets::UILabel>(&cell, "IconCountLabel")) label->SetText(count);
}

// Records the clone in the list that OnDisable destroys from, so only clones may enter it. When
// cloning fails the empty reference is returned and nothing is recorded.
engine::Ref<engine::Transform> AddCell(engine::Transform* grid, engine::Transform* templateCell,
                                       std::vector<engine::Ref<engine::Transform>>& cells,
                                       const engine::Ref<widgets::UIGrid>& layout) {
  auto cell = GlobalData::CloneItem(grid, templateCell);
  if (!cell) return cell;
  cell->gameObject().SetActive(true);
  cells.push_back(cell);
  if (layout) layout->Reposition();
  return cell;
}
}  // namespace

void StageAwardPanel::Awake() {
  tr = &transform();
  m_copyItem = transform().Find("ItemParent/Item");
  m_copyBigItem = transform().Find("MaskPanel/Item_Big");
  m_scrollViewPanel = TsTools::FindChildCom<widgets::UIPanel>(&transform(), "MaskPanel/ScrollView");
  m_gridTr = transform().Find("MaskPanel/ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "MaskPanel/ScrollView/Grid");
}

void StageAwardPanel::Init(int rewardId) {
  // The list is emptied before the row is checked, so an unknown reward shows no items rather than
  // those of the reward before.
  rewardData = TableTool<RewardClientData>::GetTableDataRow(TableType::RewardClientData, rewardId);
  rewardItemList.clear();
  if (!rewardData) return;
  for (const auto piece : SplitListText(rewardData->item, '|')) {
    int id = 0;
    // One bad piece does not end the list: of "12|x|40" the x is skipped, and 12 and 40 stay in
    // that order if both have rows.
    if (ParseInvariantInt(piece, id) != NumberParse::Ok) continue;
    if (auto row = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, id))
      rewardItemList.push_back(row);
  }
}

// Takes only the item ids from the reply; the count drawn later is the table row's icon_num.
void StageAwardPanel::Init(const response::RewardInfo* reward) {
  rewardItemList.clear();
  if (!reward) return;
  for (const auto& item : reward->itemlist())
    if (auto row = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, item.itemid()))
      rewardItemList.push_back(row);
}

void StageAwardPanel::RefreshUI() {
  itemTrList.clear();
  bool medal = false;
  for (const auto& row : rewardItemList) {
    // The kind of item comes from the server table under the same id; an item without a row there
    // is drawn as an ordinary one.
    const auto* item = TableTool<ItemData>::FindTableDataRow(TableType::ItemServerData, row->id);
    engine::Ref<engine::Transform> cell;
    if (item && item->type == static_cast<int>(ItemType::Medal)) {
      // The large slot is a fixed object and not a clone, so it stays out of itemTrList and
      // survives OnDisable.
      cell = m_copyBigItem;
      medal = true;
    } else {
      cell = AddCell(m_gridTr.Get(), m_copyItem.Get(), itemTrList, m_grid);
    }
    if (!cell) continue;
    if (auto tips = cell->gameObject().GetComponent<ItemOnClick>()) tips->SetItemID(row->id);
    FillCell(*cell, row->icon, std::to_string(row->quality), row->icon_num, true);
  }
  // Set after the loop in both directions, so a medal of an earlier refresh does not stay on show.
  if (m_copyBigItem) m_copyBigItem->gameObject().SetActive(medal);
  if (m_scrollViewPanel) {
    // With a medal the list gives up room on its left: the right edge stays at 65 + 340 / 2 = 235,
    // the same as 470 / 2, while the left edge moves from -235 to -105.
    m_scrollViewPanel->SetBaseClipRegion(medal ? glm::vec4(0, 0, 340, 126) : glm::vec4(0, 0, 470, 126));
    m_scrollViewPanel->transform().SetLocalPosition(medal ? glm::vec3(65, -18, 0) : glm::vec3(0, -18, 0));
  }
}

void StageAwardPanel::OnDisable() {
  GlobalData::DestroyItemList(itemTrList);
}

void StageEnemyBattleArray::Awake() {
  tr = &transform();
  m_copyItem = transform().Find("ItemParent/Item");
  m_copyBigItem = transform().Find("MaskPanel/Item_Big");
  m_gridTr = transform().Find("MaskPanel/ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "MaskPanel/ScrollView/Grid");
}

void StageEnemyBattleArray::Init(int bossID, const std::string& enemyIds) {
  // Stored before the check for an empty text, so the boss id and the emptied list always belong
  // to the same call.
  m_bossID = bossID;
  characterDataList.clear();
  if (enemyIds.empty()) return;
  for (const auto piece : SplitListText(enemyIds, '|')) {
    int id = 0;
    if (ParseInvariantInt(piece, id) != NumberParse::Ok) continue;
    if (auto row = TableTool<RpgMonsterClientData>::GetTableDataRow(TableType::RpgMonsterClientData, id))
      characterDataList.push_back(row);
  }
}

void StageEnemyBattleArray::RefreshUI() {
  itemTrList.clear();
  bool boss = false;
  for (const auto& monster : characterDataList) {
    engine::Ref<engine::Transform> cell;
    // The boss is known by its id alone; when that id is not among the listed monsters, the large
    // slot stays hidden.
    if (monster->id == m_bossID) {
      cell = m_copyBigItem;
      boss = true;
    } else {
      cell = AddCell(m_gridTr.Get(), m_copyItem.Get(), itemTrList, m_grid);
    }
    // The border's sprite name is made from the quality, so quality 3 gives "hero_3". Monsters
    // have no count.
    if (cell) FillCell(*cell, monster->icon, border + std::to_string(monster->quality), {}, false);
  }
  if (m_copyBigItem) m_copyBigItem->gameObject().SetActive(boss);
}

void StageEnemyBattleArray::OnDisable() {
  GlobalData::DestroyItemList(itemTrList);
}
