// The base of floating item tips that are not registry windows: a tip is made from its template
// below the scene object "TipsPanel", placed at a target's screen point, held inside the
// 1136 x 640 screen, and destroyed by the next click anywhere.
#pragma once

#include <glm/vec3.hpp>

#include "core/GlobalData.h"
#include "platform/engine/GameObject.h"

class ViewTipsBase : public engine::Behaviour {
 public:
  static engine::Ref<engine::GameObject>& parentGO();   // "TipsPanel", kept until a tip is destroyed
  static engine::Ref<engine::Transform>& m_targetTr();  // where the next tip is placed
  static glm::vec3& m_offset();                         // and its offset
  static constexpr int width = 1136;                    // the screen tips stay in
  static constexpr int height = 640;

  // Makes the tip T from its template; it is placed by LoadCallBack.
  template <class T>
  requires std::derived_from<T, ViewTipsBase>
  static void LoadPanel() {
    GlobalData::NEWUI<T>([](const engine::Ref<T>& tip) { LoadCallBack(engine::Ref<ViewTipsBase>(tip)); });
  }
  // Hangs the tip below "TipsPanel" and places it; logs "TipsPanel is null" without one.
  static void LoadCallBack(const engine::Ref<ViewTipsBase>& tip);
  // Places the tip at the target's screen point plus the offset, held on the screen; destroys
  // the tip when "TipsPanel" or the target is missing.
  static void SetPos(const engine::Ref<ViewTipsBase>& tip);

  int panelWidth = 0;  // the tip's own size
  int panelHeitht = 0;

 protected:
  // While enabled the next click anywhere destroys the tip.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnAnyClick(engine::GameObject& clicked);
  static bool FindTipsPanel();
  bool m_listening = false;
};
