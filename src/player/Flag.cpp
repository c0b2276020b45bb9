/*
 * Loads flag textures by table row, first for a given owner and then again when the user profile
 * changes, and sets MainTex when the image pool calls back.
 */
#include "player/Flag.h"

#include "assets/AssetPool.h"
#include "assets/HandlerParam.h"
#include "core/GlobalData.h"
#include "data/MailMapTables.h"
#include "player/CFlagManager.h"
#include "player/CUserProfile.h"
#include "player/UserInfo.h"

void Flag::SetFlag(int code, int64_t ownerUid) {
  _ownedUid = ownerUid;
  SetFlagTexture(*CFlagManager::GetInstance().GetFlagClientData(code));
}

void Flag::SetFlagTexture(const FlagData& row) {
  AssetPool::Instance().Image.LoadAsset<engine::Texture2D>(
      "Icon_Flag/" + row.texture, [this](const std::shared_ptr<HandlerParam>& param) {
        if (auto texture = param->assetObj.As<engine::Texture2D>()) MainTex = texture;
      });
}

void Flag::OnEnable() {
  CUserProfile::UserProfileChange().Add(this, &Flag::OnProfileChange);
}

void Flag::OnDisable() {
  CUserProfile::UserProfileChange().Remove(this, &Flag::OnProfileChange);
}

void Flag::OnProfileChange() {
  const auto& user = GlobalData::m_userInfo();
  // Only a flag owned by the logged-in user reloads; others keep their texture, as does every flag
  // while there is no user info.
  if (user && user->userID() == _ownedUid) SetFlagTexture(*CFlagManager::GetInstance().GetFlagServerData());
}
