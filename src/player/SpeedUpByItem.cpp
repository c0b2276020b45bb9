/*
 * Runs one item row that shortens a queue or a march, either from the bag or by buying the item
 * first. Init must supply the queue record, as the click handlers do nothing without it. Refresh
 * picks the visible buttons from the owned count. Single use, the count picker and a confirmed
 * purchase then all split the same way: march items go to CMarchManage, others through UseItem as
 * a queue request.
 */
#include "player/SpeedUpByItem.h"

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "march/CMarchManage.h"
#include "net/MessageHandlers.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "player/CItemManage.h"
#include "player/QueueListManage.h"
#include "player/RoleInfo.h"
#include "player/UseDiamondOption.h"
#include "player/ViewMultipleSelectItemBase.h"
#include "player/ViewMultipleSelectItems.h"
#include "ui/TsTools.h"

namespace {
constexpr int kMarchSpeedUpItem = 11;  // item type of march speed-ups
}  // namespace

void SpeedUpByItem::Awake() {
  BackpackerItemBase::Awake();
  m_multipleUseBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "MultipleUseBtn");
  m_buyUseBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "BuyUseBtn");
  m_costLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "BuyUseBtn/CostLabel");
  if (m_multipleUseBtn) m_multipleUseBtn->onClick.Add(this, &SpeedUpByItem::MultipleUseItemOnClick);
  if (m_buyUseBtn) m_buyUseBtn->onClick.Add(this, &SpeedUpByItem::BuyUseOnClick);
}

void SpeedUpByItem::Init(int itemId, const response::UserQueue& queue, bool multiUse) {
  BackpackerItemBase::Init(itemId);
  _canMultipleUse = multiUse;
  m_userQueue = queue;
}

// With 0 owned only the buy button shows, with 1 only the use button, and from 2 the multiple-use
// button joins it if Init allowed that.
void SpeedUpByItem::Refresh() {
  BackpackerItemBase::Refresh();
  if (!isSetInit || !m_itemClientData) return;
  if (m_useBtn) m_useBtn->gameObject().SetActive(m_itemCount >= 1);
  if (m_multipleUseBtn) m_multipleUseBtn->gameObject().SetActive(m_itemCount >= 2 && _canMultipleUse);
  if (m_buyUseBtn) m_buyUseBtn->gameObject().SetActive(m_itemCount <= 0);
  if (m_costLabel && m_itemServerData) m_costLabel->SetText(std::to_string(m_itemServerData->price_shop));
}

// True only when m_itemServerData is present, which BuyUseConfirmCallBack relies on when it reads
// the price.
bool SpeedUpByItem::IsMarchItem() const {
  return m_itemServerData && m_itemServerData->type == kMarchSpeedUpItem;
}

// Callers must have checked m_userQueue first. Gives 0 when no march is found for the queue id.
int64_t SpeedUpByItem::MarchId() const {
  // Marches are mirrored apart from the queues, under their march id.
  const auto queue = QueueListManage::SearchMarchQueueByQid(m_userQueue->qid());
  return queue ? queue->MarchId : 0;
}

void SpeedUpByItem::UseCallBack(int64_t count) {
  if (!m_userQueue) return;
  if (IsMarchItem())
    CMarchManage::UpSpeedMarchItem(m_itemID, MarchId(), false, 0);
  else
    UseItem(count, false);
}

void SpeedUpByItem::MultipleUseItemOnClick() {
  if (!m_userQueue) return;
  // The picker is given the queue before it opens.
  ViewMultipleSelectSpeedItem::SetUserQueue(*m_userQueue);
  engine::Ref<SpeedUpByItem> self(this);
  ViewMultipleSelectItemBase::ShowViewMultipleSelect(
      m_itemID, 1, m_itemCount, [] {},
      [self](int64_t count) {
        // The picker answers later, when the row may be gone, so the reference is tested first.
        if (self) self->UseCallBack(count);
      },
      MultipleSelectItemType::UpSpeedItem);
}

void SpeedUpByItem::BuyUseOnClick() {
  if (!m_userQueue) return;
  const int64_t price = m_itemServerData ? m_itemServerData->price_shop : 0;
  const auto& role = GlobalData::RoleData();
  // Missing role data counts as 0 diamonds. An exact balance is enough: 50 diamonds for a price of
  // 50 goes on to the confirmation.
  if ((role ? role->Diamond : 0) < price) {
    UseDiamondOption().DiamondNoEnough({});
    return;
  }
  engine::Ref<SpeedUpByItem> self(this);
  UseDiamondOption().UseDiamond(
      static_cast<int>(price),
      [self] {
        if (self) self->BuyUseConfirmCallBack();
      },
      [] {}, [] {}, LanguageString::GetLang("TS_tip_003"), LanguageString::GetLang("Button_000"),
      LanguageString::GetLang("JZui_006"));
}

void SpeedUpByItem::BuyUseConfirmCallBack() {
  // Checked again because this runs from the confirmation, not directly from the click.
  if (!m_userQueue) return;
  if (IsMarchItem())
    CMarchManage::UpSpeedMarchItem(m_itemID, MarchId(), true, m_itemServerData->price_shop);
  else
    UseItem(1, true);
}

// Expects m_userQueue to be set. item1 names the queue, item2 the item and how many; isImmediately
// is true for a purchase and false for items already owned.
void SpeedUpByItem::UseItem(int64_t count, bool isImmediately) {
  request::BuildingReq req;
  req.mutable_item1()->set_itemid(m_userQueue->qid());
  req.mutable_item2()->set_itemid(m_itemID);
  req.mutable_item2()->set_itemcount(static_cast<int32_t>(count));
  req.set_isimmediately(isImmediately);
  // A separate copy of what was used, captured by value so that the reply handler needs neither
  // the request nor this row to be alive.
  common::ItemSpec used;
  used.set_itemid(m_itemID);
  used.set_itemcount(static_cast<int32_t>(count));
  QueueListManage::SendQueueSpeedUp(req, [used](Network::SocketConnectEventArgs* e) {
    CItemManage::OnReceiveUseItemSpec(
        Network::MessageHandlers::Decode<common::ItemSpec>(*e, "SendQueueSpeedUp"));
    CItemManage::DoLogUseItem(used);
  });
}
