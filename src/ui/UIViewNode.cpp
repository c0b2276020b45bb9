/*
 * Keeps the scene objects linked to a window in step with it, using a list for their order and a
 * map from instance id to the asset to release.
 */
#include "ui/UIViewNode.h"

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"

void UIViewNode::InitViewNode(UIMANAGE_MUTEX id) {
  m_uiNodeViewType = id;
  // Cleared before SetActive, so links left in a recycled record are dropped and not switched on.
  LinkObj.clear();
  LinkObjDict.clear();
  SetActive(true);
}

void UIViewNode::SetActive(bool value) {
  active = value;
  for (const auto& obj : LinkObj) {
    if (obj) obj->SetActive(value);
  }
}

void UIViewNode::AddLinkObj(const engine::Ref<engine::GameObject>& obj, const std::string& assetName) {
  if (!obj) return;
  LinkObj.push_back(obj);
  LinkObjDict.try_emplace(obj->GetInstanceID(), assetName);
}

void UIViewNode::OnDestroy() {
  for (const auto& obj : LinkObj) {
    if (!obj) continue;
    // Looked up before Destroy, while the object's id can still be read.
    auto found = LinkObjDict.find(obj->GetInstanceID());
    engine::Object::Destroy(obj);
    // At the end of the app the bundle manager may be gone first: then nothing is loaded.
    if (found != LinkObjDict.end() && BundleManager::Instance())
      AssetPool::Instance().UI.UnLoadAssetBundle(found->second);
  }
  LinkObj.clear();
  LinkObjDict.clear();
}
