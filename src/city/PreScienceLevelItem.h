// One prerequisite research of the research upgrade window: "{name}:Lv.{level}", white when the
// player has it and red with a button that leads to the technology's detail when not.
#pragma once

#include <memory>

#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets
class ScienceClientData;

class PreScienceLevelItem : public engine::Behaviour {
 public:
  PreScienceLevelItem() = default;
  PreScienceLevelItem(const PreScienceLevelItem& other) : engine::Behaviour(other) {}

  // The research row of the level required.
  void Init(int p_ScienceID);
  void RefreshUI();
  // Opens the detail of the required technology and closes the research upgrade window.
  void GoToOnClick();

  std::shared_ptr<ScienceClientData> m_scienceClientData;
  engine::Ref<widgets::UISprite> m_icon;         // "Icon"
  engine::Ref<widgets::UIButton> m_goToBtn;      // "GoTo_Btn"
  engine::Ref<widgets::UILabel> m_contentLabel;  // "Content_Label"

 protected:
  void Awake() override;
};
