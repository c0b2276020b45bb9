/*
 * Shows the rewards of a citadel upgrade as two lists, resources and items, and reports the
 * reward's type to a callback on closing. The record and callback live in client-wide state,
 * written before the window is shown because OnEnable reads them from there. Init reduces the
 * record to the resources with a positive amount, and RefreshUI clones one row for each of them
 * and for each item with a table row. The cloned rows are kept in itemTrList and have to be
 * destroyed before the next drawing, on hide or when a visible window gets a new record.
 */
#include "city/ViewCastleUpAward.h"

#include <cstdint>

#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/BIManager.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/ItemTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/ItemTips.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// Resource kinds as the icons are indexed.
enum ResourceKind : int { FOOD = 0, WOOD = 1, STONE = 2, ORE = 3, SILVER = 4, GOLD = 5 };

// Kept outside the window object, so the record can be set before a window exists.
struct CastleUpAwardState {
  std::shared_ptr<response::RewardInfo> rewardInfo;
  ViewCastleUpAward::CloseAction closeCallBack;
};

CastleUpAwardState& State() {
  return ClientState<CastleUpAwardState>();
}

// The list's grid and its first child, the row template (kept hidden).
void FindList(engine::Transform* root, const char* path, engine::Ref<engine::Transform>& gridTr,
              engine::Ref<widgets::UIGrid>& grid, engine::Ref<engine::Transform>& cloneTr) {
  grid = TsTools::FindChildCom<widgets::UIGrid>(root, path);
  if (!grid) return;
  gridTr = engine::Ref<engine::Transform>(&grid->transform());
  // A grid without children leaves cloneTr empty, and RefreshUI then skips that whole list.
  if (gridTr->childCount() == 0) return;
  cloneTr = gridTr->GetChild(0);
  cloneTr->gameObject().SetActive(false);
}

void SetSprite(const engine::Ref<engine::Transform>& row, const char* path, const std::string& name) {
  if (auto sprite = TsTools::FindChildCom<widgets::UISprite>(row, path)) sprite->SetSpriteName(name);
}

void SetLabel(const engine::Ref<engine::Transform>& row, const char* path, const std::string& text) {
  if (auto label = TsTools::FindChildCom<widgets::UILabel>(row, path)) label->SetText(text);
}

}  // namespace

std::shared_ptr<response::RewardInfo>& ViewCastleUpAward::m_RewardInfo() {
  return State().rewardInfo;
}

ViewCastleUpAward::CloseAction& ViewCastleUpAward::CloseCallBack() {
  return State().closeCallBack;
}

void ViewCastleUpAward::ShowViewCastleUpAward(const response::RewardInfo& rewardInfo,
                                              CloseAction closeCallBack) {
  // The record is copied, so the caller's message may change or go away while the window is open.
  m_RewardInfo() = std::make_shared<response::RewardInfo>(rewardInfo);
  CloseCallBack() = std::move(closeCallBack);
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  const auto shown = registry->GetUINode<ViewCastleUpAward>(UIMANAGE_MUTEX::UIMANAGE_ViewCastleUpAward);
  // Must be read before ShowUINodes, after which the window is active in either case and a fresh
  // show could not be told from a repeated one.
  const bool wasShown = shown && shown->gameObject().activeSelf();
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewCastleUpAward>(UIMANAGE_MUTEX::UIMANAGE_ViewCastleUpAward,
                                                         ui ? ui->CenterAnchor() : nullptr, 5.0f);
  // Shown already, the window is not enabled again: it shows the new record now.
  if (window && wasShown) {
    // Old rows go first, because RefreshUI empties itemTrList and would lose track of objects
    // still in the grid.
    GlobalData::DestroyItemList(window->itemTrList);
    window->Init();
    window->RefreshUI();
  }
}

void ViewCastleUpAward::CloseViewCastleUpAward() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewCastleUpAward, 5.0f);
}

void ViewCastleUpAward::Awake() {
  tr = transform().Find("ViewCastleUpAward");
  // If the root child is missing, the widget references stay empty and RefreshUI passes over them.
  if (!tr) return;
  m_levelLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/LevelLabel");
  FindList(tr.Get(), "ItemScrollView/Grid", m_itemGridTr, m_itemGrid, m_itemCloneTr);
  FindList(tr.Get(), "ResScrollView/Grid", m_resGridTr, m_resGrid, m_resCloneTr);
}

