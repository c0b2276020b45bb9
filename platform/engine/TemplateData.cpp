#include "platform/engine/TemplateData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <vector>

#include "platform/engine/PropertyValue.h"

namespace engine {

namespace {

// Runs of entries that never move once made, so views of them stay valid: chunks that are
// filled but never grown.
template <class T>
class Runs {
 public:
  // Moves the entries of `pending` from `first` on into one run and returns a view of it.
  std::span<const T> Keep(std::vector<T>& pending, std::size_t first) {
    const std::size_t count = pending.size() - first;
    if (count == 0) return {};
    if (m_chunks.empty() || m_chunks.back().capacity() - m_chunks.back().size() < count) {
      m_chunks.emplace_back().reserve(std::max(count, m_nextChunk));
      m_nextChunk = std::min(m_nextChunk * 2, kMaxChunk);
    }
    auto& chunk = m_chunks.back();
    const std::size_t at = chunk.size();
    chunk.insert(chunk.end(), pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
    pending.resize(first);
    return std::span<const T>(chunk.data() + at, count);
  }

 private:
  static constexpr std::size_t kMaxChunk = 4096;
  std::vector<std::vector<T>> m_chunks;
  std::size_t m_nextChunk = 64;
};

}  // namespace

struct TemplateStorage {
  pugi::xml_document text;             // the parsed text: every name and value is a view into it
  Runs<TemplateNode> nodes;            // the children of each node (and the roots), one run each
  Runs<TemplateComponent> components;  // the components of each node, one run each
  Runs<TemplateProperty> properties;   // the properties of each component, one run each
};

TemplateDocument::TemplateDocument() = default;
TemplateDocument::TemplateDocument(TemplateDocument&& other) noexcept = default;
TemplateDocument& TemplateDocument::operator=(TemplateDocument&& other) noexcept = default;
TemplateDocument::~TemplateDocument() = default;

namespace {

// Whether a name as pugixml holds it (ending in a 0 byte) is `literal`: compared as it is read,
// without measuring it first.
template <std::size_t N>
bool Is(const char* name, const char (&literal)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (name[i] != literal[i]) return false;
  return true;
}

// Downloaded templates may be hostile: nesting is bounded so building a tree cannot exhaust the stack.
constexpr int kMaxDepth = 128;

// Parsing state: the source text (for line numbers), the storage being filled, the entries of
// the nodes being parsed (each node's children and components wait here, above those of its
// parent, until the node is done) and the first error.
class Parser {
 public:
  Parser(std::string_view xml, TemplateStorage& storage) : m_text(xml), m_storage(storage) {}

  bool Fail(const pugi::xml_node& at, std::string message) {
    if (m_error.message.empty()) m_error = TemplateError{Line(at), std::move(message)};
    return false;
  }
  // The 1-based line of a node. Nodes are asked for in document order, so the newlines are
  // counted on from the last node asked for (from the start when going back).
  int Line(const pugi::xml_node& node) {
    const auto offset = node.offset_debug();
    if (offset < 0) return 0;
    const std::size_t to = std::min(static_cast<std::size_t>(offset), m_text.size());
    if (to < m_counted) {
      m_counted = 0;
      m_line = 1;
    }
    const char* const end = m_text.data() + to;
    for (const char* at = m_text.data() + m_counted; at != end; ++at) {
      at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
      if (!at) break;
      ++m_line;
    }
    m_counted = to;
    return m_line;
  }
  const TemplateError& Error() const { return m_error; }

  // A parsed root waits with the others until KeepNodes(0) makes them one run.
  void AddPending(const TemplateNode& node) { m_nodes.push_back(node); }
  std::span<const TemplateNode> KeepNodes(std::size_t first) { return m_storage.nodes.Keep(m_nodes, first); }

  bool Node(const pugi::xml_node& element, TemplateNode& node, int depth = 1) {
    node.line = Line(element);
    if (depth > kMaxDepth) return Fail(element, fmt::format("objects nested deeper than {}", kMaxDepth));
    bool named = false;
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
      const char* key = attribute.name();
      if (Is(key, "name")) {
        node.name = attribute.value();
        named = true;
      } else if (Is(key, "active")) {
        if (!Bool(element, attribute, node.active)) return false;
      } else if (Is(key, "layer")) {
        if (!Int(element, attribute, node.layer)) return false;
      } else if (Is(key, "tag")) {
        node.tag = attribute.value();
      } else {
        return Fail(element, fmt::format("unknown attribute \"{}\" on GameObject", key));
      }
    }
    if (!named) return Fail(element, "GameObject without a name");
    const std::size_t firstChild = m_nodes.size(), firstComponent = m_components.size();
    bool hadTransform = false;
    for (auto child = element.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const char* tag = child.name();
      if (Is(tag, "Transform")) {
        if (hadTransform) return Fail(child, "second Transform on one GameObject");
        hadTransform = true;
        if (!Transform(child, node)) return false;
      } else if (Is(tag, "Component")) {
        TemplateComponent component;
        if (!Component(child, component)) return false;
        m_components.push_back(component);
      } else if (Is(tag, "GameObject")) {
        TemplateNode childNode;
        if (!Node(child, childNode, depth + 1)) return false;
        m_nodes.push_back(childNode);
      } else {
        return Fail(child, fmt::format("unknown element <{}> in GameObject", tag));
      }
    }
    node.components = m_storage.components.Keep(m_components, firstComponent);
    node.children = m_storage.nodes.Keep(m_nodes, firstChild);
    return true;
  }

 private:
  bool Component(const pugi::xml_node& element, TemplateComponent& component) {
    component.line = Line(element);
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
      const std::string_view key = attribute.name();
      if (key == "type")
        component.type = attribute.value();
      else
        m_properties.emplace_back(key, attribute.value());
    }
    component.properties = m_storage.properties.Keep(m_properties, 0);
    if (component.type.empty()) return Fail(element, "Component without a type");
    return true;
  }

  bool Transform(const pugi::xml_node& element, TemplateNode& node) {
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
      const char* key = attribute.name();
      glm::vec3* target = Is(key, "position")   ? &node.position
                          : Is(key, "rotation") ? &node.eulerAngles
                          : Is(key, "scale")    ? &node.scale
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

  std::string_view m_text;
  std::size_t m_counted = 0;  // the text before this offset has been counted for Line
  int m_line = 1;             // the line at m_counted
  TemplateStorage& m_storage;
  std::vector<TemplateNode> m_nodes;            // children of the nodes being parsed, waiting
  std::vector<TemplateComponent> m_components;  // components of the nodes being parsed, waiting
  std::vector<TemplateProperty> m_properties;   // properties of the component being parsed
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
      TemplateNode node;
      ok = parser.Node(child, node);
      parser.AddPending(node);
    } else {
      ok = parser.Fail(child, fmt::format("unknown element <{}> in <{}>", tag, rootName));
    }
  }
  const auto roots = parser.KeepNodes(0);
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
