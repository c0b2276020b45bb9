/*
 * Holds the chat controller's start-up, its dispatch of messages from the native side and its
 * purchase relay. A purchase arrives as JSON text, is checked against those already on their way,
 * waits in cachePurchaseList and is passed to QyrPayCon once login has finished. It leaves the
 * list when it was sent or cannot be read, and stays for another attempt when sending failed.
 * Product prices are cut out of the store's details text on first use and then kept.
 */
#include "social/QyrChatController.h"

#include <algorithm>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/JsonParser.h"
#include "data/LanguageString.h"
#include "net/PlayerNetwork.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "player/DataModel.h"
#include "player/QyrPayCon.h"
#include "ui/ViewMessagePanel.h"

namespace {
// Kept in the client context, so the instance and the login time belong to one client and not to
// the process.
struct ChatControllerState {
  engine::Ref<QyrChatController> instance;  // Instance
  int64_t userLoginTime = 0;
};

// The product details until the store sends its own: six diamond packs priced in CNY.
constexpr const char* kSampleSkuDetails =
    R"({"gold_0":{"price":"¥18.00","priceAmountMicros":18000000,"priceCurrencyCode":"CNY","title":"280"},)"
    R"("gold_1":{"price":"¥48.00","priceAmountMicros":48000000,"priceCurrencyCode":"CNY","title":"800"},)"
    R"("gold_2":{"price":"¥98.00","priceAmountMicros":98000000,"priceCurrencyCode":"CNY","title":"1700"},)"
    R"("gold_3":{"price":"¥198.00","priceAmountMicros":198000000,"priceCurrencyCode":"CNY","title":"3600"},)"
    R"("gold_4":{"price":"¥488.00","priceAmountMicros":488000000,"priceCurrencyCode":"CNY","title":"9500"},)"
    R"("gold_5":{"price":"¥998.00","priceAmountMicros":998000000,"priceCurrencyCode":"CNY","title":"22000"}})";

constexpr int kPricedProducts = 9;  // gold_0 to gold_8

// The price table: for each product key in turn, the text between the two quotes after the
// first "price" that follows the key, searching on from where the previous product ended.
std::map<std::string, std::string> ReadPrices(const std::string& details) {
  // With the sample details, gold_0 to gold_5 get their prices, while gold_6 to gold_8 are logged
  // and stay empty.
  std::map<std::string, std::string> prices;
  std::size_t position = 0;
  for (int i = 0; i < kPricedProducts; ++i) {
    const std::string key = "gold_" + std::to_string(i);
    // Creates the entry before the search, so each of the nine keys exists afterwards, with an
    // empty text when its price was not found.
    std::string& price = prices[key];
    // The search moves forward, so the products must stand in the text in the order of their
    // numbers.
    const std::size_t at = details.find(key, position);
    if (at == std::string::npos) {
      engine::Debug::LogError("SkuPriceDict: no product " + key);
      continue;
    }
    const std::size_t label = details.find("price", at + key.size());
    if (label == std::string::npos) {
      engine::Debug::LogError("SkuPriceDict: no price of " + key);
      continue;
    }
    // Skips the five letters of price and its closing quote, so the next quote found opens the
    // value. In "price":"¥18.00" the text between the following two quotes is ¥18.00.
    const std::size_t open = details.find('"', label + 6);
    // A missing opening quote is carried over as npos, so one test below covers both quotes.
    const std::size_t close = open == std::string::npos ? open : details.find('"', open + 1);
    if (close == std::string::npos) {
      engine::Debug::LogError("SkuPriceDict: no price text of " + key);
      continue;
    }
    price = details.substr(open + 1, close - open - 1);
    engine::Debug::Log("SkuPriceDict: " + key + " " + price);
    // Moves on after a success only; a product that was not found leaves the start for the next
    // one unchanged.
    position = close + 1;
  }
  return prices;
}

}  // namespace

// Starting with the sample details lets GetPriceById answer before the store has sent anything.
QyrChatController::QyrChatController() : skuDetails(kSampleSkuDetails) {}

QyrChatController::~QyrChatController() = default;

engine::Ref<QyrChatController> QyrChatController::Instance() {
  return ClientState<ChatControllerState>().instance;
}

int64_t& QyrChatController::UserLoginTime() {
  return ClientState<ChatControllerState>().userLoginTime;
}

void QyrChatController::Awake() {
  auto& instance = ClientState<ChatControllerState>().instance;
  // The first controller stays the instance; OnDestroy frees the slot only for that one.
  if (!instance) instance = engine::Ref<QyrChatController>(this);
  ReadChatSettings();
  ReadTranslateSettings();
}

void QyrChatController::OnDestroy() {
  auto& instance = ClientState<ChatControllerState>().instance;
  if (instance.Get() == this) instance.Reset();
}

// ============================================================================================
// [SECTION] Purchases
// ============================================================================================