void ViewCastleUpAward::Start() {
  PopupPanel::Start();
  BIManager::GetInstance().DoAction(BLEVELUP());
}

void ViewCastleUpAward::OnEnable() {
  // Init has to come first: RefreshUI builds the resource rows from the list it fills.
  Init();
  RefreshUI();
}

void ViewCastleUpAward::OnDisable() {
  GlobalData::DestroyItemList(itemTrList);
}

void ViewCastleUpAward::Init() {
  const auto& record = m_RewardInfo();
  if (!record) return;
  rewardResList.clear();
  const common::UserResource& res = record->resource();
  // The order here is the order of the rows on screen, while the kind number selects the icon.
  // Wood 500, stone 0 and gold 20 give two rows, "+500" with icon 1 and "+20" with icon 5.
  const std::pair<int, int64_t> amounts[] = {{WOOD, res.wood()}, {STONE, res.stone()},   {ORE, res.ore()},
                                             {FOOD, res.food()}, {SILVER, res.silver()}, {GOLD, res.gold()}};
  for (const auto& [kind, amount] : amounts)
    if (amount > 0) rewardResList.emplace_back(kind, amount);  // 64-bit, as the record has it
}

void ViewCastleUpAward::RefreshUI() {
  const auto& record = m_RewardInfo();
  if (!record) return;
  if (m_levelLabel) {
    const response::UserBuilding* citadel =
        CBuildingManage::GetUserBuildingByType(CObjectType::CObjectType_Citadel);
    // Shows the record's level plus 1 in two digits: a stored 4 gives "05" and a stored 11 gives
    // "12". The remainder keeps the text at two digits, and without a citadel the label is
    // emptied.
    m_levelLabel->SetText(citadel ? StringUtils::Format("{0:D2}", (citadel->level() + 1) % 100)
                                  : std::string());
  }
  // Only forgets the row references; the objects themselves must already have been destroyed by
  // OnDisable or the repeated-show path.
  itemTrList.clear();
  if (m_resGridTr && m_resCloneTr) {
    for (const auto& [kind, amount] : rewardResList) {
      auto row = GlobalData::CloneItem(m_resGridTr.Get(), m_resCloneTr.Get());
      if (!row) continue;
      // The template is hidden, so its copy has to be switched on explicitly.
      row->gameObject().SetActive(true);
      itemTrList.push_back(row);
      SetSprite(row, "IconSprite", resIcon[kind]);
      SetLabel(row, "IconCountLabel", StringUtils::Format("+{0}", amount));
    }
    // The grid is laid out once, after all its rows exist.
    if (m_resGrid) m_resGrid->Reposition();
  }
  if (m_itemGridTr && m_itemCloneTr) {
    for (const common::ItemSpec& spec : record->itemlist()) {
      const auto item = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, spec.itemid());
      // An item id without a table row has no icon to show, so it is left out of the list.
      if (!item) continue;
      auto row = GlobalData::CloneItem(m_itemGridTr.Get(), m_itemCloneTr.Get());
      if (!row) continue;
      row->gameObject().SetActive(true);
      itemTrList.push_back(row);
      if (auto tips = row->gameObject().GetComponent<ItemOnClick>()) tips->SetItemID(spec.itemid());
      SetSprite(row, "IconSprite", item->icon);
      // Two different numbers: this one comes from the item's table row and belongs to the icon,
      // while CountLabel shows how many were awarded, such as "X3".
      SetLabel(row, "IconCountLabel", item->icon_num);
      SetLabel(row, "CountLabel", StringUtils::Format("X{0}", spec.itemcount()));
    }
    if (m_itemGrid) m_itemGrid->Reposition();
  }
}

void ViewCastleUpAward::Close() {
  PopupPanel::Close();
  // A copy is called, because the callback may itself show the next reward, which replaces the
  // stored function while it is still running.
  const CloseAction callBack = CloseCallBack();
  if (callBack && m_RewardInfo()) callBack(m_RewardInfo()->type());
}
