/*
 * Holds a tree of notification nodes in the client context, together with a map that finds a node
 * by its id. Values come in through the feed handlers or SetValue and UpdateValue, and go to the
 * node found by GetNode; widgets are attached to the same nodes through BindUi. Init has to run
 * first, since lookups find nothing until the map exists.
 */
#include "ui/CNotifyNodeMgr.h"

#include "core/ClientContext.h"
#include "platform/engine/Debug.h"
#include "ui/NotifyFeeds.h"

namespace {

struct NotifyTreeState {
  std::shared_ptr<NotifyNode> root;
  std::unique_ptr<std::map<EmNotifyIds, std::shared_ptr<NotifyNode>>> nodes;
  engine::Subscription mailHandler;     // the cached mail-change handler
  engine::Subscription missionHandler;  // the cached quest-change handler
};

NotifyTreeState& State() {
  return ClientState<NotifyTreeState>();
}

}  // namespace

std::shared_ptr<NotifyNode>& CNotifyNodeMgr::Root() {
  return State().root;
}

std::unique_ptr<std::map<EmNotifyIds, std::shared_ptr<NotifyNode>>>& CNotifyNodeMgr::Nodes() {
  return State().nodes;
}

// Running it again replaces root and map but leaves the subscriptions: their handlers look the
// node up by id at each call, so they feed the new tree.
void CNotifyNodeMgr::Init() {
  Root() = std::make_shared<NotifyNode>();
  Nodes() = std::make_unique<std::map<EmNotifyIds, std::shared_ptr<NotifyNode>>>();
  for (EmNotifyIds id : {EmNotifyIds::Mail, EmNotifyIds::HeroBag, EmNotifyIds::ItemBag, EmNotifyIds::Quest,
                         EmNotifyIds::Guild, EmNotifyIds::Setting})
    AddNode(id, nullptr);
}

void CNotifyNodeMgr::RequestTips() {
  auto& state = State();
  auto& feeds = NotifyFeeds::Current();
  // Added once per context: a menu that starts again does not double the refreshes.
  if (!state.mailHandler) state.mailHandler = feeds.MailChangeCallBack.Add([] { RefreshMailTips(); });
  if (!state.missionHandler) state.missionHandler = feeds.MissionChange.Add([] { RefreshMissionTips(); });
  // The Mail node is not filled here; it gets its number when the mail-change callback runs. The
  // quest count can be read at once.
  if (feeds.SendMailInfo) feeds.SendMailInfo();
  RefreshMissionTips();
}

void CNotifyNodeMgr::RefreshMailTips() {
  SetValue(EmNotifyIds::Mail, NotifyFeeds::Current().UnreadMailTotal());
}

void CNotifyNodeMgr::RefreshMissionTips() {
  const auto& feeds = NotifyFeeds::Current();
  SetValue(EmNotifyIds::Quest, feeds.CompleteCount ? feeds.CompleteCount() : 0);
}

void CNotifyNodeMgr::AddNode(EmNotifyIds id, const std::shared_ptr<NotifyNode>& parent) {
  auto node = std::make_shared<NotifyNode>(id);
  const auto& under = parent ? parent : Root();
  if (under) under->AddChild(node);
  if (Nodes()) Nodes()->emplace(id, node);  // the first node per id wins
}

void CNotifyNodeMgr::AddNode(EmNotifyIds id, EmNotifyIds parentId) {
  if (Nodes()) {
    // The parent must have been added earlier, as the map is the only place searched.
    if (auto found = Nodes()->find(parentId); found != Nodes()->end()) {
      AddNode(id, found->second);
      return;
    }
  }
  engine::Debug::LogError("找不到父节点->(检查是否注册)" + EmNotifyIdsName(parentId));
}

// The pointer is borrowed from the map's shared node, so don't keep it across an Init.
NotifyNode* CNotifyNodeMgr::GetNode(EmNotifyIds id) {
  if (!Nodes()) return nullptr;
  auto found = Nodes()->find(id);
  return found == Nodes()->end() ? nullptr : found->second.get();
}

void CNotifyNodeMgr::BindUi(EmNotifyIds id, IViewNotifyNode& view) {
  NotifyNode* node = GetNode(id);
  if (!node) return;
  // Must come before SetId, which overwrites the id that leads to the old node. Moving a widget
  // from Mail to Quest unbinds it from Mail here, while binding it again to Mail skips this step.
  if (NotifyNode* previous = GetNode(view.Id()); previous && previous != node) previous->UnBindUi(view);
  view.SetId(id);
  node->BindUi(view);
}

void CNotifyNodeMgr::UnBindUi(const IViewNotifyNode& view) {
  if (NotifyNode* node = GetNode(view.Id())) node->UnBindUi(view);
}

void CNotifyNodeMgr::SetValue(EmNotifyIds id, int value) {
  if (NotifyNode* node = GetNode(id)) node->SetValue(value);
}

void CNotifyNodeMgr::UpdateValue(EmNotifyIds id, int value) {
  if (NotifyNode* node = GetNode(id)) node->UpdateValue(value);
}
