// The device identity of GlobalData: the ids the login request and the analytics posts carry.
#include <variant>

#include "core/GlobalData.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/SystemInfo.h"

namespace {

// The text of a Java answer; empty for no value or another type.
std::string TextOf(const android::JavaValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : std::string();
}

}  // namespace

std::string GlobalData::DeviceID() {
  if (m_DeviceID.empty()) {
    m_DeviceID = engine::SystemInfo::deviceUniqueIdentifier();
    std::string answer = TextOf(android::JavaBridge::Current().CallActivity("QyrGetDeviceUid"));
    if (!answer.empty()) m_DeviceID = std::move(answer);
  }
  return m_DeviceID;
}

std::string GlobalData::GaidID() {
  if (m_GaidId.empty()) {
    m_GaidId = engine::SystemInfo::deviceUniqueIdentifier();
    try {
      android::JavaBridge& java = android::JavaBridge::Current();
      const android::JavaValue resolver = java.CallActivity("getContentResolver");
      std::string answer = TextOf(java.CallStatic("android.provider.Settings$Secure", "getString",
                                                  {resolver, std::string("android_id")}));
      if (!answer.empty()) m_GaidId = std::move(answer);
    } catch (const std::exception&) {
      m_GaidId = engine::SystemInfo::deviceUniqueIdentifier();
    }
  }
  return m_GaidId;
}

void GlobalData::InitDeviceId() {
  m_DeviceID = DeviceID();
  m_GaidId = GaidID();
}