void QyrChatController::OnNativeMessage(std::string_view method, const std::string& text) {
  // The names must match those the native side sends, letter by letter. What is no purchase or
  // push message is offered to the chat part, and a name it does not take either is logged.
  if (method == "ReceivePayDataAll") {
    ReceivePayDataAll(text);
  } else if (method == "ReceiveSkuDetails") {
    ReceiveSkuDetails(text);
  } else if (method == "ConsumeFinished") {
    ConsumeFinished(text);
  } else if (method == "onPushRegistSuccess") {
    onPushRegistSuccess(text);
  } else if (!OnChatMessage(method, text)) {
    engine::Debug::LogWarning("QyrChatController: no callback " + std::string(method));
  }
}

void QyrChatController::ReceivePayDataAll(const std::string& purchaseJson) {
  // An empty text stands for a failed payment: the player is told if the message panel exists, and
  // nothing is queued.
  if (purchaseJson.empty()) {
    if (auto panel = ViewMessagePanel::Instance()) panel->ShowMessage(LanguageString::GetLang("fail_pay"));
    return;
  }
  // The store delivers an unconsumed purchase again at each start: one already waiting here or
  // for its reply is not relayed a second time.
  // The order id is the store's signed one, in originalJson, as the relayed records hold it.
  const auto purchase = JsonParser::Convert2Type<DataModel::Purchase>(purchaseJson);
  const auto signedData =
      purchase ? JsonParser::Convert2Type<DataModel::SIGNDATA_A>(purchase->originalJson) : std::nullopt;
  // Looks for purchases already handed to QyrPayCon. This needs a readable, non-empty order id;
  // without one, only the comparison of the whole text below can find a duplicate.
  const bool pending =
      signedData && !signedData->orderId.empty() && QyrPayCon::Player().IsPending(signedData->orderId);
  if (pending || std::find(cachePurchaseList.begin(), cachePurchaseList.end(), purchaseJson) !=
                     cachePurchaseList.end()) {
    engine::Debug::Log("ReceivePayDataAll: the purchase is already on its way");
    return;
  }
  // Queued before the login test, so a purchase that arrives during login is kept and waits for a
  // later SendAllPayToServer.
  cachePurchaseList.push_back(purchaseJson);
  const auto network = Network::PlayerNetwork::Instance();
  if (network && network->finishLogin) SendAllPayToServer();
}

void QyrChatController::ConsumeFinished(const std::string& text) {
  engine::Debug::Log("ConsumeFinished: " + text);
}

// Relays one purchase per call, the oldest; further ones wait for further calls.
void QyrChatController::SendAllPayToServer() {
  if (cachePurchaseList.empty()) return;
  // A purchase that could not be sent stays at the front and is tried first next time. One that
  // cannot be read is removed like a sent one, so that it does not block those behind it.
  if (SendPayToServer(cachePurchaseList.front()) == Relay::NotSent) return;
  cachePurchaseList.erase(cachePurchaseList.begin());
}

QyrChatController::Relay QyrChatController::SendPayToServer(const std::string& purchaseJson) {
  // The purchase is JSON within JSON: originalJson and developerPayload are strings in the outer
  // object that hold JSON texts of their own. All three must be readable, and the inner two are
  // parsed only if the outer one was.
  const auto purchase = JsonParser::Convert2Type<DataModel::Purchase>(purchaseJson);
  const auto data =
      purchase ? JsonParser::Convert2Type<DataModel::SIGNDATA_A>(purchase->originalJson) : std::nullopt;
  const auto payload =
      purchase ? JsonParser::Convert2Type<DataModel::PayMore>(purchase->developerPayload) : std::nullopt;
  if (!purchase || !data || !payload) {
    // The text may hold the store's purchase token: only its size is logged.
    engine::Debug::LogError("SendPayToServer: a purchase that cannot be read is dropped (" +
                            std::to_string(purchaseJson.size()) + " characters)");
    return Relay::Unreadable;
  }
  // The record starts as a copy of the signed order data; the fields below add the platform, the
  // purchase id from the payload and the proof of purchase.
  DataModel::QyrPAYDATA record(*data);
  record.op = "google_play";
  record.pf = "google_play";
  record.purchaseId = payload->purchaseId;
  // The signed text is passed on exactly as received, because the signature covers these very
  // characters; writing the JSON anew could make the check fail.
  record.signData = purchase->originalJson;
  record.signature = purchase->signature;
  // The record is moved away here and must not be used after this call.
  return QyrPayCon::Player().SendPayDate(std::move(record)) ? Relay::Sent : Relay::NotSent;
}

std::string QyrChatController::GetPriceById(const std::string& id) {
  // Read once and kept: while the table is set, a change of skuDetails has no effect here.
  if (!SkuPriceDict) SkuPriceDict = ReadPrices(skuDetails);
  // With the sample details "gold_1" gives "¥48.00". A key outside gold_0 to gold_8 is logged and
  // gives an empty text; a known key without a price also gives an empty text, but was logged when
  // the table was read.
  const auto it = SkuPriceDict->find(id);
  if (it == SkuPriceDict->end()) {
    engine::Debug::LogError("GetPriceById: no price of " + id);
    return {};
  }
  return it->second;
}

// The text of the message is ignored; its arrival alone triggers the notice to the player.
void QyrChatController::onPushRegistSuccess(const std::string&) {
  if (auto panel = ViewMessagePanel::Show()) panel->ShowMessage(LanguageString::GetLang("loading_007"));
}
