/*
 * Fills a strip of resource rows in one of two ways. InitResourceAndDiamon compares given needs
 * with the player's stock, colours the rows, switches the add buttons and returns the price of the
 * shortfall. InitResource instead stores a record that Start draws through ShowRpgResource, hiding
 * rows without an amount. The stored needs also serve AddOnClick, which finds its resource by the
 * position of the clicked row.
 */
#include "player/ViewResourceItem.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "platform/widgets/UIEventListener.h"
#include "player/ViewGetResource.h"
#include "ui/TsTools.h"

namespace {

constexpr widgets::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void ViewResourceItem::Awake() {
  GetUI();
  // Buttons are collected in child order, and typeList names the resources in that same order.
  // AddOnClick indexes typeList by the row's sibling index, so reordering the rows means
  // reordering typeList and the order array in InitResourceAndDiamon too.
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::Transform* button = TsTools::FindDeep(*transform().GetChild(i), "AddBtn");
    if (!button) continue;
    addBtnList.emplace_back(button);
    widgets::UIEventListener::Get(button->gameObject())->onClick.Add(this, &ViewResourceItem::AddOnClick);
  }
  typeList = {ItemSpeedType::Food, ItemSpeedType::Stone, ItemSpeedType::Wood, ItemSpeedType::Iron,
              ItemSpeedType::Silver};
}

void ViewResourceItem::Start() {
  if (_resource) ShowRpgResource();
}

void ViewResourceItem::GetUI() {
  _food = TsTools::FindChildCom<widgets::UILabel>(&transform(), "food/Lab_FoodNum");
  _ore = TsTools::FindChildCom<widgets::UILabel>(&transform(), "ore/Lab_OreNum");
  _gold = TsTools::FindChildCom<widgets::UILabel>(&transform(), "gold/Lab_GoldNum");
  _wood = TsTools::FindChildCom<widgets::UILabel>(&transform(), "wood/Lab_WoodNum");
  _stone = TsTools::FindChildCom<widgets::UILabel>(&transform(), "stone/Lab_StoneNum");
  _grid = GetComponent<widgets::UIGrid>();
}

// Keeps a copy and draws nothing; Start or a direct call of ShowRpgResource puts it on screen.
void ViewResourceItem::InitResource(const common::UserResource& resource) {
  _resource = std::make_shared<common::UserResource>(resource);
}

int64_t ViewResourceItem::InitResourceAndDiamon(int64_t silver, int64_t food, int64_t wood, int64_t stone,
                                                int64_t ore) {
  // The needs are stored before the enabled check, so they are current for AddOnClick even when
  // the call returns 0 early.
  resNeedDic[ItemSpeedType::Silver] = silver;
  resNeedDic[ItemSpeedType::Food] = food;
  resNeedDic[ItemSpeedType::Wood] = wood;
  resNeedDic[ItemSpeedType::Stone] = stone;
  resNeedDic[ItemSpeedType::Iron] = ore;
  if (!isValid) return 0;
  if (!_food) GetUI();
  // Without a resource record the stock counts as 0, so every positive need is a shortfall.
  const common::UserResource owned =
      GlobalData::Resource() ? *GlobalData::Resource() : common::UserResource();
  struct Row {
    ItemSpeedType kind;
    engine::Ref<widgets::UILabel> label;
    int64_t owned;
  };
  const Row rows[] = {{ItemSpeedType::Food, _food, owned.food()},
                      {ItemSpeedType::Iron, _ore, owned.ore()},
                      {ItemSpeedType::Silver, _gold, owned.silver()},
                      {ItemSpeedType::Stone, _stone, owned.stone()},
                      {ItemSpeedType::Wood, _wood, owned.wood()}};
  int64_t price = 0;
  std::map<ItemSpeedType, bool> short_;
  for (const Row& row : rows) {
    const int64_t needed = resNeedDic[row.kind];
    // Owning exactly the need is enough. With 300 owned of 1000 needed, the row is red and 700 is
    // priced; with 1000 owned it is white and adds nothing.
    const bool lacking = row.owned < needed;
    short_[row.kind] = lacking;
    if (lacking)
      price += MoneyCalculate::Instance().Calculate(row.kind, static_cast<float>(needed - row.owned));
    // Checked after pricing, so a missing label does not lower the returned total.
    if (!row.label) continue;
    row.label->SetColor(lacking ? kRed : widgets::kWhite);
    row.label->SetText(StringUtils::FormatResNum(row.owned) + "/" + StringUtils::FormatResNum(needed));
  }
  // With fewer than five buttons the indexes would not line up with the order array, so the
  // buttons are left as they are.
  if (addBtnList.size() >= 5) {
    const ItemSpeedType order[] = {ItemSpeedType::Food, ItemSpeedType::Stone, ItemSpeedType::Wood,
                                   ItemSpeedType::Iron, ItemSpeedType::Silver};
    for (size_t i = 0; i < 5; ++i)
      if (addBtnList[i]) addBtnList[i]->gameObject().SetActive(short_[order[i]]);
  }
  return price;
}

void ViewResourceItem::AddOnClick(engine::GameObject& go) {
  engine::Transform* row = go.transform().parent();
  if (!row) return;
  const int position = row->GetSiblingIndex();
  // Extra children beyond the five known rows have no resource and are ignored.
  if (position < 0 || position >= static_cast<int>(typeList.size())) return;
  const ItemSpeedType kind = typeList[static_cast<size_t>(position)];
  ViewGetResource::ShowViewGetResource(static_cast<int>(kind), resNeedDic[kind]);
}

// Needs _resource to be set, as it is dereferenced unchecked; Start tests it first.
void ViewResourceItem::ShowRpgResource() {
  GetUI();
  const common::UserResource& r = *_resource;
  const std::pair<engine::Ref<widgets::UILabel>, int64_t> rows[] = {
      {_gold, r.gold()}, {_food, r.food()}, {_ore, r.ore()}, {_stone, r.stone()}, {_wood, r.wood()}};
  for (const auto& [label, amount] : rows) {
    if (!label) continue;
    if (auto* row = label->transform().parent()) row->gameObject().SetActive(amount > 0);
    label->SetText(StringUtils::FormatResNum(amount));
  }
  if (_grid) {
    // Laid out after the rows were switched, so that hidden ones leave no gap.
    _grid->Reposition();
    _grid->repositionNow = true;
  }
}
