// The bridge to the app's push adapter on the Java side: starts it and reads the push token
// that the login sends. The local notifications join it later.
#pragma once

#include <string>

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

  static inline std::string m_PushJavaClass;  // the adapter class, once started
  static inline std::string token;            // read by initPushSDK
};
