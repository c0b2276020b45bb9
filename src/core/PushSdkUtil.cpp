#include "core/PushSdkUtil.h"

#include <variant>

#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"

void PushSdkUtil::initPushSDK() {
  m_PushJavaClass = kPushAdapterClass;
  android::JavaBridge::Current().CallStatic(m_PushJavaClass, "initialize");
  token = getToken();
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
  m_LocalPushCache[msgId] = PushData{message, msgId, seconds};
}
