/*
 * Every change to the scheduled notifications runs through localNotify, which updates the cache,
 * rebuilds the list of entries still ahead, stores it and hands it to the Java adapter.
 * pushQueueMessage turns a queue's state into such a call, and cancelLocalNotify reuses it with
 * zero seconds. InitLocalCache is the way back from the settings store and needs the user id, so
 * it belongs after the login. Due times are kept in server seconds, so the remaining delay can be
 * worked out afresh on each call.
 */
#include "core/PushSdkUtil.h"

#include <algorithm>
#include <charconv>
#include <variant>
#include <vector>

#include "core/ClientContext.h"
#include "core/GameQueries.h"
#include "core/GlobalData.h"
#include "core/JsonParser.h"
#include "core/JsonRecord.h"
#include "data/LanguageString.h"
#include "net/proto/response.pb.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SettingsStore.h"
#include "platform/text/DateTime.h"

JSON_RECORD_DEFINE(PushData, message, pushType, delaySecond, triggerTime, endTime)

namespace {

struct PushSdkState {
  std::string m_PushJavaClass;
  std::string token;
  std::map<std::string, PushData> m_LocalPushCache;
};

PushSdkState& State() {
  return ClientState<PushSdkState>();
}

constexpr int64_t kTicksPerDelaySecond = 1'000'000;

// The queue types and the texts of their notifications.
const char* QueueText(int type) {
  switch (type) {
    case 8:  // Science
      return "pn_002";
    case 2:  // Army_Training
      return "pn_003";
    case 3:  // Trap_Building
      return "pn_004";
    case 9:  // Equip
      return "pn_005";
    default:  // 1 UpgradeBuilding and every other
      return "pn_001";
  }
}

// "endTime" as stored: a number, or a decimal text.
std::optional<int64_t> EndTime(const JsonValue& value) {
  // A number with a fraction is refused here, and one refused end time makes InitLocalCache drop
  // the whole list.
  if (value.is_number_integer()) return value.get<int64_t>();
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  int64_t number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be digits with at most a leading minus: "12x", an empty text and a value
  // beyond 64 bits all give nothing.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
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
    // A result that is not a string falls through to the empty text without a log line.
    if (auto* text = std::get_if<std::string>(&value)) return *text;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("error in push :") + e.what());
  }
  return {};
}

std::string PushSdkUtil::LocalCacheKey() {
  const auto user = GameQueries::User();
  return user ? std::to_string(*user) + kLocalCacheSuffix : std::string();
}

void PushSdkUtil::localNotify(const std::string& msgId, const std::string& message, int64_t seconds) {
  auto& cache = m_LocalPushCache();
  const int64_t serverNow = GlobalData::GetServerTimeSecond();
  // Zero or less schedules nothing and only sends the list again, which is what cancelLocalNotify
  // relies on.
  if (seconds > 0) {
    cache[msgId] =
        PushData{message, msgId, seconds, text::DateTime::Now().Ticks() + seconds * kTicksPerDelaySecond,
                 serverNow + seconds};
  }
  std::vector<PushData> list;
  for (auto& [id, data] : cache) {
    if (data.endTime <= serverNow) continue;  // due already: kept, not sent again
    // The delay shrinks between calls: an entry made at server time 1000 for 600 seconds ends at
    // 1600, so a call at 1200 sends 400. The reference updates the cached entry too.
    data.delaySecond = data.endTime - serverNow;
    list.push_back(data);
  }
  // Entries restored by InitLocalCache have triggerTime 0 and sort before those scheduled since;
  // the stable sort leaves equal times in id order.
  std::stable_sort(list.begin(), list.end(),
                   [](const PushData& a, const PushData& b) { return a.triggerTime < b.triggerTime; });
  // Cuts from the front, the earliest times: of 43 entries the first 3 go. They stay in the cache
  // and compete again on the next call.
  if (list.size() > static_cast<std::size_t>(MAX)) list.erase(list.begin(), list.end() - MAX);
  // An empty list becomes an empty text, which InitLocalCache takes as nothing stored rather than
  // as unreadable.
  const std::string json = list.empty() ? std::string() : JsonParser::ConverList2Json(list);
  UpdateLocalCache(json);
  android::JavaBridge::Current().CallStatic(kPushAdapterClass, "initLocalNotifyOnceSet", {json});
}

