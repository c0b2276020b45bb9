// The stage HUD: sector progress, the drop count, the countdown of each sector, the next-sector
// button, the option (pause) panel and the exit button; the fight freezes while the app has no
// focus.
#pragma once

#include "battle/CopyData.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class ViewRpgCopyMap : public engine::Behaviour {
 public:
  ViewRpgCopyMap() = default;
  ViewRpgCopyMap(const ViewRpgCopyMap& other) : engine::Behaviour(other) {}

  // The countdown of whole seconds: "04:35", "01:02:05".
  static std::string TimeText(int seconds);

  void Init(int timeLife);
  void UpdateProcess();
  void UpdateDropItem();
  void StartTimer(int timeLife);

  engine::Ref<widgets::UILabel> _labProcess, _labDropItem, _labTime;
  engine::Ref<widgets::UIButton> _btnOption;
  engine::Ref<widgets::UISprite> _imgStart, _imgPause;
  CopyState _stateCopy = CopyState::None;
  engine::Ref<widgets::UIButton> BtnStart, BtnNext, BtnExit;
  engine::Ref<engine::Transform> TsOption;
  int _timeLife = 0;
  float _timeLeft = 0.0f;
  bool isHideNext = true;
  bool isPaused = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override { Pause(!focused); }
  void OnApplicationPause(bool paused) override { Pause(paused); }

 private:
  void Pause(bool paused);
  void ShowNext(bool show);

  // The sector the process label shows: the HUD can be made before the first sector begins.
  int m_shownSector = -2;
};
