#include "social/MurelSdkUtil.h"

#include "core/ClientContext.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"

namespace {
struct MurelSdkState {
  std::string javaClass;
};
}  // namespace

std::string& MurelSdkUtil::m_javaClass() {
  return ClientState<MurelSdkState>().javaClass;
}

void MurelSdkUtil::InitSdk() {
  engine::Debug::LogWarning("MurelSdkUtil InitSdk start");
  m_javaClass() = kAdapterClass;
  android::JavaBridge::Current().CallStatic(m_javaClass(), "initialize");
  engine::Debug::LogWarning("MurelSdkUtil InitSdk end");
}

void MurelSdkUtil::setUserInfo(int64_t userId, const std::string& name) {
  android::JavaBridge::Current().CallStatic(kAdapterClass, "setUserInfo", {std::to_string(userId), name});
}
