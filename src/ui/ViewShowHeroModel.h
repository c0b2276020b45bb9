// The shared window (id 13) that shows 3D hero, boss, lord and team models with their own
// cameras, far below the scene: models come from the hero asset pool by resource name, go into
// the right container on the layer "Player" and start their animations; other windows move
// their widgets under its 2D root to be drawn over the models.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UICamera.h"
#include "ui/PopupPanel.h"

// What the team display reads of a battle unit.
struct HeroTeamUnit {
  std::string m_resourceName;
  int m_aiPosId = 0;  // the slot child of "UI Root (3D)"
};

class ViewShowHeroModel : public PopupPanel {
 public:
  ViewShowHeroModel() = default;
  ViewShowHeroModel(const ViewShowHeroModel& other)
      : PopupPanel(other), camModelPath(other.camModelPath), cam3DUIPath(other.cam3DUIPath) {}

  static engine::Ref<ViewShowHeroModel>& Instance();
  // Opens window 13 (no parent, remove time 0).
  static engine::Ref<ViewShowHeroModel> ShowModel();
  // Hides window 13 with remove time 0 and clears Instance.
  static void CloseShowModel();

  void ShowBossBottomLeft(const std::string& resName, const glm::vec3& posFix, float scale);
  void ShowHeroLeftMiddle(const std::string& resName, const glm::vec3& posFix);
  void ShowCenterNewHero(const std::string& resName, const glm::vec3& posFix);
  void ShowCenterLingzhu(const std::string& resName, const glm::vec3& posFix);
  void ShowHeroTeam(const std::vector<HeroTeamUnit>& lstHeros);
  void ShowHeroModel(bool show);
  // Moves a widget under the window's 2D root (keeping its world position), scale 1, active.
  void AddUITo3DUI(engine::Transform& ts);
  void AddModelDepth();
  void ResetModelDepth();
  engine::Transform* TsShowHero() const { return _tsShowHero.Get(); }
  engine::Transform* TsShowNewHero() const { return _tsNewHero.Get(); }

  engine::Ref<engine::Transform> _tsBoss, _tsShowHero, _tsNewHero, _tsLingzhu, _tsCurrContainer, _uiRoot,
      _currShowModel;
  glm::vec3 InitPosition{0.0f, -1000.0f, 0.0f};
  engine::Ref<widgets::UICamera> CamModel, Cam3DUI;
  float _camModelDepth = 0.0f;
  std::string camModelPath, cam3DUIPath;  // template paths of the two cameras

 protected:
  void Awake() override;
  void Start() override;  // replaces the popup base's first-frame step
  void OnDestroy() override;

 private:
  enum class HeroSlot { LeftMiddle, NewHero, Lingzhu };
  void LoadHero(const std::string& flowName, engine::Transform* container, const glm::vec3& posFix,
                HeroSlot slot);
  void CompleteHero(const engine::Ref<engine::GameObject>& model, engine::Transform* container,
                    const std::string& flowName, const glm::vec3& posFix, HeroSlot slot);
};
