#include "platform/engine/ComponentRegistry.h"

#include "platform/engine/Debug.h"

namespace engine {

std::map<std::string, ComponentRegistry::Factory, std::less<>>& ComponentRegistry::Factories() {
  static std::map<std::string, Factory, std::less<>> factories;
  return factories;
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) {
  return Factories().find(typeName) != Factories().end();
}

Ref<Component> ComponentRegistry::Add(GameObject& gameObject, std::string_view typeName) {
  auto it = Factories().find(typeName);
  if (it == Factories().end()) {
    Debug::LogError("ComponentRegistry: no component type is registered as '" + std::string(typeName) + "'");
    return {};
  }
  return it->second(gameObject);
}

}  // namespace engine
