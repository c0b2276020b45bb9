// The registry's record of one existing window: its id, whether it is shown, its remove mark and
// the scene objects linked to it (its background), which are shown, hidden and destroyed with
// it. Records are pooled by the registry and recycled.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/UIMANAGE_MUTEX.h"

class UIViewNode {
 public:
  // Called when the registry takes the record for a new window.
  void InitViewNode(UIMANAGE_MUTEX id);

  bool Active() const { return active; }
  // Stores the flag and (de)activates every linked object that still exists.
  void SetActive(bool value);

  // Links an object, remembering the asset name to release when it is destroyed (the first
  // name given for an object stays).
  void AddLinkObj(const engine::Ref<engine::GameObject>& obj, const std::string& assetName);

  // Called by the registry's removal: destroys every linked object that still exists and
  // releases its asset from the UI pool; then forgets them.
  void OnDestroy();

  UIMANAGE_MUTEX m_uiNodeViewType = UIMANAGE_MUTEX::UIMANAGE_MUTEX_BuildingUpgradeView;  // window id
  float m_autoClearTime = 0.0f;                          // 0: remove at the next frame step; -1: keep
  bool active = true;                                    // the window is shown
  std::vector<engine::Ref<engine::GameObject>> LinkObj;  // linked objects, in the order linked
  std::unordered_map<int, std::string> LinkObjDict;      // linked object's instance id -> asset name
};
