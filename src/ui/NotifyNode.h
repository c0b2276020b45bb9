// One node of the red-dot tree: its own value, the aggregate over its children, and the widgets
// bound to it, refreshed whenever the node changes.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/EmNotifyIds.h"
#include "ui/IViewNotifyNode.h"

class NotifyNode {
 public:
  NotifyNode();  // the root: no view list
  explicit NotifyNode(EmNotifyIds id, int value = 0);
  NotifyNode(const NotifyNode&) = delete;
  NotifyNode& operator=(const NotifyNode&) = delete;

  // Adds `node` as a child (once) and updates this node. A node that is this one or one of its
  // ancestors is refused (it would make a cycle); a node held by another parent moves here.
  void AddChild(const std::shared_ptr<NotifyNode>& node);
  // Own value set / increased, then the node and its ancestors updated.
  void SetValue(int vals);
  void UpdateValue(int vals);
  // Binds a widget (once) and shows it the node's value at once, also when already bound.
  // Widgets are scene components: a destroyed widget is skipped and dropped, never called.
  void BindUi(IViewNotifyNode& ui);
  void UnBindUi(const IViewNotifyNode& ui);

  EmNotifyIds key = EmNotifyIds::None;
  NotifyNode* parent = nullptr;  // set when added as a child; null for the root
  int nodeValue = 0;             // the aggregate: own value, or the OR of the children's below 1
  int localValue = 0;            // the node's own value
  bool HasViews() const { return m_hasViews; }
  int ViewCount() const { return static_cast<int>(m_views.size()); }
  const std::vector<std::shared_ptr<NotifyNode>>& Children() const { return m_children; }

 private:
  struct BoundView {
    engine::Ref<engine::Object> owner;  // the widget's component, watched for destruction
    IViewNotifyNode* view;
  };

  // The update step: recomputes this node, refreshes its widgets, then each ancestor's.
  void Update();
  void UpdateUi();
  bool IsSelfOrAncestor(const NotifyNode& node) const;

  bool m_hasViews = false;
  std::vector<BoundView> m_views;
  std::vector<std::shared_ptr<NotifyNode>> m_children;
};
