// The base of every window the registry shows: its id and registry record, the two close hooks
// the registry sets on every show, the standard close button "Btn_Close", the shared opening
// animation and sound, and a static notice that a window has been set up on its first show.
#pragma once

#include "platform/engine/Animation.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "ui/UIMANAGE_MUTEX.h"
#include "ui/ViewBackground.h"

namespace widgets {
class UIButton;
class UIPanel;
}  // namespace widgets
class UIViewNode;

class PopupPanel : public engine::Behaviour {
 public:
  using OnClose = engine::Delegate<void()>;

  // Raised with the window's id during its first-show set-up (the tutorial's guide trigger).
  static engine::Event<PopupPanel, void(UIMANAGE_MUTEX)>& OpenPanelCallBack();
  // The shared opening animation "form_open_common", loaded on the first window's first show.
  static engine::Ref<engine::AnimationClip>& _clip_open();

  // Runs onClickClose when set (the second handler of "Btn_Close").
  virtual void ClickClose();
  // Runs onClose when set, then (unless the window belongs to the main HUD) raises the pop-up
  // count, then clears onClose; without onClose nothing happens.
  virtual void Close();

  UIViewNode* viewNodeInfo() const { return m_viewNodeInfo; }
  void SetViewNodeInfo(UIViewNode* node) { m_viewNodeInfo = node; }
  UIMANAGE_MUTEX GetUIMANAGE_MUTEX() const { return m_uiMutex; }
  void SetUIMANAGE_MUTEX(UIMANAGE_MUTEX id) { m_uiMutex = id; }

  OnClose onClose;                            // set by every show: hides with that show's remove time
  engine::Delegate<void()> onClickClose;      // set by every show: hides with remove time 0
  bool IsInMainRoot = false;                  // template: part of the main HUD (not a pop-up)
  bool DontPopBak = false;                    // template: no background
  bool IsOverrideOpen = false;                // template: plays its own opening animation
  engine::Ref<ViewBackground> Background;     // the background the registry made, or absent
  engine::Ref<widgets::UIPanel> MPanel;       // the window's panel, set by the registry at creation
  engine::Ref<widgets::UIButton> _btnClose;   // the standard close button, found at first show
  engine::Ref<engine::Animation> _anim_open;  // plays the shared opening animation

 protected:
  PopupPanel() = default;
  PopupPanel(const PopupPanel& other);

  // The first-show set-up: runs once per window object, before its first frame step.
  void Start() override;

 private:
  UIViewNode* m_viewNodeInfo = nullptr;  // the registry's record, set at creation
  UIMANAGE_MUTEX m_uiMutex = UIMANAGE_MUTEX::UIMANAGE_MUTEX_BuildingUpgradeView;  // set at creation
};
