// The headquarters' building window (window 59): the building window base with the player's
// card (head, name, rename, VIP, alliance rank badge); its template holds the summary panels of
// the army, the city wall and the resources, which fill themselves when shown.
#pragma once

#include "city/ViewBuildBase.h"

class CSLGObject;
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class ViewSupremeHeadquarters : public ViewBuildBase {
 public:
  ViewSupremeHeadquarters() = default;
  ViewSupremeHeadquarters(const ViewSupremeHeadquarters& other) : ViewBuildBase(other) {}

  // Makes the object's building the current one and opens window 59; nothing for none.
  static void ShowViewSupremeHeadquarters(CSLGObject* p_cSLGOjbect);
  // Opens window 59 without changing the current building.
  static void ShowViewSupremeHeadquarters();

  void BuildInfoCloseCallBack() override;
  void CloseView() override;
  // The player's card: name, lord's head, VIP text and the alliance rank badge.
  void UserNameChange();
  void ChangeNameOnClick();

  engine::Ref<widgets::UIButton> m_vipBtn;         // "Top/VipBtn"
  engine::Ref<widgets::UILabel> _labVip;           // "Top/VipBtn/Label"
  engine::Ref<widgets::UIButton> m_ivBtn;          // "Top/IVBtn"
  engine::Ref<widgets::UISprite> m_headIcon;       // "Top/HeadIcon"
  engine::Ref<widgets::UILabel> m_playerName;      // "Top/PlayNameLabel"
  engine::Ref<widgets::UIButton> m_changeNameBtn;  // "Top/ChangeNameBtn"

 protected:
  void GetUI() override;
  void RefreshUI() override;
  void OnEnable() override;
  void OnDisable() override;
};
