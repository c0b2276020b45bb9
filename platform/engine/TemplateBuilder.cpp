#include "platform/engine/TemplateBuilder.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"

namespace engine {

namespace {

// Fills an inactive (or detached) object from its node, children included. The object's own
// active flag is left to the caller.
void Fill(GameObject& object, const TemplateNode& node) {
  object.SetLayer(node.layer);
  if (!node.tag.empty()) object.tag = std::string(node.tag);
  Transform& transform = object.transform();
  transform.SetLocalPosition(node.position);
  // A new object's rotation is the identity, which is what +0 degrees on every axis gives.
  const auto& angles = node.eulerAngles;
  if (angles != glm::vec3(0.0f) || std::signbit(angles.x) || std::signbit(angles.y) || std::signbit(angles.z))
    transform.SetLocalEulerAngles(angles);
  transform.SetLocalScale(node.scale);
  for (const auto& component : node.components)
    ComponentRegistry::Add(object, component.type, component.properties);
  transform.ReserveChildren(node.children.size());
  for (const auto& childNode : node.children) {
    auto child = GameObject::CreateChild(transform, std::string(childNode.name), childNode.active);
    Fill(*child, childNode);
  }
}

}  // namespace

ObjectPtr<GameObject> BuildTemplateObject(const TemplateDocument& document) {
  if (document.roots.empty()) return nullptr;
  const TemplateNode& node = document.roots.front();
  auto root = GameObject::CreateDetached(std::string(node.name));
  Fill(*root, node);
  root->SetActive(node.active);
  return root;
}

std::vector<Ref<GameObject>> BuildSceneObjects(const TemplateDocument& document) {
  std::vector<Ref<GameObject>> roots;
  for (const auto& node : document.roots) {
    auto root = GameObject::Create(std::string(node.name));
    root->SetActive(false);
    Fill(*root, node);
    root->SetActive(node.active);
    roots.push_back(root);
  }
  return roots;
}

}  // namespace engine