void PushSdkUtil::cancelLocalNotify(const std::string& msgId) {
  // The erase must come first, since localNotify sends whatever the cache still holds.
  m_LocalPushCache().erase(msgId);
  localNotify(msgId, {}, 0);
}

void PushSdkUtil::localNotifyEveryDay(const std::string& message, int type, int64_t time) {
  android::JavaBridge::Current().CallStatic(kPushAdapterClass, "initLocalNotifyEveryDayCycleSet",
                                            {message, static_cast<int32_t>(type), time});
}

void PushSdkUtil::UpdateLocalCache(const std::string& json) {
  const std::string key = LocalCacheKey();
  if (!key.empty()) engine::SettingsStore::SetString(key, json);
}

void PushSdkUtil::InitLocalCache() {
  auto& cache = m_LocalPushCache();
  // Cleared before the key is checked, so one user's entries never carry over to the next, even
  // when nothing can be loaded.
  cache.clear();
  const std::string key = LocalCacheKey();
  if (key.empty()) return;
  const std::string text = engine::SettingsStore::GetString(key);
  if (text.empty()) return;
  // Filled aside and moved into the cache only when every element was readable, so a bad element
  // cannot leave half a list.
  std::map<std::string, PushData> loaded;
  // With exceptions off, malformed text yields a discarded value, which is not an array and so
  // counts as unreadable.
  const JsonValue list = JsonValue::parse(text, nullptr, false);
  bool readable = list.is_array();
  for (std::size_t i = 0; readable && i < list.size(); ++i) {
    const JsonValue& element = list[i];
    // For an element that is not an object the end iterator stands for "missing", so the check
    // below rejects it as well.
    const auto message = element.is_object() ? element.find("message") : element.end();
    const auto pushType = element.is_object() ? element.find("pushType") : element.end();
    const auto endTime = element.is_object() ? element.find("endTime") : element.end();
    std::optional<int64_t> end;
    if (endTime != element.end()) end = EndTime(*endTime);
    if (message == element.end() || !message->is_string() || pushType == element.end() ||
        !pushType->is_string() || !end) {
      readable = false;
      break;
    }
    PushData data;
    data.message = message->get<std::string>();
    data.pushType = pushType->get<std::string>();
    data.endTime = *end;
    loaded[data.pushType] = std::move(data);  // of a repeated id the last one stays
  }
  if (!readable) {
    engine::Debug::LogWarning("PushSdkUtil: the stored notifications under \"" + key +
                              "\" could not be read; the list starts empty");
    return;
  }
  cache = std::move(loaded);
}

void PushSdkUtil::pushQueueMessage(int command, const response::UserQueue& queue) {
  if (command != kQueueInfoCommand || queue.itemid() == 0) return;
  // Such a queue neither schedules nor cancels anything.
  if (queue.type() == 1 && GameQueries::Dismantles(queue)) return;
  const char* key = QueueText(queue.type());
  // A finish at 5000 seen at server time 4700 gives 300 seconds; seen at 5010 it gives -10 and
  // takes the cancel branch.
  int64_t seconds = static_cast<int64_t>(queue.finishtime()) - GlobalData::GetServerTimeSecond();
  if (queue.pushstate() == 2 || queue.pushstate() == 3) seconds = 0;
  // One id per item, so a later push for the same item replaces its notification instead of adding
  // a second.
  const std::string id = std::to_string(queue.itemid());
  if (seconds > 0) {
    localNotify(id, LanguageString::String(key), seconds);
  } else {
    cancelLocalNotify(id);
  }
}
