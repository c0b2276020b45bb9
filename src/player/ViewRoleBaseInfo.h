// The player's role in the top-left corner of the main screen: the full HUD (commander head and
// level, VIP level, might, and energy in the home city or move power on the kingdom map, with a
// live recovery count) and the compact bar that stands in for it while a one-at-a-time window
// is open (energy or move power and the diamonds, with a shortcut to the shop).
#pragma once

#include <cstdint>

#include "core/KeptText.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "ui/EmSceneState.h"
#include "ui/HudViews.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets
enum class MightType : int;

class ViewRoleBaseInfo : public RoleBaseInfoHud {
 public:
  // The live HUD, or absent.
  static engine::Ref<ViewRoleBaseInfo> Instance();
  // On entering the home city (Castle) or the kingdom map (Kindom): once the HUD is found and
  // the main panel is shown, switches the groups for the state and restarts the recovery count.
  // Runs on the UI root's object, so it waits even while the HUD is hidden.
  static void ChangePowerState(EmSceneState sceneState);

  void OnEnergyChange();
  void OnMovePowerChange();
  void OnMightChange(MightType type);
  // The commander's level and head.
  void RefreshGeneral();
  // Stops the running recovery count and starts a new one.
  void RestartCount();

  engine::Ref<engine::GameObject> m_enegry, m_power;  // "Enegry", "Power"
  engine::Ref<widgets::UIButton> btnEnegry, btnPower, btnLaird;
  engine::Ref<widgets::UILabel> labMight, labPower, labEnegry, labLv, labVip;
  engine::Ref<widgets::UISprite> sprHead;        // "Btn_Laird/Panel/Spr_Head"
  EmSceneState sceneState = EmSceneState::NONE;  // the state last applied
  float ticks = 1.0f;                            // seconds between two steps of the count
  bool isStart = false;                          // the change subscriptions are in place

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  engine::Task RecoveryCount();
  engine::Coroutine m_count;
};

class ViewRoleBaseInfoSmall : public RoleBaseInfoSmallHud {
 public:
  void OnEnergyChange();
  void OnResourceChange();

  engine::Ref<engine::GameObject> m_enegry, m_power, m_diamond;  // "Enegry", "Power", "Diamond"
  engine::Ref<widgets::UIButton> btnEnegry, btnPower, btnAddDmd;
  engine::Ref<widgets::UILabel> labDiamond, labPower, labEnegry;
  KeptText<int64_t> diamondText;  // the short form of the diamonds last drawn
  float ticks = 1.0f;
  bool isStart = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();
};
