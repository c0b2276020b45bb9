/*
 * Calls the Java customer-service adapter through the Java bridge. InitSdk must run first: it
 * stores the adapter's class name, and the other calls log a warning and return while that name is
 * empty. The player's identity is read from the global user and role data at the time of each
 * call, with neutral values when these are absent. Metadata is built as a nested C++ map and
 * converted to Java collections just before the help desk opens.
 */
#include "social/MurelSdkUtil.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SystemInfo.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"

namespace {
struct MurelSdkState {
  std::string javaClass;
};

std::string UserIdText() {
  const auto& user = GlobalData::m_userInfo();
  // Gives "0" while there is no user.
  return std::to_string(user ? user->userID() : 0);
}

// The pointer is borrowed from the global role data and may be null, so callers test it and do not
// keep it.
const RoleInfo* Role() {
  return GlobalData::RoleData().get();
}
}  // namespace

std::string& MurelSdkUtil::m_MurelJavaClass() {
  return ClientState<MurelSdkState>().javaClass;
}

void MurelSdkUtil::InitSdk() {
  engine::Debug::LogWarning("MurelSdkUtil InitSdk start");
  // The stored name also serves as the mark that the adapter was started, which setUserInfo and
  // ShowMurel test.
  m_MurelJavaClass() = kAdapterClass;
  android::JavaBridge::Current().CallStatic(m_MurelJavaClass(), "initialize");
  engine::Debug::LogWarning("MurelSdkUtil InitSdk end");
}

void MurelSdkUtil::setUserInfo() {
  engine::Debug::LogWarning("MurelSdkUtil setUserInfo start");
  if (m_MurelJavaClass().empty()) {
    engine::Debug::LogWarning("MurelSdkUtil setUserInfo: the adapter is not started");
    return;
  }
  const RoleInfo* role = Role();
  // Java arguments go by position, so their order and kinds must match the adapter's method.
  // Without a role the nickname is empty and the kingdom is 0; the explicit int32_t selects a Java
  // int.
  android::JavaBridge::Current().CallStatic(
      m_MurelJavaClass(), "setUserInfo",
      {role ? role->NickName : std::string(), UserIdText(), int32_t{role ? role->ServerLine : 0}});
  engine::Debug::LogWarning("MurelSdkUtil setUserInfo end");
}

// Returns a map with the single key "hs-custom-metadata", whose value is the map of the actual
// entries.
MurelSdkUtil::MetaMap MurelSdkUtil::CustomMetadata() {
  MetaMap inner;
  inner["VersionName"].value = std::string("1.1.0");
  inner["VersionCode"].value = std::string("1.1.0");
  inner["DeviceId"].value = engine::SystemInfo::deviceUniqueIdentifier();
  inner["GameUid"].value = UserIdText();
  inner["hs-tags"].value = std::vector<std::string>{"paid 1", "s1", "google"};
  MetaMap metadata;
  metadata["hs-custom-metadata"].value = std::move(inner);
  return metadata;
}

void MurelSdkUtil::ShowMurel() {
  engine::Debug::LogWarning("MurelSdkUtil ShowMurel start");
  if (m_MurelJavaClass().empty()) {
    engine::Debug::LogWarning("MurelSdkUtil ShowMurel: the adapter is not started");
    return;
  }
  android::JavaBridge& java = android::JavaBridge::Current();
  // The adapter takes the converted metadata under its key once more.
  const android::JavaObject customMap = java.NewObject("java.util.HashMap");
  // The result has two levels under the same key: customMap holds "hs-custom-metadata", whose map
  // holds "hs-custom-metadata" again, and the entries such as "GameUid" lie below that.
  java.CallObject(customMap, "put", {std::string("hs-custom-metadata"), dicToMap(CustomMetadata())});
  const RoleInfo* role = Role();
  const std::string nickname = role ? role->NickName : std::string();
  // The arguments are positional here too; the user id goes as decimal text, the kingdom as an
  // int.
  java.CallStatic(m_MurelJavaClass(), "showMurelChatService",
                  {std::string("murel"), nickname, UserIdText(), std::string(),
                   int32_t{role ? role->ServerLine : 0}, std::string("0"), customMap});
  engine::Debug::LogWarning("MurelSdkUtil ShowMurel end");
}

// Converts depth first: a nested map is complete before it is put into its parent. For example
// {"a": "x", "b": ["y", "z"]} becomes a HashMap with the string x under a and an ArrayList of y
// and z under b.
android::JavaObject MurelSdkUtil::dicToMap(const MetaMap& map) {
  android::JavaBridge& java = android::JavaBridge::Current();
  const android::JavaObject hashMap = java.NewObject("java.util.HashMap");
  for (const auto& [key, entry] : map) {
    // A value whose kind matches none of the branches leaves its key out of the Java map as well.
    if (const auto* text = std::get_if<std::string>(&entry.value)) {
      java.CallObject(hashMap, "put", {key, *text});
    } else if (const auto* texts = std::get_if<std::vector<std::string>>(&entry.value)) {
      const android::JavaObject list = java.NewObject("java.util.ArrayList");
      for (const std::string& item : *texts) java.CallObject(list, "add", {item});
      java.CallObject(hashMap, "put", {key, list});
    } else if (const auto* nested = std::get_if<MetaMap>(&entry.value)) {
      java.CallObject(hashMap, "put", {key, dicToMap(*nested)});
    }
  }
  return hashMap;
}
