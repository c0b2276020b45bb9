#include "platform/engine/ComponentRegistry.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace engine {

std::map<std::string, ComponentRegistry::Type, std::less<>>& ComponentRegistry::Types() {
  static std::map<std::string, Type, std::less<>> types;
  return types;
}

std::map<std::type_index, std::string>& ComponentRegistry::Names() {
  static std::map<std::type_index, std::string> names;
  return names;
}

std::string ComponentRegistry::NameOf(std::type_index type) {
  auto found = Names().find(type);
  if (found != Names().end()) return found->second;
  Debug::LogError(fmt::format("Component type {} is not registered", type.name()));
  return {};
}

void ComponentRegistry::AddType(const std::string& type, Factory factory) {
  Types()[type] = Type{std::move(factory), {}};
}

void ComponentRegistry::AddSetter(const std::string& type, const std::string& property, Setter setter) {
  Types()[type].setters[property] = std::move(setter);
}

bool ComponentRegistry::IsRegistered(std::string_view type) {
  auto found = Types().find(type);
  return found != Types().end() && found->second.factory;
}

Ref<Component> ComponentRegistry::Add(GameObject& object, std::string_view type) {
  return Ref<Component>(Add(object, type, {}));
}

Component* ComponentRegistry::Add(GameObject& object, std::string_view type,
                                  std::span<const std::pair<std::string_view, std::string_view>> properties) {
  auto found = Types().find(type);
  if (found == Types().end() || !found->second.factory) {
    Debug::LogError(fmt::format("Unknown component type \"{}\" on \"{}\"", type, object.name()));
    return nullptr;
  }
  Component& component = found->second.factory(object);
  for (const auto& [property, value] : properties)
    SetProperty(found->second, component, type, property, value);
  return &component;
}

bool ComponentRegistry::SetProperty(Component& component, std::string_view type, std::string_view property,
                                    std::string_view value) {
  auto found = Types().find(type);
  if (found == Types().end()) {
    Debug::LogError(fmt::format("Unknown component type \"{}\"", type));
    return false;
  }
  return SetProperty(found->second, component, type, property, value);
}

bool ComponentRegistry::SetProperty(const Type& found, Component& component, std::string_view type,
                                    std::string_view property, std::string_view value) {
  auto setter = found.setters.find(property);
  if (setter == found.setters.end()) {
    Debug::LogError(fmt::format("Unknown property \"{}\" of {} on \"{}\"", property, type, component.name()));
    return false;
  }
  if (!setter->second(component, value)) {
    Debug::LogError(
        fmt::format("Invalid value \"{}\" for {}.{} on \"{}\"", value, type, property, component.name()));
    return false;
  }
  return true;
}

void ComponentRegistry::Clear() {
  Types().clear();
}

}  // namespace engine
