/*
 * Fills an item cell from table or bag data and routes its tap. Once there is data, the Init
 * overloads lead to the virtual RefreshUI, so a kind changes its drawing by overriding that method
 * and its tap by overriding OnClickItem. Awake finds the child widgets, and drawing skips a
 * missing one. GoodData is required for drawing; ItemCell is optional and supplies the count.
 */
#include "player/ViewRpgGood.h"

#include "data/CharacterTables.h"
#include "data/ItemClientDataExtent.h"
#include "data/TableTool.h"
#include "player/CItemManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

void ViewRpgGood::Awake() {
  _sprBg = GetComponent<widgets::UISprite>();
  _sprGood = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Item");
  _labNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Num");
  _btn = GetComponent<widgets::UIButton>();
  // The lambda calls the virtual OnClickItem, so this one subscription also serves the kinds that
  // override it.
  if (_btn) _btn->onClick.Add([this] { OnClickItem(); }).Release();
}

void ViewRpgGood::Start() {
  if (m_drawOnStart) RefreshUI();
}

engine::Ref<engine::Transform> ViewRpgGood::TsTipPos() {
  if (!_tsTipPos) _tsTipPos = transform().Find("TipPos");
  return _tsTipPos;
}

int ViewRpgGood::OwnedCount() const {
  if (ItemCell) return ItemCell->ItemCount();
  return GoodData ? CItemManage::GetItemCount(GoodData->id) : 0;
}

void ViewRpgGood::OnClickItem() {
  if (auto ui = UIManager::Instance()) ui->OpenGoodTips(*this);
}

void ViewRpgGood::Init(const std::shared_ptr<ItemClientData>& data) {
  if (!data) return;
  GoodData = data;
  RefreshUI();
}

void ViewRpgGood::Init(int itemId) {
  // A null row clears GoodData as well, and the Init called next then returns without redrawing.
  GoodData = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, itemId);
  Init(GoodData);
}

void ViewRpgGood::Init(CItemCell* itemCell) {
  // Set before the data, because the Init below draws at once and DrawCount reads this entry. The
  // pointer is borrowed, so the entry must outlive its use by the cell.
  ItemCell = itemCell;
  if (itemCell) Init(itemCell->GetItemData());
}

void ViewRpgGood::SetBackground(const std::string& name) {
  // The button keeps its own normal sprite name and would otherwise bring the old background back
  // on a state change.
  if (_btn) _btn->normalSprite = name;
  if (_sprBg) _sprBg->SetSpriteName(name);
}

void ViewRpgGood::DrawCount() {
  if (ItemCell && _labNum) _labNum->SetText(std::to_string(ItemCell->ItemCount()));
}

void ViewRpgGood::RefreshUI() {
  if (!GoodData) return;
  SetBackground(std::to_string(GoodData->quality));
  if (_sprGood) _sprGood->SetSpriteName(GoodData->icon);
  DrawCount();
}

// ---- the kinds -------------------------------------------------------------------------------

void ViewRpgGoodConsumable::Awake() {
  ViewRpgGood::Awake();
  RPGItemType = EmRpgGood::Consume;
}

void ViewRpgGoodConsumable::OnClickItem() {
  const auto& show = HeroItemHooks::Current().ShowUseOrSaleTips;
  if (show && GoodData) show(GoodData, OwnedCount(), RPGItemType);
}

void ViewRpgGoodMedal::Awake() {
  ViewRpgGoodConsumable::Awake();
  // Set after the base Awake, which has just written Consume; in the other order a medal would
  // reach the tip as a consumable.
  RPGItemType = EmRpgGood::Medal;
}

void ViewRpgGoodMedal::RefreshUI() {
  if (!GoodData) return;
  SetBackground(ItemClientDataExtent::GetQualityName(*GoodData, nullptr));
  const auto rule = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, GoodData->id);
  // The medal's hero id is para1 of its server row, so the hero is looked up only when that row
  // exists.
  const auto hero =
      rule ? TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, rule->para1)
           : nullptr;
  if (_sprGood) _sprGood->SetSpriteName(hero ? hero->icon : std::string());
  DrawCount();
}

void ViewRpgGoodTrophie::Awake() {
  ViewRpgGoodConsumable::Awake();
  RPGItemType = EmRpgGood::Trophie;
}

void ViewRpgGoodComposeItem::Awake() {
  ViewRpgGood::Awake();
  RPGItemType = EmRpgGood::None;
  SprArrow = TsTools::FindChildCom<widgets::UISprite>(&transform(), "SprArrow");
}

void ViewRpgGoodComposeItem::OnClickItem() {
  if (OnClick) OnClick(*this);
}

void ViewRpgGoodComposeItem::Init(int itemId) {
  ViewRpgGood::Init(itemId);
  // The leading :: reaches the table type, which the member of the same name hides inside this
  // class.
  TrophieData = TableTool<::TrophieData>::GetTableDataRow(TableType::TrophieData, itemId);
}

bool ViewRpgGoodComposeItem::UpdateConsume(int id, int need) {
  const int owned = CItemManage::GetItemCount(id);
  if (!Lab_Consume) Lab_Consume = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Consume");
  // With 3 owned of 5 needed the label reads "[ff0000]3[-]/5", the [-] ending the red before the
  // slash; with 5 of 5 it is plain "5/5".
  const std::string ratio = std::to_string(owned) + "[-]/" + std::to_string(need);
  if (Lab_Consume)
    Lab_Consume->SetText(owned < need ? "[ff0000]" + ratio
                                      : std::to_string(owned) + "/" + std::to_string(need));
  return owned >= need;
}
