/*
 * Prices the rest of a running queue in diamonds and sends the request that finishes it. Refresh,
 * which runs on enabling, and OnTick load leftTime and hand over to UpdateState, which deducts the
 * free allowance and then either writes the cost or hides the block. A click works out the price
 * from that same reduced leftTime, for the balance check and again for the request.
 */
#include "player/SpeedUpByDiamon.h"

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/MoneyCalculate.h"
#include "player/QueueListManage.h"
#include "player/UseDiamondOption.h"
#include "ui/TsTools.h"

void SpeedUpByDiamon::Awake() {
  SpeedUpBlock::Awake();
  m_immediatelyBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "ImmediatelyBtn");
  m_costLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "ImmediatelyBtn/CostLabel");
  if (m_immediatelyBtn) m_immediatelyBtn->onClick.Add(this, &SpeedUpByDiamon::ImmediatelyOnClick);
}

void SpeedUpByDiamon::Init(const response::UserQueue& queue, const std::shared_ptr<IQueueItem>& item) {
  SpeedUpBlock::Init(queue, item);
}

// Kinds outside the cases get empty strings, which also clears whatever the caller passed in;
// Refresh then blanks the labels without a language lookup.
void SpeedUpByDiamon::GetName(int kind, std::string& name, std::string& description) {
  switch (static_cast<PROCESS_TYPE>(kind)) {
    case PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding:
    case PROCESS_TYPE::PROCESS_TYPE_Trap_Building:
      name = "JS_002";
      description = "JS_003";
      break;
    case PROCESS_TYPE::PROCESS_TYPE_Army_Training:
      name = "JS_008";
      description = "JS_009";
      break;
    case PROCESS_TYPE::PROCESS_TYPE_Science:
      name = "JS_011";
      description = "JS_012";
      break;
    default:
      name.clear();
      description.clear();
      break;
  }
}

void SpeedUpByDiamon::Refresh() {
  if (!m_userQueue) return;
  if (m_queueData && m_queueData->is_immediately == 0) HideAndReposition();
  std::string name, description;
  GetName(m_userQueue->type(), name, description);
  if (m_nameLabel) m_nameLabel->SetText(name.empty() ? std::string() : LanguageString::GetLang(name));
  if (m_descriptLabel)
    m_descriptLabel->SetText(description.empty() ? std::string() : LanguageString::GetLang(description));
  if (auto item = m_queItem.lock()) leftTime = WholeSecondsLeft(*item);
  UpdateState();
}

void SpeedUpByDiamon::OnTick(int64_t seconds) {
  leftTime = seconds;
  UpdateState();
}

// Deducts in place, so leftTime must hold the full time on entry. With 900 seconds left and 300
// free, 600 are priced; with 300 left the result is 0 and the block hides.
void SpeedUpByDiamon::UpdateState() {
  if (!m_userQueue) return;
  if (m_queueData && m_queueData->if_free == 1) leftTime -= QueueDataExtent::FreeTime(m_queueData.get());
  // A queue without a table row can still be paid for; a row with is_immediately 0 rules it out.
  if (leftTime > 0 && (!m_queueData || m_queueData->is_immediately != 0)) {
    if (m_costLabel) m_costLabel->SetText(std::to_string(Price()));
  } else {
    HideAndReposition();
  }
}

int64_t SpeedUpByDiamon::Price() const {
  return MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, static_cast<float>(leftTime));
}

void SpeedUpByDiamon::ImmediatelyOnClick() {
  if (!m_userQueue) return;
  const int64_t price = Price();
  // Nothing left to pay for, so no request goes out.
  if (price <= 0) return;
  const auto& resource = GlobalData::Resource();
  if ((resource ? resource->gold() : 0) > price)
    BuyUseConfirmCallBack();
  else
    UseDiamondOption().DiamondNoEnough([] {});
}

void SpeedUpByDiamon::BuyUseConfirmCallBack() {
  if (!m_userQueue) return;
  request::BuildingReq req;
  req.mutable_item1()->set_itemid(m_userQueue->qid());
  // Id 0 stands for no item, since the cost is paid in gold; SpeedUpByItem::UseItem fills this
  // field with its item.
  req.mutable_item2()->set_itemid(0);
  req.mutable_costres()->set_gold(Price());
  req.set_isimmediately(false);
  QueueListManage::SendQueueSpeedUp(req, [](Network::SocketConnectEventArgs*) {});
}
