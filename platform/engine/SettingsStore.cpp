#include "platform/engine/SettingsStore.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"

namespace engine {
namespace {

using Value = std::variant<int32_t, float, std::string>;
using Json = nlohmann::json;

constexpr int kFormatVersion = 1;
constexpr std::uint64_t kMaxFileBytes = 16u << 20;  // a larger file is not read (unreadable)

struct Store {
  std::mutex mutex;
  bool loaded = false;
  bool changed = false;  // values differ from the file since the last load or save
  std::string path;      // file the values were read from and are saved to
  // Set when the file there could not be read: the first save keeps it beside under this
  // reason ("unreadable", "version-2") before writing, so it is never overwritten.
  std::string keepReason;
  std::map<std::string, Value, std::less<>> values;  // key -> typed value
};

Store& TheStore() {
  static Store store;
  return store;
}

// --- file format -------------------------------------------------------------------------------

Json FloatToJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(f);  // the shortest text of the double reads back the same float
}

std::optional<float> FloatFromJson(const Json& j) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<float>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
  }
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<int32_t> IntFromJson(const Json& j) {
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(u);
  }
  if (!j.is_number_integer()) return std::nullopt;
  const int64_t i = j.get<int64_t>();
  if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(i);
}

// One entry: an object with exactly one member naming the type: {"int": 5}.
std::optional<Value> ValueFromJson(const Json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const auto member = entry.begin();
  const std::string& type = member.key();
  const Json& value = member.value();
  if (type == "int") {
    if (auto i = IntFromJson(value)) return Value(*i);
  } else if (type == "float") {
    if (auto f = FloatFromJson(value)) return Value(*f);
  } else if (type == "string") {
    if (value.is_string()) return Value(value.get<std::string>());
  }
  return std::nullopt;
}

Json ValueToJson(const Value& value) {
  Json entry = Json::object();
  if (const auto* i = std::get_if<int32_t>(&value)) {
    entry["int"] = *i;
  } else if (const auto* f = std::get_if<float>(&value)) {
    entry["float"] = FloatToJson(*f);
  } else {
    entry["string"] = std::get<std::string>(value);
  }
  return entry;
}

std::string Serialise(const Store& store) {
  Json entries = Json::object();
  for (const auto& [key, value] : store.values) entries[key] = ValueToJson(value);
  Json root = {{"version", kFormatVersion}, {"entries", std::move(entries)}};
  // Bytes that are not UTF-8 cannot be written as JSON text: they become U+FFFD.
  return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

// --- loading -----------------------------------------------------------------------------------

void Load(Store& store) {
  store.loaded = true;
  store.changed = false;
  store.values.clear();
  store.keepReason.clear();
  store.path = SettingsStore::FilePath();
  if (store.path.empty()) {
    Debug::LogWarning("settings: no writable folder set; settings are kept in memory only");
    return;
  }
  // A temp file left behind is a save that never finished: the file it was meant to replace is
  // still whole, so the temp file is dropped.
  for (const auto& temp : RemoveLeftoverTempFiles(store.path))
    Debug::LogWarning("settings: discarding unfinished save " + temp);
  std::error_code error;
  if (!std::filesystem::exists(store.path, error)) {
    Debug::Log("settings: no settings file at " + store.path + ", starting empty");
    return;
  }
  auto unreadable = [&](const std::string& why, std::string reason) {
    Debug::LogWarning("settings: " + store.path + " " + why +
                      ", starting empty; the first save keeps it as " + store.path + "." + reason);
    store.keepReason = std::move(reason);
  };
  const std::optional<std::string> text = ReadWholeFile(store.path, kMaxFileBytes);
  if (!text) return unreadable("cannot be read", "unreadable");
  const Json root = Json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("entries") || !root["entries"].is_object())
    return unreadable("is corrupt", "unreadable");
  if (!root.contains("version") || root["version"] != kFormatVersion) {
    const Json& version = root.contains("version") ? root["version"] : Json();
    return unreadable("has an unknown format version",
                      version.is_number_integer() ? "version-" + version.dump() : "unreadable");
  }
  for (const auto& [key, entry] : root["entries"].items()) {
    if (auto value = ValueFromJson(entry)) {
      store.values.emplace(key, std::move(*value));
    } else {
      Debug::LogWarning("settings: dropping malformed entry \"" + key + "\" of " + store.path);
    }
  }
}

