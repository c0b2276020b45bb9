// The 2D label over a won boss stage's marker: the stage number as chapter-stage, its stars and
// the boss icon; a touch opens the stage preview.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"

class PveLevelClientData;
class RpgMonsterClientData;
namespace response {
class UserPve;
}
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class LevelItemView : public engine::Behaviour {
 public:
  LevelItemView() = default;
  LevelItemView(const LevelItemView& other) : engine::Behaviour(other) {}
  ~LevelItemView() override;

  void Init(const response::UserPve& record, engine::Transform& target);
  void ItemOnClick();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> m_itemBtn;
  engine::Ref<widgets::UISprite> m_bossIcon;
  engine::Ref<widgets::UILabel> m_levelLabel;
  engine::Ref<engine::Transform> m_startParent;
  std::vector<engine::Ref<engine::Transform>> m_startList;
  engine::Ref<engine::Transform> m_target;
  std::shared_ptr<response::UserPve> m_userPve;
  std::shared_ptr<PveLevelClientData> m_pveLevelClientData;
  std::shared_ptr<RpgMonsterClientData> m_characterClientData;
  glm::vec3 pos{0.0f};

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
  void Update() override;

 private:
  void RefreshUI();
};
