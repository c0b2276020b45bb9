// The bridge to the customer-service adapter of the app's Java side. Failures of the Java side
// reach the caller.
#pragma once

#include <cstdint>
#include <string>

class MurelSdkUtil {
 public:
  MurelSdkUtil() = delete;

  static constexpr const char* kAdapterClass = "com.tarvos.zorv.adapter.MurelServiceAdapter";

  // Logs a start and an end warning around the adapter's static "initialize"; keeps the class.
  static void InitSdk();
  // Passes the player's identity (user id in decimal, name) to the adapter ("setUserInfo").
  static void setUserInfo(int64_t userId, const std::string& name);

  static std::string& m_javaClass();  // the adapter class, once started
};
