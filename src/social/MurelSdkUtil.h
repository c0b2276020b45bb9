// The bridge to the customer-service adapter of the app's Java side. Failures of the Java side
// reach the caller.
#pragma once

#include <cstdint>
#include <string>

namespace response {
class LoginResponse;
}

class MurelSdkUtil {
 public:
  MurelSdkUtil() = delete;

  static constexpr const char* kAdapterClass = "com.tarvos.zorv.adapter.MurelServiceAdapter";

  // Logs a start and an end warning around the adapter's static "initialize"; keeps the class.
  static void InitSdk();
  // Login step, after the scene change that follows login: InitSdk, then setUserInfo with the
  // reply's user id and the player's name.
  static void LoginReceive(const response::LoginResponse& reply);
  // Passes the player's identity (user id in decimal, name) to the adapter ("setUserInfo").
  static void setUserInfo(int64_t userId, const std::string& name);

  static std::string& m_javaClass();  // the adapter class, once started
};
