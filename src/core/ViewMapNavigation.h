// The scene-switch bar in the screen's bottom-right corner: its buttons switch between the home
// city, the kingdom map and the other scenes, and which of them show depends on the scene state
// and on whether a one-at-a-time window is open.
#pragma once

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"

class ViewMapNavigation : public engine::Behaviour {
 public:
  ViewMapNavigation() = default;
  ViewMapNavigation(const ViewMapNavigation&) = default;

  static engine::Ref<ViewMapNavigation>& Instance();
  // The bar: the existing one, or a new one from its template below the bottom-right anchor.
  static engine::Ref<ViewMapNavigation> Show();

  engine::Ref<widgets::UIButton> btnToCastle;   // "Btn_To_City"
  engine::Ref<widgets::UIButton> btnToWorld;    // "Btn_To_World"
  engine::Ref<widgets::UIButton> btnToKindom;   // "Btn_To_Kindom"
  engine::Ref<widgets::UIButton> btnToggleUI;   // "Btn_ToggleUI"
  engine::Ref<widgets::UIButton> btnWorldInfo;  // "Btn_WorldInfo"
  engine::Ref<widgets::UIButton> btnToServer;   // "Btn_To_Server"

  // Sets which buttons show for a scene state; nothing without the city and kingdom buttons.
  void ChangeNavTog(int sceneState);
  int NavState() const { return m_navState; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnCastle();
  void OnServer();
  void OnWorld();
  void OnKindom();
  void OnToggleUI();
  void OnWorldInfo();

  int m_navState = 0;  // the scene state the buttons were last set for
};
