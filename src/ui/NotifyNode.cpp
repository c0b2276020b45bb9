/*
 * Maintains a tree of red-dot values in which a change to one node travels up to the root.
 * SetValue, UpdateValue and AddChild all end in Update, which recomputes the aggregate of the node
 * and then of each ancestor, refreshing bound widgets on the way. Children are shared pointers,
 * while the parent link is a plain pointer that AddChild keeps matched to the child lists.
 */
#include "ui/NotifyNode.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"

std::string EmNotifyIdsName(EmNotifyIds id) {
  switch (id) {
    case EmNotifyIds::None: return "None";
    case EmNotifyIds::Root: return "Root";
    case EmNotifyIds::Guild: return "Guild";
    case EmNotifyIds::Mail: return "Mail";
    case EmNotifyIds::ItemBag: return "ItemBag";
    case EmNotifyIds::HeroBag: return "HeroBag";
    case EmNotifyIds::Quest: return "Quest";
    case EmNotifyIds::Setting: return "Setting";
  }
  return std::to_string(static_cast<int>(id));
}

NotifyNode::NotifyNode() = default;

NotifyNode::NotifyNode(EmNotifyIds id, int value) : key(id), nodeValue(value), m_hasViews(true) {}

bool NotifyNode::IsSelfOrAncestor(const NotifyNode& node) const {
  for (const NotifyNode* n = this; n; n = n->parent)
    if (n == &node) return true;
  return false;
}

void NotifyNode::AddChild(const std::shared_ptr<NotifyNode>& node) {
  // A cycle would make the upward loops in Update and IsSelfOrAncestor run forever.
  if (node && IsSelfOrAncestor(*node)) {
    engine::Debug::LogError("NotifyNode::AddChild refused: " + EmNotifyIdsName(node->key) +
                            " would become its own descendant");
    return;
  }
  if (node && node->parent && node->parent != this) {
    // One parent at a time: the old parent loses the child and recomputes without it.
    NotifyNode* old = node->parent;
    std::erase(old->m_children, node);
    node->parent = nullptr;
    old->Update();
  }
  if (node && std::find(m_children.begin(), m_children.end(), node) == m_children.end()) {
    m_children.push_back(node);
    node->parent = this;
  }
  Update();
}

void NotifyNode::SetValue(int vals) {
  localValue = vals;
  Update();
}

void NotifyNode::UpdateValue(int vals) {
  localValue += vals;
  Update();
}

void NotifyNode::BindUi(IViewNotifyNode& ui) {
  if (!m_hasViews) return;  // the root draws nothing
  // The widget interface is not itself an engine object, so this cast finds the component whose
  // destruction the Ref can watch.
  auto* object = dynamic_cast<engine::Object*>(&ui);
  if (!object) {
    engine::Debug::LogError("NotifyNode::BindUi: a red-dot widget must be a scene component");
    return;
  }
  auto bound =
      std::find_if(m_views.begin(), m_views.end(), [&](const BoundView& v) { return v.view == &ui; });
  if (bound == m_views.end()) m_views.push_back({engine::Ref<engine::Object>(object), &ui});
  ui.UpdateTipCnt(localValue);
}

void NotifyNode::UnBindUi(const IViewNotifyNode& ui) {
  std::erase_if(m_views, [&](const BoundView& v) { return v.view == &ui; });
}

void NotifyNode::Update() {
  // Goes from the changed node upwards, so each parent reads a child aggregate that is already
  // fresh.
  for (NotifyNode* node = this; node; node = node->parent) {
    node->nodeValue = node->localValue;
    // An own value of 1 or more hides the children. Otherwise their aggregates are combined
    // bitwise, which tells zero from non-zero but is no count: children 1 and 2 give 3, while 2
    // and 2 give 2.
    if (node->localValue < 1)
      for (const auto& child : node->m_children) node->nodeValue |= child->nodeValue;
    node->UpdateUi();
  }
}

void NotifyNode::UpdateUi() {
  if (!m_hasViews) return;
  // Widgets destroyed without unbinding are dropped first; a widget that unbinds another while
  // being refreshed is not called afterwards.
  std::erase_if(m_views, [](const BoundView& v) { return !v.owner; });
  // Iterates over a copy because a widget's refresh may bind or unbind widgets, which would
  // invalidate iterators into m_views.
  const auto views = m_views;
  for (const auto& v : views) {
    bool stillBound = v.owner && std::any_of(m_views.begin(), m_views.end(),
                                             [&](const BoundView& b) { return b.view == v.view; });
    if (stillBound) v.view->UpdateTipCnt(localValue);
  }
}
