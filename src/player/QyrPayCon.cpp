/*
 * Carries a store purchase from the buy request to its consumption and revenue report. Pay hands
 * the product to the Android activity; a finished purchase enters through SendPayDate, which sends
 * it to the game server and, once sent, keeps it in m_pending. OnReceivePayReply takes the
 * matching record out again and, for an accepted result, passes it to Consume. IsPending reads the
 * same list, so an order counts as pending from the successful send until its reply.
 */
#include "player/QyrPayCon.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/AdjustSdkUtil.h"
#include "core/AdwardsSdkUtil.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/JsonParser.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/proto/request.pb.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"
#include "player/QyrPayView.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"

namespace {

void Toast(const std::string& text) {
  if (auto panel = ViewMessagePanel::Instance()) panel->ShowMessage(text);
}

// A Java exception ends here as a log line, so callers carry on without learning of it.
void CallAndroid(const char* method, const std::vector<android::JavaValue>& args) {
  try {
    android::JavaBridge::Current().CallActivity(method, args);
  } catch (const android::JavaException& e) {
    engine::Debug::LogError(std::string("QyrPayCon: ") + method + " failed: " + e.what());
  }
}

// The price of the product in the product details: its currency and amount, or none.
struct Revenue {
  std::string currency;
  float amount = 0.0f;
};
// Expects a JSON object keyed by product id. A priceAmountMicros of 4990000 gives an amount of
// 4.99; a missing product, a missing field or unreadable text gives no revenue.
std::optional<Revenue> RevenueOf(const std::string& details, const std::string& productId) {
  try {
    const auto json = nlohmann::json::parse(details);
    const auto product = json.find(productId);
    if (product == json.end() || !product->is_object()) return std::nullopt;
    const auto& micros = product->at("priceAmountMicros");
    // The amount may come as text or as a number. A failed conversion throws, as at() does for a
    // missing key, and the catch below turns both into an empty result.
    const int64_t amount = micros.is_string() ? std::stoll(micros.get<std::string>()) : micros.get<int64_t>();
    return Revenue{product->at("priceCurrencyCode").get<std::string>(),
                   static_cast<float>(amount) / 1000000.0f};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string Decimal(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace

QyrPayCon& QyrPayCon::Player() {
  return GlobalData::RoleData()->QyrPayConer;
}

void QyrPayCon::Pay(const std::string& productId, const std::string& purchaseId) {
  DataModel::PayMore payload;
  payload.purchaseId = purchaseId;
  payload.deviceId = GlobalData::DeviceID();
  CallAndroid("QyrPayApi", {productId, JsonParser::Conver2Json(payload)});
}

void QyrPayCon::UpdateExchangeInfo(std::vector<response::ExchangeInfo> list, bool /*inTutorial*/) {
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.order() < b.order(); });
  m_ExchangeInforList = std::move(list);
}

void QyrPayCon::OpenExchangeInforView() {
  auto registry = UINodeManager::Instance();
  auto ui = UIManager::Instance();
  if (!registry) return;
  registry->ShowUINodes<QyrPayView>(UIMANAGE_MUTEX::UIMANAGE_PayView, ui ? ui->CenterAnchor() : nullptr,
                                    5.0f);
}

bool QyrPayCon::SendPayDate(DataModel::QyrPAYDATA record) {
  // Set before the record is converted, so that param is built from the completed record.
  record.deviceId = GlobalData::DeviceID();
  request::PayAndroidReq req;
  req.set_op(record.op);
  req.set_pf(record.pf);
  req.set_param(JsonParser::Conver2Json(record));
  req.set_signature(record.signature);
  req.set_signdata(record.signData);
  // The handler looks the relay up when the reply arrives and so holds no pointer to this object.
  const bool sent = Global::SendData(
      req, Network::TCPGameServerCmds::SEND_PUSH_PAYDATA,
      Network::MessageHandlers::Typed<response::PayResponse>(
          "OnReceivePayReply", [](const auto& reply) { QyrPayCon::Player().OnReceivePayReply(reply); }));
  if (sent) m_pending.push_back(std::move(record));
  return sent;
}

void QyrPayCon::OnReceivePayReply(const response::PayResponse& reply) {
  const std::string exchangeId = std::to_string(reply.exchangeid());
  // The reply's numeric pack id is compared as text, 12 as "12". If two pending records share
  // product and pack, the older one is taken, since new ones are appended.
  const auto it = std::find_if(m_pending.begin(), m_pending.end(), [&](const DataModel::QyrPAYDATA& record) {
    return record.productId == reply.productid() && record.purchaseId == exchangeId;
  });
  if (it == m_pending.end()) {
    engine::Debug::LogWarning("QyrPayCon: a purchase reply for no pending purchase (product " +
                              reply.productid() + ", pack " + exchangeId + ", result " +
                              std::to_string(reply.result()) + ")");
    return;
  }
  // Moved out first because the erase invalidates the iterator. The record leaves the list
  // whatever the result, so a refused purchase is no longer pending either.
  const DataModel::QyrPAYDATA record = std::move(*it);
  m_pending.erase(it);
  if (reply.result() == 1 || reply.result() == 3) {
    Consume(record, reply.productid());
    Toast(LanguageString::GetLang("success_pay"));
    return;
  }
  Toast(LanguageString::GetLang("fail_pay") + " error code:" + std::to_string(reply.result()));
}

void QyrPayCon::Consume(const DataModel::QyrPAYDATA& record, const std::string& productId) {
  CallAndroid("QyrPayConsume", {productId});
  const auto chat = QyrChatController::Instance();
  // Consumption has already been requested here, so missing product details only skip the two
  // revenue reports.
  const auto revenue = RevenueOf(chat ? chat->getSkuDetails() : std::string(), record.productId);
  if (!revenue) {
    engine::Debug::LogError("QyrPayCon: no product details of " + record.productId + ", no revenue reported");
    return;
  }
  // Caught here so that a failed conversion report does not keep tracePayEvent from running.
  try {
    AdwardsSdkUtil::reportPerchase(AdwardsSdkUtil::ADWORDS_LABEL_PERCHASE(), Decimal(revenue->amount),
                                   revenue->currency);
  } catch (const android::JavaException& e) {
    engine::Debug::LogError(std::string("QyrPayCon: the conversion report failed: ") + e.what());
  }
  AdjustSdkUtil::tracePayEvent(record.orderId, revenue->amount, revenue->currency);
}

void QyrPayCon::RefreshMonthCard(const response::MonthCardInfo& /*info*/) {}

void QyrPayCon::OnReceiveMonthCard(const response::MonthCardInfo& info) {
  if (info.isallowgive()) Player().RefreshMonthCard(info);
}

bool QyrPayCon::IsPending(const std::string& orderId) const {
  return std::any_of(m_pending.begin(), m_pending.end(),
                     [&](const DataModel::QyrPAYDATA& record) { return record.orderId == orderId; });
}
