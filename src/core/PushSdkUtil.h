// The bridge to the app's push adapter on the Java side: starts it, reads the push token that
// the login sends, and keeps the one-shot local notifications (queue ends, the welcome-back
// messages of a new account), stored per user in the settings store and handed to the adapter
// as one JSON list.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/JsonRecordFwd.h"

namespace response {
class UserQueue;
}

// One scheduled local notification, written to the JSON list field by field in this order.
struct PushData {
  std::string message;      // text shown
  std::string pushType;     // notification id (the key of the cache)
  int64_t delaySecond = 0;  // seconds from now until it fires
  int64_t triggerTime = 0;  // the local clock's ticks when scheduled + delaySecond x 1,000,000 (sort key)
  int64_t endTime = 0;      // server seconds when it fires
};
JSON_RECORD_DECLARE(PushData)

class PushSdkUtil {
 public:
  PushSdkUtil() = delete;

  static constexpr const char* kPushAdapterClass = "com.tarvos.zorv.adapter.PushServiceAdapter";
  static constexpr const char* kTokenClass = "com.firebase.AndroidPushSdkUtil";
  static constexpr int MAX = 40;  // notifications handed to the adapter at most
  static constexpr const char* PUSH_LOCAL_CACHE = "push_local_cache";
  static constexpr const char* kLocalCacheSuffix = "_push_local_cache";  // after the user id
  static constexpr int kQueueInfoCommand = 10001;                        // QUEUE_INFO

  // Starts the adapter (its static "initialize"), then reads the token. A failure of the Java
  // side reaches the caller.
  static void initPushSDK();
  // The push token (static "getToken" of the token class); a failure is logged ("error in push :")
  // and gives the empty text, as does a device without the service.
  static std::string getToken();
  // With seconds > 0 schedules (or replaces) the notification of msgId; then hands every entry
  // not yet due, at most the MAX latest by triggerTime, to the adapter ("initLocalNotifyOnceSet")
  // and stores that list under the user's key. Entries already due stay in the cache.
  static void localNotify(const std::string& msgId, const std::string& message, int64_t seconds);
  // Removes the id from the cache, then hands the list over again.
  static void cancelLocalNotify(const std::string& msgId);
  // The adapter's daily notification ("initLocalNotifyEveryDayCycleSet"); nothing calls it.
  static void localNotifyEveryDay(const std::string& message, int type, int64_t time);
  // Stores the list's JSON text under the user's key, once the login has given the user.
  static void UpdateLocalCache(const std::string& json);
  // After each login reply: the cache again from the user's key ("message", "pushType" and
  // "endTime" of each element). A text that does not read as such a list leaves the cache
  // empty (logged); of entries with the same id the last one is kept.
  static void InitLocalCache();
  // A queue push (command 10001 only, a queue with an item): schedules the notification of the
  // queue's end under its item id, or cancels it when the queue is over or told to stop.
  static void pushQueueMessage(int command, const response::UserQueue& queue);
  // The user's settings key ("<user id>_push_local_cache"); empty before the login.
  static std::string LocalCacheKey();

  // The values of the current client context.
  static std::string& m_PushJavaClass();                       // the adapter class, once started
  static std::string& token();                                 // read by initPushSDK
  static std::map<std::string, PushData>& m_LocalPushCache();  // scheduled, by id
};
