// A stand-in for the store side of the app's Android part, for tests and the local demo. It
// answers the activity calls "QyrPayApi" (buy a product) and "QyrPayConsume" (consume its
// purchase) and passes every other call to the bridge it wraps. A purchase succeeds unless a
// failure was scripted for it; it is signed with the stand-in's key (HMAC-SHA256 of the purchase
// data, as hex), kept as owned until consumed, and sent to the receiver object as the message
// "ReceivePayDataAll". Owned purchases are kept in a file, so a new stand-in on the same file (a
// new start of the app) can deliver them again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaBridge.h"

namespace android {

class StoreStandIn : public JavaBridge {
 public:
  static constexpr std::uint64_t kMaxOwnedFileBytes = 1u << 20;

  struct Settings {
    std::string ownedFile;   // the owned purchases, kept across starts
    std::string signingKey;  // the key the game server checks signatures with
    std::string packageName = "com.vh.varnhold.gp";
    std::string receiver = "QyrChatController";  // the scene object the messages go to
  };

  explicit StoreStandIn(Settings settings, std::shared_ptr<JavaBridge> inner = nullptr);

  JavaValue CallStatic(std::string_view className, std::string_view method,
                       const std::vector<JavaValue>& args = {}) override;
  JavaValue CallActivity(std::string_view method, const std::vector<JavaValue>& args = {}) override;
  // Objects are the wrapped bridge's.
  JavaObject NewObject(std::string_view className) override { return m_inner->NewObject(className); }
  JavaValue CallObject(JavaObject object, std::string_view method,
                       const std::vector<JavaValue>& args = {}) override {
    return m_inner->CallObject(object, method, args);
  }

  // The next purchase fails: the receiver gets the empty text and nothing is owned.
  void FailNextPurchase() { ++m_failures; }
  // Sends every owned purchase again, oldest first, as a new start of the app does.
  void DeliverOwned();
  // Sends the product details text as the message "ReceiveSkuDetails".
  void DeliverSkuDetails(const std::string& details);

  // Order ids of the owned (bought, not consumed) purchases, oldest first.
  std::vector<std::string> OwnedOrders() const;
  // The product ids of the consumed purchases, in the order consumed (this stand-in's own).
  const std::vector<std::string>& ConsumedProducts() const { return m_consumed; }

  // The signature of data under key: HMAC-SHA256 as 64 lower-case hex digits.
  static std::string Sign(std::string_view key, std::string_view data);

 private:
  struct Owned {
    std::string orderId;
    std::string productId;
    std::string purchaseJson;  // the record as delivered
  };
  void Purchase(const std::string& productId, const std::string& payload);
  void Consume(const std::string& productId);
  void Load();
  void Save() const;

  Settings m_settings;
  std::shared_ptr<JavaBridge> m_inner;
  int m_failures = 0;
  std::int64_t m_nextOrder = 1;
  std::vector<Owned> m_owned;
  std::vector<std::string> m_consumed;
  bool m_fileUnreadable = false;  // the owned file exists but could not be read: never overwritten
};

}  // namespace android
