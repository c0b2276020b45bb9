/*
 * Runs the common life of a window: first-show set-up in Start, then closing through hooks set
 * from outside. The opening clip and the opened event live in the client context, so all windows
 * of a client share them. Start loads the clip if needed, wires the close button, plays the
 * animation, then announces the window and plays its sound.
 */
#include "ui/PopupPanel.h"

#include "assets/AssetPool.h"
#include "core/ClientContext.h"
#include "platform/widgets/UIButton.h"
#include "ui/TsTools.h"
#include "ui/UIHooks.h"
#include "ui/UINodeManager.h"

namespace {

// What the windows share, in the client context.
struct PopupPanelState {
  engine::Event<PopupPanel, void(UIMANAGE_MUTEX)> openPanelCallBack;
  engine::Ref<engine::AnimationClip> clipOpen;
};

}  // namespace

engine::Event<PopupPanel, void(UIMANAGE_MUTEX)>& PopupPanel::OpenPanelCallBack() {
  return ClientState<PopupPanelState>().openPanelCallBack;
}

engine::Ref<engine::AnimationClip>& PopupPanel::_clip_open() {
  return ClientState<PopupPanelState>().clipOpen;
}

// Copies only the template flags; the hooks, registry record, id and widget references start at
// their defaults in the copy.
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
  // Cleared after the call, so a second Close does nothing until onClose is set again.
  onClose.Clear();
}

void PopupPanel::Start() {
  // A reference to the shared slot that the load callback fills. If the clip has not arrived by
  // the check below, this window opens without the animation.
  engine::Ref<engine::AnimationClip>& clipOpen = _clip_open();
  if (!IsOverrideOpen && !clipOpen) {
    AssetPool::Instance().UIAnim.LoadAssetAsync<engine::AnimationClip>(
        "form_open_common", [](const std::shared_ptr<HandlerParam>& param) {
          _clip_open() = param->assetObj.As<engine::AnimationClip>();
        });
  }

  _btnClose = TsTools::FindDeepCom<widgets::UIButton>(&transform(), "Btn_Close");
  if (_btnClose) {
    _btnClose->onClick.Add(this, &PopupPanel::Close);
    _btnClose->onClick.Add(this, &PopupPanel::ClickClose);
  }

  if (clipOpen && !IsOverrideOpen) {
    _anim_open = GetComponent<engine::Animation>();
    // A window that already has an Animation component keeps it untouched, and the shared clip is
    // not played.
    if (!_anim_open) {
      _anim_open = gameObject().AddComponent<engine::Animation>();
      _anim_open->AddClip(clipOpen, "open");
      _anim_open->Play("open");
    }
  }

  OpenPanelCallBack().Invoke(m_uiMutex);

  if (!IsInMainRoot) UIHooks::PlayOpenClip(*this);
}
