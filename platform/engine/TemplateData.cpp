#include "platform/engine/TemplateData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <pugixml.hpp>
#include <utility>
#include <vector>

#include "platform/engine/PropertyValue.h"

namespace engine {

namespace {

// Runs of entries that never move once made, so views of them stay valid: chunks that are
// filled but never grown (a chunk's entries stay where they are when the list of chunks grows).
template <class T>
class Runs {
 public:
  // Moves the entries of `pending` from `first` on into one run and returns a view of it.
  std::span<const T> Keep(std::vector<T>& pending, std::size_t first) {
    const std::size_t count = pending.size() - first;
    if (count == 0) return {};
    if (m_chunks.empty() || m_chunks.back().capacity() - m_chunks.back().size() < count) NewChunk(count);
    auto& chunk = m_chunks.back();
    const std::size_t at = chunk.size();
    chunk.insert(chunk.end(), pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
    pending.resize(first);
    m_open = chunk.size();
    return std::span<const T>(chunk.data() + at, count);
  }

  // A run written in place, entry by entry: Add appends to the open run and Close ends it and
  // returns a view of it. One run is open at a time, and none while Keep is used.
  void Add(const T& entry) {
    if (m_chunks.empty() || m_chunks.back().size() == m_chunks.back().capacity()) MoveOpenRun();
    m_chunks.back().push_back(entry);
  }
  std::span<const T> Close() {
    if (m_chunks.empty()) return {};
    const auto& chunk = m_chunks.back();
    const std::size_t at = m_open;
    m_open = chunk.size();
    return std::span<const T>(chunk.data() + at, m_open - at);
  }

 private:
  void NewChunk(std::size_t count) {
    m_chunks.emplace_back().reserve(std::max(count, m_nextChunk));
    m_nextChunk = std::min(m_nextChunk * 2, kMaxChunk);
  }
  // The last chunk is full: the open run's entries so far move to a new chunk, with room to grow.
  void MoveOpenRun() {
    const std::size_t open = m_chunks.empty() ? 0 : m_chunks.back().size() - m_open;
    NewChunk(2 * open + 1);
    if (open > 0) {
      auto& full = m_chunks[m_chunks.size() - 2];
      m_chunks.back().assign(full.begin() + static_cast<std::ptrdiff_t>(m_open), full.end());
      full.resize(m_open);
    }
    m_open = 0;
  }

  static constexpr std::size_t kMaxChunk = 4096;
  std::vector<std::vector<T>> m_chunks;
  std::size_t m_nextChunk = 64;
  std::size_t m_open = 0;  // where the open run starts in the last chunk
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

// What a node holds before its element is read. A new node in the pending list is a copy of it,
// which costs less than clearing a new one (a string instruction slow to start).
constexpr TemplateNode kNewNode{};

// Downloaded templates may be hostile: nesting is bounded so building a tree cannot exhaust the stack.
constexpr int kMaxDepth = 128;

// Whether a name or value as pugixml holds it (ended by a NUL) is the literal `word`, compared in
// place, its NUL included: one test of a byte against a constant for each of the literal's
// bytes, written out (no loop, no count), each made only when the ones before it matched, so
// the comparison stops at the first byte that differs, the text's NUL at the latest, and the
// text is never measured or read past its end.
template <std::size_t N>
bool Is(const char* text, const char (&word)[N]) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return ((text[I] == word[I]) && ...);
  }
  (std::make_index_sequence<N>{});
}

// Parsing state: the source text (for line numbers), the storage being filled, the entries of
// the nodes being parsed (each node's children and components wait here, above those of its
// parent, until the node is done) and the first error.
//
// The walks ask pugixml for names rather than testing its handles: the past-the-end attribute's
// empty name ends an attribute walk, which saves a call per step. Every attribute pugixml parses
// has a name of at least one character, and so has every element; with the parse's options
// (no processing instructions, declarations or doctypes kept) the elements are the only nodes
// with a name, so a child's type is asked for only when its name is empty (text, CDATA, or the
// past-the-end node, whose type node_null ends the walk). Names and values are measured only
// where they are kept or reported.
class Parser {
 public:
  Parser(std::string_view xml, TemplateStorage& storage, const pugi::xml_node& root)
      : m_text(xml), m_storage(storage) {
    // An element's offset is that of its name in pugixml's copy of the text: found once here,
    // then taken from each element's name without asking pugixml to find its document.
    const auto offset = root.offset_debug();
    if (offset >= 0)
      m_base = reinterpret_cast<std::uintptr_t>(root.name()) - static_cast<std::uintptr_t>(offset);
  }

  bool Fail(const pugi::xml_node& at, std::string message) {
    if (m_error.message.empty()) m_error = TemplateError{Line(at, at.name()), std::move(message)};
    return false;
  }
  const TemplateError& Error() const { return m_error; }

  // A root waits in the pending list with the others until KeepNodes(0) makes them one run.
  bool Root(const pugi::xml_node& element, const char* name) {
    m_nodes.push_back(kNewNode);
    return Node(element, name, m_nodes.size() - 1, 1);
  }
  std::span<const TemplateNode> KeepNodes(std::size_t first) { return m_storage.nodes.Keep(m_nodes, first); }

