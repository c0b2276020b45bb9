// The bridge to the app's push adapter on the Java side: starts it, reads the push token that
// the login sends, and keeps the one-shot local notifications scheduled (their hand-over to the
// adapter and their store per user grow with the push feature).
#pragma once

#include <cstdint>
#include <map>
#include <string>

// One scheduled local notification.
struct PushData {
  std::string message;      // text shown
  std::string pushType;     // notification id (the key of the cache)
  int64_t delaySecond = 0;  // seconds from scheduling until it fires
};

class PushSdkUtil {
 public:
  PushSdkUtil() = delete;

  static constexpr const char* kPushAdapterClass = "com.tarvos.zorv.adapter.PushServiceAdapter";
  static constexpr const char* kTokenClass = "com.firebase.AndroidPushSdkUtil";

  // Starts the adapter (its static "initialize"), then reads the token. A failure of the Java
  // side reaches the caller.
  static void initPushSDK();
  // The push token (static "getToken" of the token class); a failure is logged ("error in push :")
  // and gives the empty text, as does a device without the service.
  static std::string getToken();
  // Schedules (or replaces) the notification of msgId `seconds` from now; seconds of 0 or less
  // schedule nothing.
  static void localNotify(const std::string& msgId, const std::string& message, int64_t seconds);
  // After each login reply: the cache starts again for the player who logged in.
  static void InitLocalCache() { m_LocalPushCache().clear(); }

  // The values of the current client context.
  static std::string& m_PushJavaClass();                       // the adapter class, once started
  static std::string& token();                                 // read by initPushSDK
  static std::map<std::string, PushData>& m_LocalPushCache();  // scheduled, by id
};
