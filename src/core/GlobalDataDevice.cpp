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
  std::string& id = m_DeviceID();
  if (id.empty()) {
    id = engine::SystemInfo::deviceUniqueIdentifier();
    std::string answer = TextOf(android::JavaBridge::Current().CallActivity("QyrGetDeviceUid"));
    if (!answer.empty()) id = std::move(answer);
  }
  return id;
}

std::string GlobalData::GaidID() {
  std::string& id = m_GaidId();
  if (id.empty()) {
    id = engine::SystemInfo::deviceUniqueIdentifier();
    try {
      android::JavaBridge& java = android::JavaBridge::Current();
      const android::JavaValue resolver = java.CallActivity("getContentResolver");
      std::string answer = TextOf(java.CallStatic("android.provider.Settings$Secure", "getString",
                                                  {resolver, std::string("android_id")}));
      if (!answer.empty()) id = std::move(answer);
    } catch (const std::exception&) {
      id = engine::SystemInfo::deviceUniqueIdentifier();
    }
  }
  return id;
}

void GlobalData::InitDeviceId() {
  m_DeviceID() = DeviceID();
  m_GaidId() = GaidID();
}
