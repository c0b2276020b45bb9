#include "social/MurelSdkUtil.h"

#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"

void MurelSdkUtil::InitSdk() {
  engine::Debug::LogWarning("MurelSdkUtil InitSdk start");
  m_javaClass = kAdapterClass;
  android::JavaBridge::Current().CallStatic(m_javaClass, "initialize");
  engine::Debug::LogWarning("MurelSdkUtil InitSdk end");
}

void MurelSdkUtil::setUserInfo(int64_t userId, const std::string& name) {
  android::JavaBridge::Current().CallStatic(kAdapterClass, "setUserInfo", {std::to_string(userId), name});
}
