/*
 * Names, for each record, the members that the JSON conversion handles. The names double as the
 * JSON keys, so renaming a member changes the text exchanged.
 */
#include "player/DataModel.h"

#include "core/JsonRecord.h"

// The QyrPAYDATA list spells out the seven members inherited from SIGNDATA_A before its own seven.
JSON_RECORD_DEFINE(DataModel::Purchase, itemType, orderId, packageName, sku, purchaseTime, purchaseState,
                   developerPayload, token, originalJson, signature)
JSON_RECORD_DEFINE(DataModel::SIGNDATA_A, orderId, packageName, productId, purchaseTime, purchaseState,
                   developerPayload, purchaseToken)
JSON_RECORD_DEFINE(DataModel::PayMore, purchaseId, deviceId)
JSON_RECORD_DEFINE(DataModel::QyrPAYDATA, orderId, packageName, productId, purchaseTime, purchaseState,
                   developerPayload, purchaseToken, signature, purchaseId, signData, op, pf, deviceId,
                   ipAddress)
JSON_RECORD_DEFINE(DataModel::QyrWorldChatJson, ID, Name, Message, Level, ModId, MessageId, allianceRank, asn,
                   allianceId, IsMouth, K, X, Y, Z)
