#include "player/BackpackerRows.h"

#include <algorithm>
#include <limits>

#include "core/GlobalData.h"
#include "net/proto/common.pb.h"
#include "player/BackpackerTypeBase.h"
#include "player/CItemManage.h"
#include "player/CRoleInfo.h"
#include "player/UseDiamondOption.h"
#include "player/ViewMultipleSelectItemBase.h"
#include "ui/TsTools.h"

namespace {

common::ItemSpec Spec(int itemId, int64_t count) {
  common::ItemSpec spec;
  spec.set_itemid(itemId);
  spec.set_itemcount(static_cast<int32_t>(count));
  return spec;
}

bool Usable(const ItemClientData& row) {
  return row.use == 1 || row.use == 2;
}

void SetActive(const engine::Ref<widgets::UIButton>& button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

// Uses the item unless it is a rename item, which takes its own route.
void UseUnlessSpecial(const std::shared_ptr<ItemData>& rule, int itemId, int64_t count) {
  if (rule && CItemManage::UseSpecialItem(*rule, false)) return;
  CItemManage::SendUseItem(Spec(itemId, count), false);
}

// The count picker from 1 to max of the kind; its confirmation runs `then` on the row while the
// row still exists. A request carries a 32-bit count, so a 64-bit balance never offers more.
template <class Row>
void PickCount(Row* row, int64_t max, MultipleSelectItemType kind, void (Row::*then)(int64_t)) {
  engine::Ref<Row> self(row);
  ViewMultipleSelectItemBase::ShowViewMultipleSelect(
      row->m_itemID, 1, std::min<int64_t>(max, std::numeric_limits<int32_t>::max()), [] {},
      [self, then](int64_t count) {
        if (Row* live = self.Get()) (live->*then)(count);
      },
      kind);
}

// The shop rows' use: one unit at once when the item is used singly or only one is owned; the
// picker when it may be used several at once and more than one is owned.
template <class Row>
void ShopUse(Row* row) {
  const auto& client = row->m_itemClientData;
  if (!client) return;
  if (client->use == 1 || row->m_itemCount == 1) {
    row->UseItemCallBack(1);
  } else if (client->use == 2 && row->m_itemCount > 1) {
    PickCount(row, row->m_itemCount, MultipleSelectItemType::UseItem, &Row::UseItemCallBack);
  }
}

// The shop rows' refresh after the base's: the use button and the price.
void ShopRefresh(BackpackerItemBase& row, const engine::Ref<widgets::UILabel>& cost, int price) {
  if (!row.m_itemClientData) return;
  SetActive(row.m_useBtn, Usable(*row.m_itemClientData) && row.m_itemCount > 0);
  if (cost) cost->SetText(std::to_string(price));
}

}  // namespace

// ---- crystal shop row ------------------------------------------------------------------------

void BackpackerCrystaItem::Awake() {
  BackpackerItemBase::Awake();
  m_buyBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "BuyBtn");
  m_costLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "BuyBtn/CostLabel");
  if (m_buyBtn) m_buyBtn->onClick.Add([this] { BuyOnClick(); }).Release();
}

void BackpackerCrystaItem::Refresh() {
  BackpackerItemBase::Refresh();
  ShopRefresh(*this, m_costLabel, m_itemServerData ? m_itemServerData->price_shop : 0);
}

void BackpackerCrystaItem::UseItemOnClick() {
  ShopUse(this);
}

void BackpackerCrystaItem::UseItemCallBack(int64_t count) {
  UseUnlessSpecial(m_itemServerData, m_itemID, count);
}

void BackpackerCrystaItem::BuyOnClick() {
  // A row priced 0 or below is never listed; one bound all the same is not for sale.
  if (!m_itemServerData || m_itemServerData->price_shop <= 0) return;
  const int64_t price = m_itemServerData->price_shop;
  const auto& resource = GlobalData::Resource();
  const int64_t diamonds = resource ? resource->gold() : 0;
  if (diamonds < price) {
    UseDiamondOption().DiamondNoEnough([] {});
    return;
  }
  PickCount(this, diamonds / price, MultipleSelectItemType::CrystalBuyItem,
            &BackpackerCrystaItem::BuyCallBack);
}

