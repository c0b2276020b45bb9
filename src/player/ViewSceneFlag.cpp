/*
 * Finds the cloth mesh, loads the texture named by the player's flag row and repeats the load on
 * each profile change until the object is destroyed. Without a flag row the present texture stays.
 */
#include "player/ViewSceneFlag.h"

#include "assets/AssetPool.h"
#include "assets/HandlerParam.h"
#include "data/MailMapTables.h"
#include "player/CFlagManager.h"
#include "player/CUserProfile.h"
#include "ui/TsTools.h"

void ViewSceneFlag::Awake() {
  auto* mesh = TsTools::FindDeep(transform(), "Plane001");
  cloth = mesh ? engine::Ref<engine::GameObject>(&mesh->gameObject()) : nullptr;
  // Runs after the cloth is looked up, because the load's callback drops the texture when there is
  // none.
  Refresh();
}

void ViewSceneFlag::Start() {
  CUserProfile::UserProfileChange().Add(this, &ViewSceneFlag::Refresh);
}

void ViewSceneFlag::OnDestroy() {
  CUserProfile::UserProfileChange().Remove(this, &ViewSceneFlag::Refresh);
}

void ViewSceneFlag::Refresh() {
  const auto row = CFlagManager::GetInstance().GetFlagServerData();
  if (!row) return;
  AssetPool::Instance().Image.LoadAsset<engine::Texture2D>(
      "Icon_Flag/" + row->texture, [this](const std::shared_ptr<HandlerParam>& param) {
        auto texture = param->assetObj.As<engine::Texture2D>();
        if (cloth && texture) MainTex = texture;
      });
}
