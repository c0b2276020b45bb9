// The zombie-attack popup (212): the observation tower level the claim needs beside the player's,
// the reward, the time left and the zombie's model.
#pragma once

#include "ui/PopupPanel.h"

class StageAwardPanel;
class ViewShowHeroModel;
namespace widgets {
class UILabel;
}

class ViewZombieTouch : public PopupPanel {
 public:
  static constexpr int kRewardId = 3900099;

  ViewZombieTouch() = default;
  ViewZombieTouch(const ViewZombieTouch& other) : PopupPanel(other) {}  // a copy starts bare

  // Opens window 212 under the centre anchor, remove time 0.
  static engine::Ref<ViewZombieTouch> ShowView();

  engine::Ref<widgets::UILabel> _title, _currentPowerTitle, _currentPower, _targetPowerTitle, _targetPower,
      _des,
      _timer;                                // children of the same names
  engine::Ref<StageAwardPanel> _awardPanel;  // child "_awardPanel"
  engine::Ref<ViewShowHeroModel> _viewModel;

  // Raised at the end of every main tutorial step: the model is tried again.
  void OnTutorialStepClose();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void FindParts();
  void ShowModel();
};
