#include "core/PushSdkUtil.h"

#include <variant>

#include "core/ClientContext.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"

namespace {

struct PushSdkState {
  std::string m_PushJavaClass;
  std::string token;
  std::map<std::string, PushData> m_LocalPushCache;
};

PushSdkState& State() {
  return ClientState<PushSdkState>();
}

}  // namespace

std::string& PushSdkUtil::m_PushJavaClass() {
  return State().m_PushJavaClass;
}

std::string& PushSdkUtil::token() {
  return State().token;
}

std::map<std::string, PushData>& PushSdkUtil::m_LocalPushCache() {
  return State().m_LocalPushCache;
}

void PushSdkUtil::initPushSDK() {
  m_PushJavaClass() = kPushAdapterClass;
  android::JavaBridge::Current().CallStatic(m_PushJavaClass(), "initialize");
  token() = getToken();
}

std::string PushSdkUtil::getToken() {
  try {
    android::JavaValue value = android::JavaBridge::Current().CallStatic(kTokenClass, "getToken");
    if (auto* text = std::get_if<std::string>(&value)) return *text;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("error in push :") + e.what());
  }
  return {};
}

void PushSdkUtil::localNotify(const std::string& msgId, const std::string& message, int64_t seconds) {
  if (seconds <= 0) return;
  m_LocalPushCache()[msgId] = PushData{message, msgId, seconds};
}
