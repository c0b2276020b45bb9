/*
 * Finds a label for a model in three steps: the one it already shows, a hidden one from the pool,
 * or a newly made one. While a new label is being made, its node and newest point wait in a
 * pending table, where Made collects them. Recycling removes the key from both tables, so a label
 * that arrives too late has no taker and joins the pool. Each table is keyed by the instance id of
 * the node's object.
 */
#include "world/BuildingHeadManage.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "ui/UIManager.h"

namespace {

struct Labels {
  std::unordered_map<int, engine::Ref<BuildHeadInfoView>> inUse;
  ObjectPool pool{BuildingHeadManage::kPoolSize};
};

Labels& State() {
  return ClientState<Labels>();
}

}  // namespace

std::unordered_map<int, engine::Ref<BuildHeadInfoView>>& BuildingHeadManage::objectDic() {
  return State().inUse;
}

ObjectPool& BuildingHeadManage::objectPool() {
  return State().pool;
}

std::unordered_map<int, BuildingHeadManage::Pending>& BuildingHeadManage::pending() {
  return ClientState<std::unordered_map<int, Pending>>();
}

void BuildingHeadManage::SetBuilding(engine::Transform& node, const PointInfoPtr& pointInfo) {
  const int key = node.gameObject().GetInstanceID();
  auto& labels = objectDic();
  if (auto found = labels.find(key); found != labels.end() && found->second) {
    found->second->SetBuildingInfo(engine::Ref<engine::Transform>(&node), pointInfo);
    return;
  }
  if (auto waiting = pending().find(key); waiting != pending().end()) {
    waiting->second.point = pointInfo;  // the label on its way shows the newest point
    return;
  }
  // A pooled object without the label component is dropped and the next one is tried; an empty
  // pool ends the loop.
  while (auto object = objectPool().Spawn()) {
    auto label = object->GetComponent<BuildHeadInfoView>();
    if (!label) continue;
    label->Show(true);
    label->SetBuildingInfo(engine::Ref<engine::Transform>(&node), pointInfo);
    labels[key] = label;
    return;
  }
  // Stored before the creation starts, so that Made finds the entry even if the callback runs at
  // once.
  pending()[key] = Pending{engine::Ref<engine::Transform>(&node), pointInfo};
  GlobalData::NEWUI<BuildHeadInfoView>(
      [key](const engine::Ref<BuildHeadInfoView>& label) { Made(key, label); }, true);
}

void BuildingHeadManage::Made(int key, const engine::Ref<BuildHeadInfoView>& label) {
  if (!label) {
    pending().erase(key);
    return;
  }
  auto ui = UIManager::Instance();
  if (ui && ui->m_buildHead) GlobalData::AddChild(ui->m_buildHead.Get(), &label->transform());
  // A node recycled and set again before its first label arrives may have asked for two: the first
  // to arrive takes the entry, the second finds none and is pooled.
  auto waiting = pending().find(key);
  if (waiting == pending().end() || !waiting->second.node) {
    // The node gave its label back meanwhile: the label waits in the pool.
    if (waiting != pending().end()) pending().erase(waiting);
    label->Show(false);
    objectPool().UnSpawn(engine::Ref<engine::GameObject>(&label->gameObject()));
    return;
  }
  // Copied out first, because the erase ends the entry's life.
  const Pending wanted = waiting->second;
  pending().erase(waiting);
  label->Show(true);
  label->SetBuildingInfo(wanted.node, wanted.point);
  objectDic()[key] = label;
}

void BuildingHeadManage::RecycleBuilding(engine::Transform& node) {
  const int key = node.gameObject().GetInstanceID();
  // Cancels a label still being made as well; without this Made would attach it to a node that has
  // given its label up.
  pending().erase(key);
  auto& labels = objectDic();
  auto found = labels.find(key);
  if (found == labels.end()) return;
  if (auto label = found->second) {
    label->Show(false);
    objectPool().UnSpawn(engine::Ref<engine::GameObject>(&label->gameObject()));
  }
  labels.erase(found);
}

void BuildingHeadManage::Clear() {
  for (auto& [key, label] : objectDic())
    if (label) engine::Object::Destroy(engine::Ref<engine::Object>(&label->gameObject()));
  objectDic().clear();
  pending().clear();
  for (auto& object : objectPool().objectStack)
    if (object) engine::Object::Destroy(engine::Ref<engine::Object>(object.Get()));
  objectPool().Clear();
}
