// The bridge to the customer-service adapter of the app's Java side: started after login, told
// who the player is, and asked to open its help desk with the player's identity and a metadata
// map. Failures of the Java side reach the caller.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/android/JavaBridge.h"

namespace response {
class LoginResponse;
}

class MurelSdkUtil {
 public:
  MurelSdkUtil() = delete;

  static constexpr const char* kAdapterClass = "CustomerServiceAdapter";

  // A metadata value: a text, a list of texts or a nested map; any other kind (a number) is
  // not passed to the Java side.
  struct MetaValue;
  using MetaMap = std::map<std::string, MetaValue>;
  struct MetaValue {
    std::variant<std::monostate, std::string, std::vector<std::string>, MetaMap, int64_t> value;
  };

  // Keeps the adapter class and calls its "initialize".
  static void InitSdk();
  // Login step, after the scene change that follows login: InitSdk, then setUserInfo.
  static void LoginReceive(const response::LoginResponse& reply);
  // The player's nickname, user id (decimal) and kingdom (a boxed int) to the adapter.
  static void setUserInfo();
  // Opens the help desk with the player's identity and the metadata; nothing before InitSdk.
  static void ShowMurel();

  // The metadata of the help desk: the app's version, the device and the player, with tags.
  static MetaMap CustomMetadata();
  // A Java "java.util.HashMap" holding the map ("put"), lists as "java.util.ArrayList" ("add")
  // and nested maps converted alike; values of other kinds are skipped.
  static android::JavaObject dicToMap(const MetaMap& map);

  static std::string& m_MurelJavaClass();  // the adapter class, once InitSdk ran
};
