/*
 * Plays a store whose purchases arrive as activity calls, become signed JSON and stay owned until
 * consumed. Results of the two store calls go out as native messages, and other calls pass to the
 * wrapped bridge. The constructor loads the optional file, and each completed purchase or
 * consumption writes the whole state back before its message is sent, so the order counter and the
 * owned list carry over to the next run.
 */
#include "platform/android/StoreStandIn.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/android/NativeMessages.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"

namespace android {
namespace {

using Json = nlohmann::ordered_json;

// A missing or non-text argument reads as empty, which Purchase answers as a failed purchase.
std::string TextArg(const std::vector<JavaValue>& args, std::size_t index) {
  const auto* text = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
  return text ? *text : std::string();
}

constexpr std::int64_t kLastOrder = std::numeric_limits<std::int64_t>::max();

// The order counter as the file keeps it: a whole number from 1 to the largest 64-bit value. A
// fraction, an exponent form such as 1e300, text or anything out of that range is refused
// (throws), so that the file is kept as it is.
std::int64_t NextOrderOf(const Json& value) {
  // The JSON parser keeps non-negative integers as unsigned, so the upper bound is checked in that
  // type before the cast. Parsed negatives reach the signed branch and, like 0, end at the throw.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number >= 1 && number <= static_cast<std::uint64_t>(kLastOrder))
      return static_cast<std::int64_t>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= 1) return number;
  }
  throw std::runtime_error("nextOrder is not a whole number from 1 to " + std::to_string(kLastOrder) + ": " +
                           value.dump());
}

std::int64_t NowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

StoreStandIn::StoreStandIn(Settings settings, std::shared_ptr<JavaBridge> inner)
    : m_settings(std::move(settings)),
      m_inner(inner ? std::move(inner) : std::make_shared<DesktopJavaBridge>()) {
  Load();
}

JavaValue StoreStandIn::CallStatic(std::string_view className, std::string_view method,
                                   const std::vector<JavaValue>& args) {
  return m_inner->CallStatic(className, method, args);
}

JavaValue StoreStandIn::CallActivity(std::string_view method, const std::vector<JavaValue>& args) {
  if (method == "QyrPayApi") {
    Purchase(TextArg(args, 0), TextArg(args, 1));
    return {};
  }
  if (method == "QyrPayConsume") {
    Consume(TextArg(args, 0));
    return {};
  }
  return m_inner->CallActivity(method, args);
}

void StoreStandIn::Purchase(const std::string& productId, const std::string& payload) {
  // A pending failure is used up by any purchase, even one with an empty product id; an empty id
  // alone fails without touching the count. The receiver sees either failure as an empty text.
  if (m_failures > 0 || productId.empty()) {
    if (m_failures > 0) --m_failures;
    SendNativeMessage(m_settings.receiver, "ReceivePayDataAll", "");
    return;
  }
  // Stops before the increment below could overflow. The largest value is therefore not given out
  // as an order, yet remains a valid counter when the file is loaded again.
  if (m_nextOrder == kLastOrder) {  // the counter cannot go on: no order number is left
    engine::Debug::LogError("StoreStandIn: no order number is left for a purchase of " + productId);
    SendNativeMessage(m_settings.receiver, "ReceivePayDataAll", "");
    return;
  }
  const std::int64_t time = NowMillis();
  Owned owned;
  // The old value goes into the id: a counter of 7 gives "GPA.0000-7" and leaves 8 to be saved.
  owned.orderId = "GPA.0000-" + std::to_string(m_nextOrder++);
  owned.productId = productId;
  const std::string token = "token-" + owned.orderId;
  Json data;
  data["orderId"] = owned.orderId;
  data["packageName"] = m_settings.packageName;
  data["productId"] = productId;
  data["purchaseTime"] = time;
  data["purchaseState"] = 0;
  data["developerPayload"] = payload;
  data["purchaseToken"] = token;
  // The signature covers exactly these bytes, so the same string is both signed and embedded. A
  // verifier must use the embedded text as it stands, since a different key order or spacing would
  // give another signature.
  const std::string originalJson = data.dump();
  Json purchase;
  purchase["itemType"] = "inapp";
  purchase["orderId"] = owned.orderId;
  purchase["packageName"] = m_settings.packageName;
  purchase["sku"] = productId;
  purchase["purchaseTime"] = time;
  purchase["purchaseState"] = 0;
  purchase["developerPayload"] = payload;
  purchase["token"] = token;
  purchase["originalJson"] = originalJson;
  purchase["signature"] = Sign(m_settings.signingKey, originalJson);
  owned.purchaseJson = purchase.dump();
  m_owned.push_back(owned);
  // A failed save is only logged; the purchase stays owned in memory and is still delivered.
  Save();
  SendNativeMessage(m_settings.receiver, "ReceivePayDataAll", owned.purchaseJson);
}

