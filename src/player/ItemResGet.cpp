/*
 * Shows one item with its owned count and turns button taps into use or buy requests. Init picks
 * the item and its table rows, Awake finds the widgets, and Refresh, which needs both, reads the
 * bag again and fills them. Using several and buying go through the amount window, whose callback
 * sends the request. The special shop variant keeps this flow but takes its item from a shop row,
 * overrides the buttons and buys without asking for an amount.
 */
#include "player/ItemResGet.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/ItemClientDataExtent.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "player/CItemManage.h"
#include "player/UseDiamondOption.h"
#include "player/ViewMultipleSelectItemBase.h"
#include "ui/TsTools.h"

void ItemResGet::FindItemWidgets(const engine::Ref<engine::Transform>& root,
                                 engine::Ref<widgets::UISprite>& border, engine::Ref<widgets::UISprite>& icon,
                                 engine::Ref<widgets::UILabel>& iconCount,
                                 engine::Ref<widgets::UILabel>& ownCount, engine::Ref<widgets::UILabel>& name,
                                 engine::Ref<widgets::UILabel>& description) {
  border = TsTools::FindChildCom<widgets::UISprite>(root, "BorderSprite");
  icon = TsTools::FindChildCom<widgets::UISprite>(root, "IconSprite");
  iconCount = TsTools::FindChildCom<widgets::UILabel>(root, "IconCountLabel");
  ownCount = TsTools::FindChildCom<widgets::UILabel>(root, "OwnrCountLabel");
  name = TsTools::FindChildCom<widgets::UILabel>(root, "NameLabel");
  description = TsTools::FindChildCom<widgets::UILabel>(root, "DescriptLabel");
}

void ItemResGet::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  FindItemWidgets(tr, m_BorderSprite, m_itemIcon, m_iconCountLabel, m_ownrCountLabel, m_nameLable,
                  m_descriptLabel);
  m_useBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "UseBtn");
  m_multipleUseBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "MultipleUseBtn");
  m_buyBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "BuyBtn");
  m_costLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "BuyBtn/CostLabel");
  if (m_useBtn) m_useBtn->onClick.Add(this, &ItemResGet::UseItemOnClick);
  if (m_multipleUseBtn) m_multipleUseBtn->onClick.Add(this, &ItemResGet::MultipleUseItemOnClick);
  if (m_buyBtn) m_buyBtn->onClick.Add([this] { BuyOnClick(); }).Release();
  isSetInit = true;
}

// Looked up anew each time, since the bag can change between refreshes; the cell is null and the
// count 0 when nothing is owned.
void ItemResGet::ReadBag() {
  m_CitemCell = CItemManage::SearchItemCell(m_itemID);
  m_itemCount = m_CitemCell ? m_CitemCell->ItemCount() : 0;
}

// Only loads data; the widgets change at the next Refresh, such as the one OnEnable makes.
void ItemResGet::Init(int p_itemID) {
  m_itemID = p_itemID;
  ReadBag();
  m_itemClientData = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, p_itemID);
  m_itemServerData = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, p_itemID);
}

void ItemResGet::Refresh() {
  // Before Awake there are no widgets to fill; OnEnable refreshes once they exist.
  if (!isSetInit) return;
  ReadBag();
  if (!m_itemClientData) return;
  if (m_itemIcon) m_itemIcon->SetSpriteName(m_itemClientData->icon);
  if (m_iconCountLabel) m_iconCountLabel->SetText(m_itemClientData->icon_num);
  if (m_ownrCountLabel)
    m_ownrCountLabel->SetText(
        StringUtils::Format(LanguageString::GetLang("ui_armorfactory_19"), m_itemCount));
  if (m_nameLable) m_nameLable->SetText(ItemClientDataExtent::GetName(m_itemClientData.get()));
  // Comes after the name, because the special shop variant writes its own name text, with the
  // amount, from here.
  InitBtnState();
  if (m_descriptLabel)
    m_descriptLabel->SetText(StringUtils::Format(LanguageString::GetLang(m_itemClientData->description),
                                                 m_itemClientData->text_para1));
}

