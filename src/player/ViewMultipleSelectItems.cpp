/*
 * Works out what a count means for each kind of window: time taken off a queue, the amount an item
 * yields, or a price beside the player's balance. Each RefreshUI builds on the base version, which
 * starts the picker, and each SelectChange stores the count and redraws the result. The speed-up
 * window also listens to its queue's tick to compare the chosen time with the time left, and takes
 * the queue from SetUserQueue, which must therefore be called before the window is filled. The
 * buying window keeps the total from SelectChange for the question asked on confirming.
 */
#include "player/ViewMultipleSelectItems.h"

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Debug.h"
#include "player/CItemManage.h"
#include "player/CRoleInfo.h"
#include "player/SpeedUpBlocks.h"
#include "ui/TsTools.h"
#include "ui/ViewSureOption.h"

namespace {

// Held in the client state and not in the window, so a queue can be chosen before the window
// exists.
struct SpeedItemState {
  std::shared_ptr<response::UserQueue> queue;
};

int64_t Diamonds() {
  const auto& resource = GlobalData::Resource();
  // Diamonds are the gold field of the resource record; without a record the balance counts as 0.
  return resource ? resource->gold() : 0;
}

}  // namespace

// ---- speed-up items --------------------------------------------------------------------------

std::shared_ptr<response::UserQueue>& ViewMultipleSelectSpeedItem::m_userQueue() {
  return ClientState<SpeedItemState>().queue;
}

void ViewMultipleSelectSpeedItem::SetUserQueue(const response::UserQueue& queue) {
  // Stores a copy, so later changes to the caller's queue do not reach the window.
  m_userQueue() = std::make_shared<response::UserQueue>(queue);
}

void ViewMultipleSelectSpeedItem::Awake() {
  ViewMultipleSelectItemBase::Awake();
  m_tipsLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/Tips");
}

void ViewMultipleSelectSpeedItem::RefreshUI() {
  ViewMultipleSelectItemBase::RefreshUI();
  if (!isInit) return;
  if (const auto& queue = m_userQueue()) {
    m_queueData = TableTool<QueueData>::GetTableDataRow(TableType::QueueData, queue->type());
    const auto& search = SpeedUpServices::Current().SearchQueueByID;
    // Without a search service or a matching queue there is nothing to subscribe to, and the tips
    // line is not updated by ticks.
    m_queueItem = search ? search(queue->qid()) : nullptr;
    // One subscription at a time, and only while the window is shown.
    Unsubscribe();
    if (m_queueItem) {
      m_queueItem->onTick.Add(this, &ViewMultipleSelectSpeedItem::QueueOnTick);
      // Remembered separately because m_queueItem is overwritten by the search before Unsubscribe
      // runs; the handler has to come off the old item, not the new one.
      m_subscribed = m_queueItem;
    }
  }
  if (!m_itemClientData) {
    engine::Debug::LogError("speed-up count window: the item has no item_client row");
    return;
  }
  if (m_resIcon) m_resIcon->SetSpriteName(m_itemClientData->icon);
}

// The queue item may be gone already, in which case lock gives null and there is nothing to
// remove. The reset makes a repeated call do nothing.
void ViewMultipleSelectSpeedItem::Unsubscribe() {
  if (auto item = m_subscribed.lock()) item->onTick.Remove(this, &ViewMultipleSelectSpeedItem::QueueOnTick);
  m_subscribed.reset();
}

// Redraws the result line only; the tips line follows at the queue's next tick.
void ViewMultipleSelectSpeedItem::SelectChange(int64_t p_selectCount) {
  m_selectCount = p_selectCount;
  ShowAmount(p_selectCount, "\xEF\xBC\x9A");  // a full-width colon
}

