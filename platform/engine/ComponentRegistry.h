// Makes components by type name, for objects described in data files (templates, scenes).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/GameObject.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = Ref<Component> (*)(GameObject&);

  // Registers T under a type name (replacing an earlier registration of that name).
  template <class T>
  requires std::derived_from<T, Component>
  static void Register(std::string typeName) {
    Factories()[std::move(typeName)] = [](GameObject& go) -> Ref<Component> { return go.AddComponent<T>(); };
  }
  static bool IsRegistered(std::string_view typeName);
  // Adds a component of the named type; an unknown name is logged as an error and gives absent.
  static Ref<Component> Add(GameObject& gameObject, std::string_view typeName);

 private:
  static std::map<std::string, Factory, std::less<>>& Factories();
};

}  // namespace engine
