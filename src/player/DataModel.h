// The JSON records of the store purchases and of the chat lines, as the app's Android side and
// the chat plug-in write them. Each member is named by its JSON key.
#pragma once

#include <cstdint>
#include <string>

#include "core/JsonRecordFwd.h"

class DataModel {
 public:
  // A finished store purchase as the Android side delivers it.
  struct Purchase {
    std::string itemType;
    std::string orderId;
    std::string packageName;
    std::string sku;
    int64_t purchaseTime = 0;
    int32_t purchaseState = 0;
    std::string developerPayload;  // the PayMore text given to the purchase call
    std::string token;
    std::string originalJson;  // the store's signed purchase data (a SIGNDATA_A)
    std::string signature;     // the store's signature of originalJson
  };

  // The store's purchase data.
  struct SIGNDATA_A {
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    int32_t purchaseState = 0;
    std::string developerPayload;
    std::string purchaseToken;
  };

  // The payload the client attaches to a purchase.
  struct PayMore {
    std::string purchaseId;  // the shop pack's id in decimal
    std::string deviceId;
  };

  // The purchase as relayed to the game server.
  struct QyrPAYDATA : SIGNDATA_A {
    QyrPAYDATA() = default;
    explicit QyrPAYDATA(const SIGNDATA_A& data) : SIGNDATA_A(data) {}
    std::string signature;
    std::string purchaseId;
    std::string signData;
    std::string op;
    std::string pf;
    std::string deviceId;
    std::string ipAddress;  // always empty
  };

  // One chat line.
  struct QyrWorldChatJson {
    std::string ID;
    std::string Name;
    std::string Message;
    std::string Level;
    std::string ModId;
    std::string MessageId;
    int32_t allianceRank = 0;
    std::string asn;
    std::string allianceId;
    bool IsMouth = false;
    int32_t K = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;
  };
};

JSON_RECORD_DECLARE(DataModel::Purchase)
JSON_RECORD_DECLARE(DataModel::SIGNDATA_A)
JSON_RECORD_DECLARE(DataModel::PayMore)
JSON_RECORD_DECLARE(DataModel::QyrPAYDATA)
JSON_RECORD_DECLARE(DataModel::QyrWorldChatJson)
