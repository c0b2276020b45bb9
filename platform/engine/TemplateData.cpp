#include "platform/engine/TemplateData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <pugixml.hpp>
#include <vector>

#include "platform/engine/PropertyValue.h"

namespace engine {

struct TemplateStorage {
  pugi::xml_document text;                    // the parsed text: every name and value is a view into it
  std::vector<TemplateNode> nodes;            // every object; the children of one node lie together
  std::vector<TemplateComponent> components;  // every component; those of one node lie together
  std::vector<TemplateProperty> properties;   // every property; those of one component lie together
};

TemplateDocument::TemplateDocument() = default;
TemplateDocument::TemplateDocument(TemplateDocument&& other) noexcept = default;
TemplateDocument& TemplateDocument::operator=(TemplateDocument&& other) noexcept = default;
TemplateDocument::~TemplateDocument() = default;

namespace {

// Downloaded templates may be hostile: nesting is bounded so building a tree cannot exhaust the stack.
constexpr int kMaxDepth = 128;

// Reserves room for every GameObject and Component element of the text and every attribute of
// the Components: more than the tree can hold, so the arrays never move while views into them
// are handed out. The walk is iterative, as nesting is not checked yet.
void Reserve(const pugi::xml_node& root, TemplateStorage& storage) {
  std::size_t nodes = 0, components = 0, properties = 0;
  for (pugi::xml_node at = root.first_child(); at && at != root;) {
    if (at.type() == pugi::node_element) {
      const std::string_view tag = at.name();
      if (tag == "GameObject") {
        ++nodes;
      } else if (tag == "Component") {
        ++components;
        for (auto attribute = at.first_attribute(); attribute; attribute = attribute.next_attribute())
          ++properties;
      }
    }
    if (const auto child = at.first_child()) {
      at = child;
      continue;
    }
    while (at != root && !at.next_sibling()) at = at.parent();
    if (at != root) at = at.next_sibling();
  }
  storage.nodes.reserve(nodes);
  storage.components.reserve(components);
  storage.properties.reserve(properties);
}

// The next `count` entries of a reserved array (they never move).
template <class T>
std::span<T> Take(std::vector<T>& list, std::size_t count) {
  assert(list.size() + count <= list.capacity());
  const std::size_t at = list.size();
  list.resize(at + count);
  return std::span<T>(list.data() + at, count);
}

// Parsing state: the source text (for line numbers), the storage being filled and the first error.
class Parser {
 public:
  Parser(std::string_view xml, TemplateStorage& storage) : m_storage(storage) {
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

  // Room for the GameObject elements among `parent`'s children.
  std::span<TemplateNode> TakeNodes(const pugi::xml_node& parent) {
    std::size_t count = 0;
    for (auto child = parent.first_child(); child; child = child.next_sibling())
      if (child.type() == pugi::node_element && std::strcmp(child.name(), "GameObject") == 0) ++count;
    return Take(m_storage.nodes, count);
  }

  bool Node(const pugi::xml_node& element, TemplateNode& node, int depth = 1) {
    node.line = Line(element);
    if (depth > kMaxDepth) return Fail(element, fmt::format("objects nested deeper than {}", kMaxDepth));
    bool named = false;
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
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
    // The node's components and children each take one run of their array, counted first.
    std::size_t componentCount = 0, childCount = 0;
    for (auto child = element.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const char* tag = child.name();
      if (std::strcmp(tag, "Component") == 0)
        ++componentCount;
      else if (std::strcmp(tag, "GameObject") == 0)
        ++childCount;
    }
    const auto components = Take(m_storage.components, componentCount);
    const auto children = Take(m_storage.nodes, childCount);
    node.components = components;
    node.children = children;
    std::size_t nextComponent = 0, nextChild = 0;
    bool hadTransform = false;
    for (auto child = element.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view tag = child.name();
      if (tag == "Transform") {
        if (hadTransform) return Fail(child, "second Transform on one GameObject");
        hadTransform = true;
        if (!Transform(child, node)) return false;
      } else if (tag == "Component") {
        if (!Component(child, components[nextComponent++])) return false;
      } else if (tag == "GameObject") {
        if (!Node(child, children[nextChild++], depth + 1)) return false;
      } else {
        return Fail(child, fmt::format("unknown element <{}> in GameObject", tag));
      }
    }
    return true;
  }

 private:
  bool Component(const pugi::xml_node& element, TemplateComponent& component) {
    component.line = Line(element);
    auto& properties = m_storage.properties;
    const std::size_t first = properties.size();
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
      if (std::strcmp(attribute.name(), "type") == 0) {
        component.type = attribute.value();
      } else {
        assert(properties.size() < properties.capacity());
        properties.emplace_back(attribute.name(), attribute.value());
      }
    }
    component.properties =
        std::span<const TemplateProperty>(properties.data() + first, properties.size() - first);
    if (component.type.empty()) return Fail(element, "Component without a type");
    return true;
  }

  bool Transform(const pugi::xml_node& element, TemplateNode& node) {
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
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

  TemplateStorage& m_storage;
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
  auto storage = std::make_unique<TemplateStorage>();
  const auto result = storage->text.load_buffer(xml.data(), xml.size(), pugi::parse_default);
  if (!result) {
    if (error)
      *error =
          TemplateError{LineOfOffset(xml, static_cast<std::size_t>(result.offset)), result.description()};
    return std::nullopt;
  }
  Parser parser(xml, *storage);
  TemplateDocument out;
  const auto root = storage->text.document_element();
  const std::string_view rootName = root.name();
  bool ok = true;
  if (rootName == "Scene") {
    out.isScene = true;
  } else if (rootName != "Template") {
    ok = parser.Fail(root, fmt::format("root element is <{}>, not <Template> or <Scene>", rootName));
  }
  if (ok) Reserve(root, *storage);
  const auto roots = ok ? parser.TakeNodes(root) : std::span<TemplateNode>();
  std::size_t nextRoot = 0;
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
      ok = parser.Node(child, roots[nextRoot++]);
    } else {
      ok = parser.Fail(child, fmt::format("unknown element <{}> in <{}>", tag, rootName));
    }
  }
  if (ok && !out.isScene && roots.size() != 1)
    ok = parser.Fail(root, fmt::format("a template holds one GameObject, this one {}", roots.size()));
  if (!ok) {
    if (error) *error = parser.Error();
    return std::nullopt;
  }
  out.roots = roots;
  out.m_storage = std::move(storage);
  return out;
}

}  // namespace engine
