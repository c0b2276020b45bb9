// The component registry: makes components by type name and sets their properties from text, so
// that templates and scenes (data files) can describe objects with their components.
//
//   engine::ComponentRegistry::Register<UILabel>("UILabel")
//       .Field("text", &UILabel::text)
//       .Field("fontSize", &UILabel::fontSize)
//       .Property("color", [](UILabel& label, std::string_view value) { return label.SetColor(value); });
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyValue.h"

namespace engine {

// The types whose ParsePropertyValue (PropertyValue.h) writes its output only when the whole text
// parses.
template <class V>
inline constexpr bool kParsesInPlace =
    std::is_same_v<V, std::string> || std::is_same_v<V, bool> || std::is_same_v<V, int> ||
    std::is_same_v<V, float> || std::is_same_v<V, double> || std::is_same_v<V, glm::vec2> ||
    std::is_same_v<V, glm::vec3> || std::is_same_v<V, glm::vec4>;

class ComponentRegistry {
 public:
  // Sets one property of a component from its text; false when the text is not a valid value.
  using Setter = std::function<bool(Component&, std::string_view)>;

  // What Register returns: adds the properties of one type.
  template <class T>
  class TypeBuilder {
   public:
    // A property stored in a field of a parsable type.
    template <class V>
    TypeBuilder& Field(const std::string& property, V T::*field) {
      ComponentRegistry::AddSetter(m_type, property, [field](Component& component, std::string_view text) {
        V& target = static_cast<T&>(component).*field;
        // The engine's own parsers leave their output alone when the text does not parse, so
        // they write the field directly (a text property is copied once, into the field's own
        // buffer); a parser of another type reads into a value that is moved in on success.
        if constexpr (kParsesInPlace<V>) {
          return ParsePropertyValue(text, target);
        } else {
          V value{};
          if (!ParsePropertyValue(text, value)) return false;
          target = std::move(value);
          return true;
        }
      });
      return *this;
    }
    // A property set by a function (returns whether the text was valid).
    TypeBuilder& Property(const std::string& property, std::function<bool(T&, std::string_view)> setter) {
      ComponentRegistry::AddSetter(m_type, property, [setter](Component& component, std::string_view text) {
        return setter(static_cast<T&>(component), text);
      });
      return *this;
    }

   private:
    friend class ComponentRegistry;
    explicit TypeBuilder(std::string type) : m_type(std::move(type)) {}
    std::string m_type;
  };

  // Registers a component type under a name (a second registration of the name replaces it).
  template <class T>
  requires std::derived_from<T, Component>
  static TypeBuilder<T> Register(const std::string& type) {
    AddType(type, &Make<T>, std::type_index(typeid(T)));
    return TypeBuilder<T>(type);
  }
  // The name T was registered under (templates of a class are named after it); empty, with a
  // logged error, when T was never registered. A name found is kept by the thread until a type
  // is registered again (a view's copy asks for its template's name each time, and a name past
  // the short-string room would be a block made and freed each time); the reference holds until
  // the thread's next call for T.
  template <class T>
  static const std::string& NameOf() {
    thread_local KeptName kept;
    const std::uint64_t now = Generation();
    if (kept.generation != now || kept.name.empty()) {
      kept.name = NameOf(std::type_index(typeid(T)));
      kept.generation = now;
    }
    return kept.name;
  }

  static bool IsRegistered(std::string_view type);
  // Adds a component of a registered type; absent (logged as an error) for an unknown type.
  static Ref<Component> Add(GameObject& object, std::string_view type);
  // Adds a component of a registered type and sets its properties from their texts in order, as
  // SetProperty does (an unknown property or an invalid value is logged and left out); null
  // (logged) for an unknown type.
  static Component* Add(GameObject& object, std::string_view type,
                        std::span<const std::pair<std::string_view, std::string_view>> properties);
  // Sets a property of a component of the named type; false (logged as an error) for an unknown
  // property or an invalid value.
  static bool SetProperty(Component& component, std::string_view type, std::string_view property,
                          std::string_view value);
  // Forgets every type (tests).
  static void Clear();

 private:
  // Adds the component; the object owns it.
  using Factory = Component& (*)(GameObject&);
  template <class T>
  static Component& Make(GameObject& object) {
    return *object.MakeComponent<T>();
  }
  struct Type;  // a registered type: its factory and its setters by property name
  struct KeptName {
    std::uint64_t generation = 0;  // the table's generation when found (never 0)
    std::string name;
  };
  // Moves on whenever a type is registered or forgotten.
  static std::uint64_t Generation();
  struct Table;  // every registered type by name, and the names by class
  static Table& Types();
  static std::string NameOf(std::type_index type);
  static bool SetProperty(const Type& found, Component& component, std::string_view type,
                          std::string_view property, std::string_view value);
  // Logs why a property did not set: no setter of its name, or its setter refused the value.
  [[gnu::cold, gnu::noinline]] static void Report(const Setter* setter, const Component& component,
                                                  std::string_view type, std::string_view property,
                                                  std::string_view value);
  static void AddType(const std::string& type, Factory factory, std::type_index index);
  static void AddSetter(const std::string& type, const std::string& property, Setter setter);
};

}  // namespace engine