// Compares the time left with the chosen total, here 3 items of 60, so 180. With 100 left the
// total exceeds the need, and the result line says so as well. With 400 left and a free limit of
// 300, the remaining 220 falls within the limit. With 600 left, 420 remain and the tip shows the
// 120 still above the limit.
void ViewMultipleSelectSpeedItem::QueueOnTick() {
  if (!m_queueItem || !m_queueData || !m_itemData ||
      m_itemData->type != static_cast<int>(ItemType::TimeUpSpeed))
    return;
  const auto total = static_cast<int64_t>(static_cast<float>(m_selectCount) * m_itemData->para2);
  const float left = m_queueItem->m_leftTime() - static_cast<float>(total);
  if (left < 0.0f) {
    if (m_tipsLabel) m_tipsLabel->SetText(LanguageString::GetLang("queue_speed_001"));
    if (m_selectResultLabel)
      m_selectResultLabel->SetText(StringUtils::Format(LanguageString::GetLang("时间总计:{0}已超过您的项目"),
                                                       TimeTransition::GetTime(total)));
    return;
  }
  const int free = Global::getIntConstantConfigParam("queue_free_speedup");
  if (left - static_cast<float>(free) <= 0.0f) {
    if (m_tipsLabel) m_tipsLabel->SetText(LanguageString::GetLang("queue_speed_005"));
    return;
  }
  if (m_tipsLabel)
    m_tipsLabel->SetText(
        StringUtils::Format(LanguageString::GetLang("queue_speed_004"),
                            TimeTransition::GetTime(static_cast<int64_t>(left - static_cast<float>(free)))));
}

// ---- resource items --------------------------------------------------------------------------

void ViewMultipleSelectUseItem::RefreshUI() {
  ViewMultipleSelectItemBase::RefreshUI();
  if (!isInit || !m_itemClientData) return;
  if (m_resIcon) m_resIcon->SetSpriteName(m_itemClientData->icon);
}

void ViewMultipleSelectUseItem::SelectChange(int64_t p_selectCount) {
  m_selectCount = p_selectCount;
  // The empty separator puts the amount directly after the label.
  ShowAmount(p_selectCount, "");
}

// ---- buying ----------------------------------------------------------------------------------

void ViewMultipleSelectBuyItem::Awake() {
  ViewMultipleSelectItemBase::Awake();
  m_icon = TsTools::FindChildCom<widgets::UISprite>(tr, "Top/GoldIcon");
  m_goldLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/GoldLabel");
}

void ViewMultipleSelectBuyItem::RefreshUI() {
  // The icon first: the picker reports the count at once, and the totals follow the kind.
  if (m_icon)
    m_icon->SetSpriteName(m_MultipleSelectItemType == MultipleSelectItemType::AllianceBuyItem ? "lianmengbi"
                                                                                              : "zuanshi");
  ViewMultipleSelectItemBase::RefreshUI();
}

// Three items at a shop price of 20 with 100 diamonds in hand show "60/100". The alliance kind
// uses its own price and coin balance; other kinds leave the total and labels alone.
void ViewMultipleSelectBuyItem::SelectChange(int64_t p_selectCount) {
  m_selectCount = p_selectCount;
  if (!m_itemData) return;
  int64_t owned = 0;
  if (m_MultipleSelectItemType == MultipleSelectItemType::AllianceBuyItem) {
    m_total = p_selectCount * m_itemData->price_alliance;
    owned = CRoleInfo::AllianceCoin();
  } else if (m_MultipleSelectItemType == MultipleSelectItemType::CrystalBuyItem) {
    m_total = p_selectCount * m_itemData->price_shop;
    owned = Diamonds();
  } else {
    return;
  }
  if (m_goldLabel) m_goldLabel->SetText(StringUtils::Format("{0}/{1}", m_total, owned));
  if (m_selectResultLabel)
    m_selectResultLabel->SetText(
        StringUtils::Format("{0}{1}", LanguageString::GetLang("TS_tip_008"), m_total));
}

// Alliance purchases are confirmed at once, while spending diamonds asks first and names the
// total. Declining runs an empty callback, so the count window stays open with its count.
void ViewMultipleSelectBuyItem::SureOnClick() {
  if (m_MultipleSelectItemType == MultipleSelectItemType::AllianceBuyItem) {
    Confirm();
    return;
  }
  if (m_MultipleSelectItemType != MultipleSelectItemType::CrystalBuyItem) return;
  engine::Ref<ViewMultipleSelectBuyItem> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        // The answer comes later, when the window may no longer exist, so the reference is tested
        // first.
        if (self) self->Confirm();
      },
      [] {}, StringUtils::Format(LanguageString::GetLang("TS_tip_001"), m_total),
      LanguageString::GetLang("TS_tip_003"), LanguageString::GetLang("Button_000"),
      LanguageString::GetLang("JZui_006"));
}
