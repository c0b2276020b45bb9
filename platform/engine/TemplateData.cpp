#include "platform/engine/TemplateData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <pugixml.hpp>
#include <vector>

#include "platform/engine/PropertyValue.h"

namespace engine {

namespace {

// Downloaded templates may be hostile: nesting is bounded so building a tree cannot exhaust the stack.
constexpr int kMaxDepth = 128;

// Parsing state: the source text (for line numbers) and the first error.
class Parser {
 public:
  explicit Parser(std::string_view xml) {
    for (auto at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1))
      m_newlines.push_back(at);
  }

  bool Fail(const pugi::xml_node& at, std::string message) {
    if (m_error.message.empty()) m_error = TemplateError{Line(at), std::move(message)};
    return false;
  }
  int Line(const pugi::xml_node& node) const {
    const auto offset = node.offset_debug();
    if (offset < 0) return 0;
    // Lines before the offset: newlines that precede it.
    const auto before =
        std::lower_bound(m_newlines.begin(), m_newlines.end(), static_cast<std::size_t>(offset));
    return 1 + static_cast<int>(before - m_newlines.begin());
  }
  const TemplateError& Error() const { return m_error; }

  bool Node(const pugi::xml_node& element, TemplateNode& node, int depth = 1) {
    node.line = Line(element);
    if (depth > kMaxDepth) return Fail(element, fmt::format("objects nested deeper than {}", kMaxDepth));
    bool named = false;
    for (const auto& attribute : element.attributes()) {
      const std::string_view key = attribute.name();
      if (key == "name") {
        node.name = attribute.value();
        named = true;
      } else if (key == "active") {
        if (!Bool(element, attribute, node.active)) return false;
      } else if (key == "layer") {
        if (!Int(element, attribute, node.layer)) return false;
      } else {
        return Fail(element, fmt::format("unknown attribute \"{}\" on GameObject", key));
      }
    }
    if (!named) return Fail(element, "GameObject without a name");
    bool hadTransform = false;
    for (const auto& child : element.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view tag = child.name();
      if (tag == "Transform") {
        if (hadTransform) return Fail(child, "second Transform on one GameObject");
        hadTransform = true;
        if (!Transform(child, node)) return false;
      } else if (tag == "Component") {
        TemplateComponent component;
        component.line = Line(child);
        const auto attributes = child.attributes();
        component.properties.reserve(
            static_cast<std::size_t>(std::distance(attributes.begin(), attributes.end())));
        for (const auto& attribute : attributes) {
          if (std::strcmp(attribute.name(), "type") == 0)
            component.type = attribute.value();
          else
            component.properties.emplace_back(attribute.name(), attribute.value());
        }
        if (component.type.empty()) return Fail(child, "Component without a type");
        node.components.push_back(std::move(component));
      } else if (tag == "GameObject") {
        node.children.emplace_back();
        if (!Node(child, node.children.back(), depth + 1)) return false;
      } else {
        return Fail(child, fmt::format("unknown element <{}> in GameObject", tag));
      }
    }
    return true;
  }

 private:
  bool Transform(const pugi::xml_node& element, TemplateNode& node) {
    for (const auto& attribute : element.attributes()) {
      const std::string_view key = attribute.name();
      glm::vec3* target = key == "position"   ? &node.position
                          : key == "rotation" ? &node.eulerAngles
                          : key == "scale"    ? &node.scale
                                              : nullptr;
      if (!target) return Fail(element, fmt::format("unknown attribute \"{}\" on Transform", key));
      if (!ParsePropertyValue(attribute.value(), *target))
        return Fail(element, fmt::format("{} \"{}\" is not three numbers", key, attribute.value()));
    }
    return true;
  }

  bool Bool(const pugi::xml_node& at, const pugi::xml_attribute& attribute, bool& out) {
    if (ParsePropertyValue(attribute.value(), out)) return true;
    return Fail(at, fmt::format("{} \"{}\" is not true or false", attribute.name(), attribute.value()));
  }

  bool Int(const pugi::xml_node& at, const pugi::xml_attribute& attribute, int& out) {
    if (ParsePropertyValue(attribute.value(), out)) return true;
    return Fail(at, fmt::format("{} \"{}\" is not a whole number", attribute.name(), attribute.value()));
  }

  std::vector<std::size_t> m_newlines;  // offsets of the text's line breaks, for line numbers
  TemplateError m_error;
};

std::size_t CountObjects(const TemplateNode& node) {
  std::size_t count = 1;
  for (const auto& child : node.children) count += CountObjects(child);
  return count;
}

}  // namespace

std::size_t TemplateDocument::ObjectCount() const {
  std::size_t count = 0;
  for (const auto& root : roots) count += CountObjects(root);
  return count;
}

int LineOfOffset(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

std::optional<TemplateDocument> ParseTemplateDocument(std::string_view xml, TemplateError* error) {
  pugi::xml_document document;
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default);
  if (!result) {
    if (error)
      *error =
          TemplateError{LineOfOffset(xml, static_cast<std::size_t>(result.offset)), result.description()};
    return std::nullopt;
  }
  Parser parser(xml);
  TemplateDocument out;
  const auto root = document.document_element();
  const std::string_view rootName = root.name();
  bool ok = true;
  if (rootName == "Scene") {
    out.isScene = true;
  } else if (rootName != "Template") {
    ok = parser.Fail(root, fmt::format("root element is <{}>, not <Template> or <Scene>", rootName));
  }
  for (auto child = root.first_child(); ok && child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const std::string_view tag = child.name();
    if (tag == "Dependency") {
      const std::string asset = child.attribute("asset").value();
      if (asset.empty())
        ok = parser.Fail(child, "Dependency without an asset");
      else
        out.dependencies.push_back(asset);
    } else if (tag == "GameObject") {
      out.roots.emplace_back();
      ok = parser.Node(child, out.roots.back());
    } else {
      ok = parser.Fail(child, fmt::format("unknown element <{}> in <{}>", tag, rootName));
    }
  }
  if (ok && !out.isScene && out.roots.size() != 1)
    ok = parser.Fail(root, fmt::format("a template holds one GameObject, this one {}", out.roots.size()));
  if (!ok) {
    if (error) *error = parser.Error();
    return std::nullopt;
  }
  return out;
}

}  // namespace engine