void ItemResGet::Show(const engine::Ref<widgets::UIButton>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void ItemResGet::InitBtnState() {
  // None owned shows only the buy button, one only the single use button, and two or more both use
  // buttons.
  Show(m_useBtn, m_itemCount > 0);
  Show(m_multipleUseBtn, m_itemCount > 1);
  Show(m_buyBtn, m_itemCount < 1);
  if (m_costLabel && m_itemServerData) m_costLabel->SetText(std::to_string(m_itemServerData->price_shop));
}

void ItemResGet::UseItemOnClick() {
  UseCallBack(1);
}

void ItemResGet::UseCallBack(int64_t count) {
  if (!m_CitemCell) return;  // nothing owned to use
  common::ItemSpec spec;
  spec.set_itemid(m_CitemCell->m_id);
  spec.set_itemcount(static_cast<int32_t>(count));
  CItemManage::SendUseItem(spec, false);
}

void ItemResGet::MultipleUseItemOnClick() {
  if (!m_CitemCell) return;
  // The amount window can outlast this row, so the callback holds a Ref and sends nothing if the
  // row is gone.
  engine::Ref<ItemResGet> self(this);
  ViewMultipleSelectItemBase::ShowViewMultipleSelect(
      m_itemID, 0, m_CitemCell->ItemCount(), [] {},
      [self](int64_t count) {
        if (self) self->UseCallBack(count);
      },
      MultipleSelectItemType::UseItem);
}

void ItemResGet::BuyOnClick() {
  if (!m_itemServerData) return;
  const auto& resource = GlobalData::Resource();
  const int64_t diamonds = resource ? resource->gold() : 0;
  const int64_t price = m_itemServerData->price_shop;
  if (price <= 0) return;  // never listed: nothing to divide by
  if (diamonds < price) {
    UseDiamondOption().DiamondNoEnough({});  // its button only closes the notice
    return;
  }
  engine::Ref<ItemResGet> self(this);
  // With 250 diamonds and a price of 60 the limit is 4; the checks above make it at least 1.
  ViewMultipleSelectItemBase::ShowViewMultipleSelect(
      m_itemID, 0, diamonds / price, [] {},
      [self](int64_t count) {
        if (self) self->BuyCallBack(count);
      },
      MultipleSelectItemType::CrystalBuyItem);
}

void ItemResGet::BuyCallBack(int64_t count) {
  if (!m_itemClientData) return;
  common::ItemSpec spec;
  spec.set_itemid(m_itemID);
  spec.set_itemcount(static_cast<int32_t>(count));
  CItemManage::SendBuyAndUseItem(spec, true);
}

// ---- special shop rows -----------------------------------------------------------------------

void ItemSpecialItemGet::Init(int shopId) {
  ShopItemData =
      TableTool<SpecialShopItemClientData>::GetTableDataRow(TableType::SpecialShopItemClientData, shopId);
  // The parameter is a shop row id, while the base wants an item id. An unknown row leaves the
  // base's item untouched.
  if (ShopItemData) ItemResGet::Init(ShopItemData->item_id);
}

// Buying is offered whatever the owned count, and the price and the number in the name come from
// the shop row, not the item's own rows.
void ItemSpecialItemGet::InitBtnState() {
  Show(m_useBtn, false);
  Show(m_multipleUseBtn, false);
  Show(m_buyBtn, true);
  if (!ShopItemData) return;
  if (m_costLabel) m_costLabel->SetText(std::to_string(ShopItemData->price));
  if (m_nameLable)
    m_nameLable->SetText(ItemClientDataExtent::GetName(m_itemClientData.get()) + "x" +
                         std::to_string(ShopItemData->item_number));
}

void ItemSpecialItemGet::BuyOnClick() {
  if (!ShopItemData) return;
  request::ItemReq req;
  // The itemid field carries the shop row's own id here, not the item_id it sells.
  req.mutable_item()->set_itemid(ShopItemData->id);
  CItemManage::ReqBuyNeedSpecialItem(req, [](bool) {});
}