// Keeps the file the store could not read under "<path>.<reason>" (or "<path>.<reason>.<n>",
// the first free name): a second name on the same file, made without replacing anything, so
// the save's rename then drops only the settings name. False when it cannot be kept.
bool KeepUnreadFile(Store& store) {
  for (int n = 0; n < 1000; ++n) {
    const std::string kept =
        store.path + "." + store.keepReason + (n == 0 ? std::string() : "." + std::to_string(n));
    if (::link(store.path.c_str(), kept.c_str()) == 0) {
      Debug::LogWarning("settings: kept the settings file it could not read as " + kept);
      store.keepReason.clear();
      return true;
    }
    if (errno == ENOENT) {  // gone meanwhile: nothing left to keep
      store.keepReason.clear();
      return true;
    }
    if (errno != EEXIST) {
      Debug::LogError("settings: cannot keep " + store.path + " as " + kept + ": " + std::strerror(errno) +
                      "; settings not saved");
      return false;
    }
  }
  Debug::LogError("settings: no free name to keep " + store.path + "; settings not saved");
  return false;
}

Store& Loaded(std::unique_lock<std::mutex>& lock) {
  Store& store = TheStore();
  lock = std::unique_lock(store.mutex);
  if (!store.loaded) Load(store);
  return store;
}

// --- saving ------------------------------------------------------------------------------------

template <class T>
void Set(std::string_view key, T value) {
  std::unique_lock<std::mutex> lock;
  Store& store = Loaded(lock);
  auto it = store.values.find(key);
  if (it == store.values.end()) {
    store.values.emplace(std::string(key), Value(std::move(value)));
  } else {
    it->second = Value(std::move(value));
  }
  store.changed = true;
}

template <class T>
std::optional<T> Get(std::string_view key) {
  std::unique_lock<std::mutex> lock;
  Store& store = Loaded(lock);
  auto it = store.values.find(key);
  if (it == store.values.end()) return std::nullopt;
  if (const auto* v = std::get_if<T>(&it->second)) return *v;
  return std::nullopt;
}

}  // namespace

void SettingsStore::SetInt(std::string_view key, int32_t value) {
  Set(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) {
  return Get<int32_t>(key).value_or(defaultValue);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
  return Get<float>(key).value_or(defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
  if (auto value = Get<std::string>(key)) return std::move(*value);
  return std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) {
  std::unique_lock<std::mutex> lock;
  return Loaded(lock).values.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
  std::unique_lock<std::mutex> lock;
  Store& store = Loaded(lock);
  if (auto it = store.values.find(key); it != store.values.end()) {
    store.values.erase(it);
    store.changed = true;
  }
}

void SettingsStore::DeleteAll() {
  std::unique_lock<std::mutex> lock;
  Store& store = Loaded(lock);
  store.changed = store.changed || !store.values.empty();
  store.values.clear();
}

bool SettingsStore::Save() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  if (!store.changed) return true;  // the file already holds every value
  if (store.path.empty()) {
    Debug::LogError("settings: no writable folder set; settings not saved");
    return false;
  }
  if (!store.keepReason.empty() && !KeepUnreadFile(store)) return false;
  if (auto error = WriteFileAtomically(store.path, Serialise(store))) {
    Debug::LogError("settings: " + *error);
    return false;
  }
  store.changed = false;
  return true;
}

void SettingsStore::Reload() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  Load(store);
}

std::string SettingsStore::FilePath() {
  const std::string folder = Paths::WritableFolder();
  if (folder.empty()) return {};
  return (std::filesystem::path(folder) / kFileName).string();
}

}  // namespace engine