void StoreStandIn::Consume(const std::string& productId) {
  for (auto it = m_owned.begin(); it != m_owned.end(); ++it) {
    if (it->productId != productId) continue;
    m_consumed.push_back(productId);
    // Takes the oldest purchase of the product and leaves further ones owned. Erasing invalidates
    // the iterator, so the loop must end here.
    m_owned.erase(it);
    Save();
    SendNativeMessage(m_settings.receiver, "ConsumeFinished", productId);
    return;
  }
  engine::Debug::LogWarning("StoreStandIn: no owned purchase of " + productId + " to consume");
}

void StoreStandIn::DeliverOwned() {
  // Sends the stored text unchanged, so order id and signature match the first delivery. Nothing
  // is marked as delivered: each call sends the whole owned list again.
  for (const auto& owned : m_owned)
    SendNativeMessage(m_settings.receiver, "ReceivePayDataAll", owned.purchaseJson);
}

void StoreStandIn::DeliverSkuDetails(const std::string& details) {
  SendNativeMessage(m_settings.receiver, "ReceiveSkuDetails", details);
}

std::vector<std::string> StoreStandIn::OwnedOrders() const {
  std::vector<std::string> orders;
  for (const auto& owned : m_owned) orders.push_back(owned.orderId);
  return orders;
}

// HMAC-SHA256 as lowercase hex: the 32-byte digest gives 64 characters.
std::string StoreStandIn::Sign(std::string_view key, std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &size);
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    // Room for two digits and the terminating zero; the padding turns byte 10 into "0a", which
    // keeps the length fixed.
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

void StoreStandIn::Load() {
  if (m_settings.ownedFile.empty()) return;
  std::error_code ec;
  // With the error code this overload reports failure as false instead of throwing, so a path that
  // cannot be checked loads nothing.
  if (!std::filesystem::exists(m_settings.ownedFile, ec)) return;
  const auto text = engine::ReadWholeFile(m_settings.ownedFile, kMaxOwnedFileBytes);
  try {
    // Thrown here so that a failed read ends in the same handler as bad JSON or a missing key.
    if (!text) throw std::runtime_error("unreadable or too large");
    const Json file = Json::parse(*text);
    m_nextOrder = NextOrderOf(file.at("nextOrder"));
    for (const auto& entry : file.at("owned"))
      m_owned.push_back({entry.at("orderId").get<std::string>(), entry.at("productId").get<std::string>(),
                         entry.at("purchase").get<std::string>()});
  } catch (const std::exception& e) {
    // Turns Save off for the life of this object, so the file is not overwritten. Entries read
    // before the error are dropped, while a counter already read stays in use.
    m_fileUnreadable = true;
    m_owned.clear();
    engine::Debug::LogError("StoreStandIn: the owned purchases in " + m_settings.ownedFile +
                            " cannot be read, and are kept as they are: " + e.what());
  }
}

void StoreStandIn::Save() const {
  if (m_settings.ownedFile.empty() || m_fileUnreadable) return;
  Json file;
  file["nextOrder"] = m_nextOrder;
  file["owned"] = Json::array();
  for (const auto& owned : m_owned)
    file["owned"].push_back(
        {{"orderId", owned.orderId}, {"productId", owned.productId}, {"purchase", owned.purchaseJson}});
  if (const auto failure = engine::WriteFileAtomically(m_settings.ownedFile, file.dump()))
    engine::Debug::LogError("StoreStandIn: cannot keep the owned purchases: " + *failure);
}

}  // namespace android
