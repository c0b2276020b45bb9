// The lord account window (window id 196, shared with the account window), opened by the role
// HUD's head button: the commander's name and might, and five presses on the VIP label that
// offer a restart with a new account.
#pragma once

#include <memory>

#include "data/CharacterTables.h"
#include "platform/widgets/UILabel.h"
#include "ui/PopupPanel.h"

class ViewShowHeroModel;

class ViewLingzhu : public PopupPanel {
 public:
  ViewLingzhu() = default;
  ViewLingzhu(const ViewLingzhu& other) : PopupPanel(other) {}

  static engine::Ref<ViewLingzhu>& Instance();  // the window while it exists

  // Hides the HUD option menu and shows the window under the centre anchor (remove time 0).
  static engine::Ref<ViewLingzhu> ShowView();
  static void CloseView();
  // Clears the menu mark, closes as every window does and shows the HUD option menu.
  void Close() override;
  // The fifth press in a row asks whether to restart with a new account.
  void OnVipClick();
  // Deletes every setting and asks the next start for a new account.
  static void ClearAccount();

  engine::Ref<ViewShowHeroModel> _viewModel;  // the model window showing the commander, or none
  std::shared_ptr<RpgHeroClientData> HeroClientData;
  engine::Ref<widgets::UILabel> _labName, _labVip, _labPower;
  int pressCount = 0;

 protected:
  void Awake() override;
  // Shows the commander's model in the model window.
  void OnEnable() override;
  // Closes the model window and shows the HUD option menu.
  void OnDisable() override;
  void OnDestroy() override;
};
