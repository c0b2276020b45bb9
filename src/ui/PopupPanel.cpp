#include "ui/PopupPanel.h"

#include "assets/AssetPool.h"
#include "core/QyrPlaySound.h"
#include "platform/widgets/UIButton.h"
#include "ui/TsTools.h"
#include "ui/UIHooks.h"
#include "ui/UINodeManager.h"

PopupPanel::PopupPanel(const PopupPanel& other)
    : engine::Behaviour(other),
      IsInMainRoot(other.IsInMainRoot),
      DontPopBak(other.DontPopBak),
      IsOverrideOpen(other.IsOverrideOpen) {}

void PopupPanel::ClickClose() {
  onClickClose.Invoke();
}

void PopupPanel::Close() {
  if (onClose.IsEmpty()) return;
  onClose.Invoke();
  if (!IsInMainRoot) UINodeManager::RaiseChgPopup();
  onClose.Clear();
}

void PopupPanel::Start() {
  if (!IsOverrideOpen && !_clip_open) {
    AssetPool::Instance().UIAnim.LoadAssetAsync<engine::AnimationClip>(
        "form_open_common", [](const std::shared_ptr<HandlerParam>& param) {
          _clip_open = param->assetObj.As<engine::AnimationClip>();
        });
  }

  _btnClose = TsTools::FindDeepCom<widgets::UIButton>(&transform(), "Btn_Close");
  if (_btnClose) {
    _btnClose->onClick.Add(this, &PopupPanel::Close);
    _btnClose->onClick.Add(this, &PopupPanel::ClickClose);
  }

  if (_clip_open && !IsOverrideOpen) {
    _anim_open = GetComponent<engine::Animation>();
    if (!_anim_open) {
      _anim_open = gameObject().AddComponent<engine::Animation>();
      _anim_open->AddClip(_clip_open, "open");
      _anim_open->Play("open");
    }
  }

  OpenPanelCallBack.Invoke(m_uiMutex);

  if (!IsInMainRoot) {
    if (auto sound = GetComponent<QyrPlaySound>(); sound && UIHooks::PlaySound)
      UIHooks::PlaySound(sound->OpenClip);
  }
}
