// The create form of the join-or-create window: a name and a short name through the name
// dialog, a language and a badge through their pickers, and the create request, which needs a
// citadel of the level the constant "league_create_level" names.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class CreateAliance : public engine::Behaviour {
 public:
  CreateAliance() = default;
  CreateAliance(const CreateAliance& other) : engine::Behaviour(other) {}

  // The badge code's parts: colour, base shape and emblem.
  struct Badge {
    int colour = 0, base = 0, emblem = 0;
  };
  static Badge SplitBadge(const std::string& code);

  void OnCreatBtnClick();
  void OLanguesChangeBtnClick();
  void OnBgChangeBtnClick();
  void onChangeAlianceName();
  void onChangeAlianceSuoxie();
  void InputNameCallBack(const std::string& text);
  void AlianceSuoxieCallBack(const std::string& text);
  // The chosen language (its row id in decimal).
  void OnCallBack(const std::string& language);
  void OnBgChangeCallBack(const std::string& code);
  // The badge preview from m_bga_str.
  void refresh();

  engine::Ref<widgets::UIButton> m_AlianceName, m_AlianceLangue;
  engine::Ref<widgets::UILabel> m_Lable_AlianceName, m_Lable_AlianceLangue;
  engine::Ref<widgets::UILabel> m_InPut_AlianceName, m_InPut_AlianceLangue;
  engine::Ref<widgets::UISprite> Yes_name, Yes_SuoXie;
  engine::Ref<widgets::UILabel> m_changelangue;
  engine::Ref<widgets::UIButton> m_Lange_Btn, m_BeiJIng_Btn;
  engine::Ref<widgets::UISprite> m_tuteng_select, m_bottom_select;
  engine::Ref<widgets::UIButton> m_Creat_Btn;
  std::string m_Aliance_name, m_Aliance_suoxie;
  std::string m_bga_str = "1101";
  std::string _languageKey;  // the chosen language, handed to the picker as the current one

 protected:
  void Awake() override;
};
