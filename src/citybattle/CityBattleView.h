// The city battle's window (25): both sides' names, soldier numbers and bars, and the pause
// panel with continue and finish. Pausing sets the engine's time scale to 0; every way out of
// the pause sets it back to 1.
#pragma once

#include <string>

#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace widgets

class CityBattleView : public PopupPanel {
 public:
  CityBattleView() = default;
  CityBattleView(const CityBattleView& other) : PopupPanel(other) {}  // finds its own widgets

  // The totals, names and sprites of both sides (the own side first when it attacks) and full
  // bars; the enemy's name is not shown.
  void InitCityBattleView(bool leftSelf, const std::string& enemyName, int attackNum, int defendNum);
  // A winner's bar follows its soldiers left of its total, a loser's the share of its figure
  // deaths still to come.
  void UpdateSlider(int attackNum, int defendNum, float attackRatio, float defendRatio);
  void StopOnClick();
  void ContinueOnClick();
  void FinishOnClick();

  engine::Ref<widgets::UIButton> StopBtn, ContinueBtn, FinishBtn;
  engine::Ref<widgets::UILabel> AttackName, DefendName, AttackPower, DefendPower;
  engine::Ref<widgets::UIProgressBar> AttackSlider, DefendSlider;
  engine::Ref<widgets::UISprite> AttackBKGround, DefendBKGround;
  engine::Ref<engine::GameObject> ContinueAndFinish;
  int m_totalSoliderNumAttack = 0;
  int m_totalSoliderNumDefend = 0;
  bool isPaused = false;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  void Pause(bool paused);
};
