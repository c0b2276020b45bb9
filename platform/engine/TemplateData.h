// Object templates and scenes as data: the XML object tree that the content packer checks and
// the bundle loader turns into scene objects.
//
//   <Template>                                   (a scene file has <Scene> with any number of roots)
//     <Dependency asset="Image/Atlas.png"/>      bundles this one needs open (optional, any number)
//     <GameObject name="ViewLogin" active="true" layer="5">
//       <Transform position="0 0 0" rotation="0 90 0" scale="1 1 1"/>   rotation: Euler degrees
//       <Component type="UILabel" text="Hello" fontSize="20"/>          every other attribute is a property
//       <GameObject name="Child"> ... </GameObject>
//     </GameObject>
//   </Template>
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One property of a component as written: its name and its text.
using TemplateProperty = std::pair<std::string_view, std::string_view>;

// One component of a template node: its registered type name and its properties as written.
// The texts and lists are views into the document that holds the component.
struct TemplateComponent {
  std::string_view type;
  std::span<const TemplateProperty> properties;  // in file order
  std::size_t offset = 0;                        // of its tag in the text (LineOfOffset: its line)
};

// One scene object of a template; its texts and lists are views into its document.
struct TemplateNode {
  std::string_view name;
  bool active = true;
  int layer = 0;
  std::string_view tag;  // empty: "Untagged"
  glm::vec3 position{0.0f};
  glm::vec3 eulerAngles{0.0f};  // degrees
  glm::vec3 scale{1.0f};
  std::span<const TemplateComponent> components;
  std::span<const TemplateNode> children;
  std::size_t offset = 0;  // of its tag in the text (LineOfOffset: its line)
};

// Where and why a template failed to parse.
struct TemplateError {
  int line = 0;  // 1-based; 0 when no line applies
  std::string message;
};

// What a parsed document's views point into (the parsed text and the node, component and
// property arrays); defined by the parser.
struct TemplateStorage;

// A parsed template (one root) or scene (any number of roots). It owns the texts and arrays its
// nodes are views into, so it moves (the views stay valid) but does not copy.
struct TemplateDocument {
  TemplateDocument();
  TemplateDocument(TemplateDocument&& other) noexcept;
  TemplateDocument& operator=(TemplateDocument&& other) noexcept;
  ~TemplateDocument();

  bool isScene = false;
  std::vector<std::string> dependencies;  // asset paths as written
  std::span<const TemplateNode> roots;
  // Objects in the whole tree.
  std::size_t ObjectCount() const;

 private:
  friend std::optional<TemplateDocument> ParseTemplateDocument(std::string_view, TemplateError*);
  std::unique_ptr<TemplateStorage> m_storage;
};

// Parses a template (root element "Template", exactly one GameObject) or a scene (root element
// "Scene"). Unknown elements and attributes, malformed numbers and vectors are errors.
std::optional<TemplateDocument> ParseTemplateDocument(std::string_view xml, TemplateError* error = nullptr);

// The 1-based line of a byte offset in a text (XML parse errors, the offsets of nodes and components).
int LineOfOffset(std::string_view text, std::size_t offset);

}  // namespace engine
