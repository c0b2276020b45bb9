// Saves an object to an XML file and loads it back, for the authoring side of the static data.
//
// A type takes part by naming its root element and listing its fields, each as an element:
//
//   struct Layout {
//     static constexpr const char* XmlRootName = "Layout";
//     int width = 0;
//     std::string title;
//     std::vector<int> rows;
//     template <class Self, class Field>
//     static void XmlFields(Self& self, Field&& field) {
//       field("width", self.width);
//       field("title", self.title);
//       field("rows", self.rows);
//     }
//   };
//
// gives <Layout><width>3</width><title>..</title><rows><int>1</int><int>2</int></rows></Layout>.
// Fields may be int, int64, float, bool, text, another such type, or a list of any of these (its
// items are elements named "int", "long", "float", "boolean", "string" or the type's root name).
// Numbers are written in the invariant culture, floats so that they read back the same.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "data/InvariantNumber.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/EngineException.h"
#include "platform/text/NumberFormat.h"

// A file that cannot be written or read, or whose content does not fit the type.
class XmlSerializerException : public engine::EngineException {
 public:
  explicit XmlSerializerException(const std::string& message) : engine::EngineException(message) {}
};

namespace xmlserializer {

template <class T>
concept Record = requires {
  { T::XmlRootName } -> std::convertible_to<const char*>;
};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// The element name of a list item of the type.
template <class T>
const char* ItemName() {
  if constexpr (std::is_same_v<T, bool>)
    return "boolean";
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return "int";
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return "long";
  else if constexpr (std::is_same_v<T, float>)
    return "float";
  else if constexpr (std::is_same_v<T, std::string>)
    return "string";
  else
    return T::XmlRootName;
}

template <class T>
void Write(pugi::xml_node node, const T& value);

template <Record T>
void WriteFields(pugi::xml_node node, const T& record) {
  T::XmlFields(record,
               [&node](const char* name, const auto& field) { Write(node.append_child(name), field); });
}

template <class T>
void Write(pugi::xml_node node, const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    node.text().set(value.c_str());
  } else if constexpr (std::is_same_v<T, bool>) {
    node.text().set(value ? "true" : "false");
  } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                       std::is_same_v<T, float>) {
    node.text().set(text::ToString(value, std::is_same_v<T, float> ? "R" : "").c_str());
  } else if constexpr (IsList<T>::value) {
    for (const auto& item : value) Write(node.append_child(ItemName<typename T::value_type>()), item);
  } else {
    static_assert(Record<T>, "a field is a number, a bool, a text, a list or a record");
    WriteFields(node, value);
  }
}

[[noreturn]] inline void Bad(const pugi::xml_node& node, const char* what) {
  throw XmlSerializerException(std::string("<") + node.name() + "> \"" + node.text().get() + "\" is not " +
                               what);
}

template <class T>
void Read(const pugi::xml_node& node, T& value);

template <Record T>
void ReadFields(const pugi::xml_node& node, T& record) {
  // Absent elements leave the field as the type's constructor made it.
  T::XmlFields(record, [&node](const char* name, auto& field) {
    if (const pugi::xml_node child = node.child(name)) Read(child, field);
  });
}

template <class T>
void Read(const pugi::xml_node& node, T& value) {
  const std::string_view text = node.text().get();
  if constexpr (std::is_same_v<T, std::string>) {
    value = std::string(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (text == "true" || text == "1")
      value = true;
    else if (text == "false" || text == "0")
      value = false;
    else
      Bad(node, "a boolean");
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    if (ParseInvariantInt(text, value) != NumberParse::Ok) Bad(node, "an int");
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    if (ParseInvariantLong(text, value) != NumberParse::Ok) Bad(node, "a long");
  } else if constexpr (std::is_same_v<T, float>) {
    if (ParseInvariantFloat(text, value) != NumberParse::Ok) Bad(node, "a float");
  } else if constexpr (IsList<T>::value) {
    value.clear();
    for (const pugi::xml_node item : node.children(ItemName<typename T::value_type>()))
      Read(item, value.emplace_back());
  } else {
    static_assert(Record<T>, "a field is a number, a bool, a text, a list or a record");
    ReadFields(node, value);
  }
}

}  // namespace xmlserializer

class XmlSerializer {
 public:
  // Writes the object to the file (replaced whole, or left as it was when writing fails), under
  // the root name when one is given, else the type's. Nothing happens for an empty path or a
  // null object. Throws XmlSerializerException when the file cannot be written.
  template <xmlserializer::Record T>
  static void SaveToXml(const std::string& filePath, const T* source, const std::string& rootName = "") {
    if (filePath.empty() || source == nullptr) return;
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    xmlserializer::WriteFields(document.append_child(rootName.empty() ? T::XmlRootName : rootName.c_str()),
                               *source);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    if (auto error = engine::WriteFileAtomically(filePath, text.str())) throw XmlSerializerException(*error);
  }

  // The object read from the file (whatever its root element's name); nothing when the file does
  // not exist. Throws XmlSerializerException when it cannot be read, is not XML or holds a value
  // that does not fit its field.
  template <xmlserializer::Record T>
  static std::optional<T> LoadFromXml(const std::string& filePath) {
    std::error_code missing;
    if (!std::filesystem::exists(filePath, missing)) return std::nullopt;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(filePath.c_str());
    if (!parsed) throw XmlSerializerException(filePath + ": " + parsed.description());
    T object{};
    xmlserializer::ReadFields(document.document_element(), object);
    return object;
  }
};
