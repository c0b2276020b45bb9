// GlobalData: object spawning from the asset pools and hierarchy operations.
#include <fmt/format.h>

#include "assets/AssetPool.h"
#include "core/GlobalData.h"
#include "platform/engine/Debug.h"

// ============================================================================================
// [SECTION] Spawning
// ============================================================================================

AssetSpawnPool& GlobalData::BuildingPool() {
  return AssetPool::Instance().Build;
}

engine::Ref<engine::GameObject> GlobalData::SpawnFrom(AssetSpawnPool& pool, const std::string& name) {
  engine::Ref<engine::GameObject> copy;
  pool.LoadAssetAsync<engine::GameObject>(name, [&](const std::shared_ptr<HandlerParam>& param) {
    auto original = param->assetObj.As<engine::GameObject>();
    if (!original) return;
    copy = engine::Object::Instantiate(original);
    pool.UnLoadLoadedBundle(*param);
  });
  return copy;
}

engine::Ref<engine::GameObject> GlobalData::NewGameObject(const std::string& PrefebName,
                                                          const LoadGameObjectHandler& loadGameObjectCallBack,
                                                          bool isAsync) {
  (void)isAsync;
  auto copy = SpawnFrom(AssetPool::Instance().UI, PrefebName);
  if (loadGameObjectCallBack) loadGameObjectCallBack(copy);
  return copy;
}

void GlobalData::NEWBUILDING(const std::string& name, const GameobjectCallBack& p_callback) {
  auto copy = SpawnFrom(BuildingPool(), name);
  if (!copy) engine::Debug::LogError(fmt::format("[GlobalData] > NEWBUBING > name: {0} is not exist.", name));
  if (p_callback) p_callback(copy);
}

void GlobalData::NEWHERO(const std::string& name, const GameobjectCallBack& p_callback) {
  auto copy = SpawnFrom(AssetPool::Instance().Hero, name);
  if (p_callback) p_callback(copy);
}

// ============================================================================================
// [SECTION] Battle engine resources
// ============================================================================================

void GlobalData::LoadRPGResByType(int type, const std::string& name,
                                  const RPGGameobjectCallBack& p_callback) {
  switch (type) {
    case 0: RPGNEWMONSTER(name, p_callback); break;
    case 1: RPGNEWZHENXING(name, p_callback); break;
    case 3: RPGNEWEFFECT(name, p_callback); break;
    case 4: RPGNEWHERO(name, p_callback); break;
    default: break;
  }
}

void GlobalData::RPGNEWMONSTER(const std::string& name, const RPGGameobjectCallBack& p_callback) {
  auto copy = SpawnFrom(AssetPool::Instance().Monster, name);
  if (p_callback) p_callback(copy);
}

void GlobalData::RPGNEWZHENXING(const std::string& name, const RPGGameobjectCallBack& p_callback) {
  auto copy = SpawnFrom(AssetPool::Instance().Formation, name);
  if (p_callback) p_callback(copy);
}

void GlobalData::RPGNEWEFFECT(const std::string& name, const RPGGameobjectCallBack& p_callback) {
  auto copy = SpawnFrom(AssetPool::Instance().Effect, name);
  if (!copy) {
    engine::Debug::LogError("未找到特效资源: " + name);
    return;
  }
  if (p_callback) p_callback(copy);
}

void GlobalData::RPGNEWHERO(const std::string& name, const RPGGameobjectCallBack& p_callback) {
  auto copy = SpawnFrom(AssetPool::Instance().Hero, name);
  if (p_callback) p_callback(copy);
}

// ============================================================================================
// [SECTION] Hierarchy
// ============================================================================================

void GlobalData::HangBelow(engine::Transform& child, engine::Transform& parent, bool resetPosition,
                           bool resetRotation) {
  if (resetPosition && child.parent() == nullptr) {
    // Of the world pose a root keeps as it is hung, only the rotation outlives the resets below
    // (a root's world rotation is its local one): it alone is carried over, as the move would.
    const glm::quat rotation = child.localRotation();
    child.SetParent(&parent, false);
    if (!resetRotation) child.SetRotation(rotation);
  } else {
    child.SetParent(&parent);
  }
  child.SetLocalScale(glm::vec3(1.0f));
  if (resetPosition) child.SetLocalPosition(glm::vec3(0.0f));
  if (resetRotation) child.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void GlobalData::AddChild(engine::Transform* p_parent, engine::Transform* p_child, bool isFirstChild,
                          int p_index) {
  if (!p_parent || !p_child || p_parent->IsDestroyed() || p_child->IsDestroyed()) return;
  p_child->SetParent(p_parent, false);
  p_child->SetLocalPosition(glm::vec3(0.0f));
  p_child->SetLocalScale(glm::vec3(1.0f));
  p_child->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (p_index < 0) {
    if (isFirstChild)
      p_child->SetAsFirstSibling();
    else
      p_child->SetAsLastSibling();
  } else if (p_index <= p_parent->childCount()) {
    p_child->SetSiblingIndex(p_index);
  } else {
    p_child->SetAsLastSibling();
  }
}

engine::Ref<engine::Transform> GlobalData::CloneItem(engine::Transform* parent, engine::Transform* childTr) {
  if (!childTr || childTr->IsDestroyed()) return {};
  auto copy = engine::Object::Instantiate(engine::Ref<engine::GameObject>(&childTr->gameObject()));
  AddChild(parent, &copy->transform(), false, -1);
  return engine::Ref<engine::Transform>(&copy->transform());
}

void GlobalData::DestroyItemList(std::vector<engine::Ref<engine::Transform>>& itemList) {
  for (const auto& item : itemList)
    if (item) engine::Object::Destroy(engine::Ref<engine::Object>(&item->gameObject()));
  itemList.clear();
}
