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
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One component of a template node: its registered type name and its properties as written.
struct TemplateComponent {
  std::string type;
  std::vector<std::pair<std::string, std::string>> properties;  // in file order
  int line = 0;                                                 // for messages
};

// One scene object of a template. Moves are declared noexcept: the member vector of its own
// (then incomplete) type keeps the compiler from deducing it, and without it every growth of a
// children list would copy whole subtrees.
struct TemplateNode {
  TemplateNode() = default;
  TemplateNode(const TemplateNode&) = default;
  TemplateNode(TemplateNode&&) noexcept = default;
  TemplateNode& operator=(const TemplateNode&) = default;
  TemplateNode& operator=(TemplateNode&&) noexcept = default;
  ~TemplateNode() = default;

  std::string name;
  bool active = true;
  int layer = 0;
  glm::vec3 position{0.0f};
  glm::vec3 eulerAngles{0.0f};  // degrees
  glm::vec3 scale{1.0f};
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
  int line = 0;
};

// A parsed template (one root) or scene (any number of roots).
struct TemplateDocument {
  bool isScene = false;
  std::vector<std::string> dependencies;  // asset paths as written
  std::vector<TemplateNode> roots;
  // Objects in the whole tree.
  std::size_t ObjectCount() const;
};

// Where and why a template failed to parse.
struct TemplateError {
  int line = 0;  // 1-based; 0 when no line applies
  std::string message;
};

// Parses a template (root element "Template", exactly one GameObject) or a scene (root element
// "Scene"). Unknown elements and attributes, malformed numbers and vectors are errors.
std::optional<TemplateDocument> ParseTemplateDocument(std::string_view xml, TemplateError* error = nullptr);

// The 1-based line of a byte offset in a text (XML parse errors).
int LineOfOffset(std::string_view text, std::size_t offset);

}  // namespace engine
