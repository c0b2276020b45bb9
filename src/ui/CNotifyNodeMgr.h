// Owner of the red-dot tree: builds it (a root with six feature nodes), feeds the Mail and Quest
// nodes from the mail store and the quest filters, and binds widgets to nodes by id. The tree is
// state of the client context; before Init there are no nodes and every call does nothing.
#pragma once

#include <map>
#include <memory>

#include "ui/EmNotifyIds.h"
#include "ui/IViewNotifyNode.h"
#include "ui/NotifyNode.h"

class CNotifyNodeMgr {
 public:
  CNotifyNodeMgr() = delete;

  static std::shared_ptr<NotifyNode>& Root();
  // Every node added through AddNode, the first per id; null until Init ran.
  static std::unique_ptr<std::map<EmNotifyIds, std::shared_ptr<NotifyNode>>>& Nodes();

  // A new tree: Mail, HeroBag, ItemBag, Quest, Guild and Setting under the root.
  static void Init();
  // Subscribes the mail and quest feeds (once), asks for the mail list and fills the Quest node.
  static void RequestTips();
  static void RefreshMailTips();
  static void RefreshMissionTips();

  // A new node under `parent` (null: the root); entered in Nodes unless the id is there.
  static void AddNode(EmNotifyIds id, const std::shared_ptr<NotifyNode>& parent);
  // The same under the node of `parentId`; an unknown parent logs an error and adds nothing.
  static void AddNode(EmNotifyIds id, EmNotifyIds parentId);
  static void RemoveNode() {}
  static NotifyNode* GetNode(EmNotifyIds id);

  // Binds a widget to the node of `id` (setting its Id). A widget bound to another node before
  // is unbound from it first, so it is never refreshed by two nodes.
  static void BindUi(EmNotifyIds id, IViewNotifyNode& view);
  static void UnBindUi(const IViewNotifyNode& view);
  static void SetValue(EmNotifyIds id, int value);
  static void UpdateValue(EmNotifyIds id, int value);
};