void BackpackerCrystaItem::BuyCallBack(int64_t count) {
  if (!m_itemClientData) return;
  CItemManage::SendCrystalShop(Spec(m_itemID, count));
}

// ---- alliance shop row -----------------------------------------------------------------------

void BackpackerAllianceItem::Awake() {
  BackpackerItemBase::Awake();
  m_buyBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "BuyBtn");
  m_costLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "BuyBtn/CostLabel");
  if (m_buyBtn) m_buyBtn->onClick.Add(this, &BackpackerAllianceItem::BuyOnClick);
}

void BackpackerAllianceItem::Refresh() {
  BackpackerItemBase::Refresh();
  ShopRefresh(*this, m_costLabel, m_itemServerData ? m_itemServerData->price_alliance : 0);
}

void BackpackerAllianceItem::UseItemOnClick() {
  ShopUse(this);
}

void BackpackerAllianceItem::UseItemCallBack(int64_t count) {
  UseUnlessSpecial(m_itemServerData, m_itemID, count);
}

void BackpackerAllianceItem::BuyOnClick() {
  if (!m_itemServerData || m_itemServerData->price_alliance <= 0) return;
  const int64_t price = m_itemServerData->price_alliance;
  const int64_t coin = CRoleInfo::AllianceCoin();
  if (coin <= price) {
    UseDiamondOption().AllianceNoEnough();
    return;
  }
  PickCount(this, coin / price, MultipleSelectItemType::AllianceBuyItem,
            &BackpackerAllianceItem::BuyCallBack);
}

void BackpackerAllianceItem::BuyCallBack(int64_t count) {
  if (!m_itemClientData) return;
  CItemManage::SendAllianceShop(Spec(m_itemID, count));
}

// ---- owned item ------------------------------------------------------------------------------

void BackPackPropSubItem::Awake() {
  BackpackerItemBase::Awake();
  m_multipleUseBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "MultipleUseBtn");
  if (m_multipleUseBtn) m_multipleUseBtn->onClick.Add(this, &BackPackPropSubItem::MultipleUseItemOnClick);
}

void BackPackPropSubItem::Refresh() {
  BackpackerItemBase::Refresh();
  if (!isSetInit || !m_itemClientData || m_itemCount <= 0) return;
  SetActive(m_useBtn, Usable(*m_itemClientData));
  SetActive(m_multipleUseBtn, m_itemClientData->use == 2 && m_itemCount > 1);
}

void BackPackPropSubItem::UseItemOnClick() {
  if (!m_CitemCell) return;
  UseUnlessSpecial(m_itemServerData, m_CitemCell->m_id, 1);
}

void BackPackPropSubItem::MultipleUseItemOnClick() {
  if (!m_CitemCell) return;
  engine::Ref<BackPackPropSubItem> self(this);
  ViewMultipleSelectItemBase::ShowViewMultipleSelect(
      m_itemID, 1, m_itemCount, [] {},
      [self](int64_t count) {
        if (self && self->m_CitemCell) CItemManage::SendUseItem(Spec(self->m_CitemCell->m_id, count), false);
      },
      MultipleSelectItemType::UseItem);
}

// ---- owned hero-experience item --------------------------------------------------------------

void BackPackPropExpItem::Awake() {
  BackpackerItemBase::Awake();
  m_multipleUseBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "MultipleUseBtn");
  SetActive(m_multipleUseBtn, false);
}

void BackPackPropExpItem::Refresh() {
  BackpackerItemBase::Refresh();
  if (auto& panel = BackpackerItemPanel::Instance(); panel && panel->m_grid) panel->m_grid->Reposition();
}

void BackPackPropExpItem::UseItemOnClick() {
  if (m_CitemCell) CItemManage::ShowHeroExpBag().Invoke(m_CitemCell->m_id);
}