 private:
  // Parses a GameObject element (its tag `name`) into m_nodes[at], where it was made. Its
  // children are made above it in the same list, so it is reached by its index, not a reference.
  bool Node(const pugi::xml_node& element, const char* name, std::size_t at, int depth) {
    m_nodes[at].offset = OffsetOf(element, name);
    if (depth > kMaxDepth) return Fail(element, fmt::format("objects nested deeper than {}", kMaxDepth));
    bool named = false;
    for (auto attribute = element.first_attribute();; attribute = attribute.next_attribute()) {
      const char* const key = attribute.name();
      if (*key == '\0') break;
      TemplateNode& node = m_nodes[at];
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
    for (auto child = element.first_child();; child = child.next_sibling()) {
      const char* const tag = child.name();
      if (*tag == '\0') {
        if (child.type() == pugi::node_null) break;
        continue;  // text or CDATA
      }
      if (Is(tag, "Transform")) {
        if (hadTransform) return Fail(child, "second Transform on one GameObject");
        hadTransform = true;
        if (!Transform(child, m_nodes[at])) return false;
      } else if (Is(tag, "Component")) {
        if (!Component(child, tag, m_components.emplace_back())) return false;
      } else if (Is(tag, "GameObject")) {
        m_nodes.push_back(kNewNode);
        if (!Node(child, tag, m_nodes.size() - 1, depth + 1)) return false;
      } else {
        return Fail(child, fmt::format("unknown element <{}> in GameObject", tag));
      }
    }
    TemplateNode& node = m_nodes[at];
    node.components = m_storage.components.Keep(m_components, firstComponent);
    node.children = m_storage.nodes.Keep(m_nodes, firstChild);
    return true;
  }

  // The offset in the text of an element whose tag is `name` (at most the text's size), or -1
  // when pugixml cannot tell.
  std::ptrdiff_t Offset(const pugi::xml_node& element, const char* name) const {
    const auto from = reinterpret_cast<std::uintptr_t>(name);
    const std::ptrdiff_t offset = m_base != 0 && from >= m_base && from - m_base < m_text.size()
                                      ? static_cast<std::ptrdiff_t>(from - m_base)
                                      : element.offset_debug();
    return std::min(offset, static_cast<std::ptrdiff_t>(m_text.size()));
  }
  // The same offset for a node or component; its line is counted only when asked for.
  std::size_t OffsetOf(const pugi::xml_node& element, const char* name) const {
    const std::ptrdiff_t offset = Offset(element, name);
    return offset < 0 ? m_text.size() : static_cast<std::size_t>(offset);
  }
  // The 1-based line of an element whose tag is `name`; 0 when pugixml cannot tell.
  int Line(const pugi::xml_node& element, const char* name) const {
    const std::ptrdiff_t offset = Offset(element, name);
    return offset < 0 ? 0 : LineOfOffset(m_text, static_cast<std::size_t>(offset));
  }

  bool Component(const pugi::xml_node& element, const char* name, TemplateComponent& component) {
    component.offset = OffsetOf(element, name);
    auto& properties = m_storage.properties;
    for (auto attribute = element.first_attribute();; attribute = attribute.next_attribute()) {
      const char* const key = attribute.name();
      if (*key == '\0') break;
      if (Is(key, "type"))
        component.type = attribute.value();
      else
        properties.Add(TemplateProperty(key, attribute.value()));
    }
    component.properties = properties.Close();
    if (component.type.empty()) return Fail(element, "Component without a type");
    return true;
  }

  bool Transform(const pugi::xml_node& element, TemplateNode& node) {
    for (auto attribute = element.first_attribute();; attribute = attribute.next_attribute()) {
      const char* const key = attribute.name();
      if (*key == '\0') break;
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
  std::uintptr_t m_base = 0;  // where pugixml's copy of the text starts; 0 when unknown
  TemplateStorage& m_storage;
  std::vector<TemplateNode> m_nodes;            // the nodes being parsed and their children, waiting
  std::vector<TemplateComponent> m_components;  // components of the nodes being parsed, waiting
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
  const auto before = text.substr(0, std::min(offset, text.size()));
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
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
  const auto root = storage->text.document_element();
  Parser parser(xml, *storage, root);
  TemplateDocument out;
  const std::string_view rootName = root.name();
  bool ok = true;
  if (rootName == "Scene") {
    out.isScene = true;
  } else if (rootName != "Template") {
    ok = parser.Fail(root, fmt::format("root element is <{}>, not <Template> or <Scene>", rootName));
  }
  for (auto child = root.first_child(); ok && child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const char* const name = child.name();
    const std::string_view tag = name;
    if (tag == "Dependency") {
      const std::string asset = child.attribute("asset").value();
      if (asset.empty())
        ok = parser.Fail(child, "Dependency without an asset");
      else
        out.dependencies.push_back(asset);
    } else if (tag == "GameObject") {
      ok = parser.Root(child, name);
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
