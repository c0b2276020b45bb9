#include "platform/engine/ComponentRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Debug.h"

namespace engine {

namespace {

// Hashes names as views, so that a look-up by a view makes no string.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

// The order of a type's setters: shorter names first, names of one length by their bytes, as a
// three-way comparison. Most steps of a look-up are decided by the lengths alone, and the bytes
// are compared once where the lengths match.
int Order(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

}  // namespace

struct ComponentRegistry::Type {
  Factory factory = nullptr;
  std::vector<std::pair<std::string, Setter>> setters;  // in Order of their names

  // The setter of a property, or null: a binary search in Order.
  const Setter* Find(std::string_view property) const {
    std::size_t low = 0, high = setters.size();
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      const int order = Order(setters[middle].first, property);
      if (order == 0) return &setters[middle].second;
      if (order < 0)
        low = middle + 1;
      else
        high = middle;
    }
    return nullptr;
  }
};

struct ComponentRegistry::Table {
  std::unordered_map<std::string, Type, NameHash, std::equal_to<>> types;
  std::unordered_map<std::type_index, std::string> names;
  std::uint64_t generation = 1;  // moves on whenever `types` changes

  // The type of a name, or null. The last few types a thread found are looked for first (a
  // template names a handful of types over and over, a list's rows alternating between two or
  // three), by their names' lengths and then bytes, without hashing the name.
  const Type* Find(std::string_view type) const {
    thread_local Recent recent;
    if (recent.generation != generation) recent = Recent{generation};
    for (std::size_t i = 0; i < Recent::kSize; ++i)
      if (recent.types[i] && recent.names[i] == type) return recent.types[i];
    auto found = types.find(type);
    if (found == types.end()) return nullptr;
    recent.names[recent.next] = found->first;
    recent.types[recent.next] = &found->second;
    recent.next = (recent.next + 1) % Recent::kSize;
    return &found->second;
  }
  // The table changed: every thread's recent types are forgotten at their next look-up.
  void Changed() { ++generation; }

 private:
  // Types found lately by one thread: views of the table's own keys and their entries, valid
  // while the table's generation is the one they were found in.
  struct Recent {
    static constexpr std::size_t kSize = 4;
    std::uint64_t generation = 0;
    std::array<std::string_view, kSize> names{};
    std::array<const Type*, kSize> types{};
    std::size_t next = 0;
  };
};

ComponentRegistry::Table& ComponentRegistry::Types() {
  static Table table;
  return table;
}

std::uint64_t ComponentRegistry::Generation() {
  return Types().generation;
}

std::string ComponentRegistry::NameOf(std::type_index type) {
  auto& names = Types().names;
  auto found = names.find(type);
  if (found != names.end()) return found->second;
  Debug::LogError(fmt::format("Component type {} is not registered", type.name()));
  return {};
}

void ComponentRegistry::AddType(const std::string& type, Factory factory, std::type_index index) {
  Types().types[type] = Type{factory, {}};
  Types().names[index] = type;
  Types().Changed();
}

void ComponentRegistry::AddSetter(const std::string& type, const std::string& property, Setter setter) {
  Types().Changed();  // a new name makes a new entry
  auto& setters = Types().types[type].setters;
  auto at =
      std::lower_bound(setters.begin(), setters.end(), property,
                       [](const auto& entry, std::string_view name) { return Order(entry.first, name) < 0; });
  if (at != setters.end() && at->first == property)
    at->second = std::move(setter);
  else
    setters.emplace(at, property, std::move(setter));
}

bool ComponentRegistry::IsRegistered(std::string_view type) {
  const Type* found = Types().Find(type);
  return found && found->factory;
}

Ref<Component> ComponentRegistry::Add(GameObject& object, std::string_view type) {
  return Ref<Component>(Add(object, type, {}));
}

Component* ComponentRegistry::Add(GameObject& object, std::string_view type,
                                  std::span<const std::pair<std::string_view, std::string_view>> properties) {
  const Type* found = Types().Find(type);
  if (!found || !found->factory) {
    Debug::LogError(fmt::format("Unknown component type \"{}\" on \"{}\"", type, object.name()));
    return nullptr;
  }
  Component& component = found->factory(object);
  // A property that sets is one look-up and one call; only a failure goes on to be reported.
  for (const auto& [property, value] : properties) {
    const Setter* setter = found->Find(property);
    if (!setter || !(*setter)(component, value)) Report(setter, component, type, property, value);
  }
  return &component;
}

bool ComponentRegistry::SetProperty(Component& component, std::string_view type, std::string_view property,
                                    std::string_view value) {
  const Type* found = Types().Find(type);
  if (!found) {
    Debug::LogError(fmt::format("Unknown component type \"{}\"", type));
    return false;
  }
  return SetProperty(*found, component, type, property, value);
}

bool ComponentRegistry::SetProperty(const Type& found, Component& component, std::string_view type,
                                    std::string_view property, std::string_view value) {
  const Setter* setter = found.Find(property);
  if (setter && (*setter)(component, value)) return true;
  Report(setter, component, type, property, value);
  return false;
}

void ComponentRegistry::Report(const Setter* setter, const Component& component, std::string_view type,
                               std::string_view property, std::string_view value) {
  if (!setter)
    Debug::LogError(fmt::format("Unknown property \"{}\" of {} on \"{}\"", property, type, component.name()));
  else
    Debug::LogError(
        fmt::format("Invalid value \"{}\" for {}.{} on \"{}\"", value, type, property, component.name()));
}

void ComponentRegistry::Clear() {
  Types().types.clear();
  Types().Changed();
}

}  // namespace engine
