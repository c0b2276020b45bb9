// One effect of a building's next level in the upgrade window: the might it adds, or what one
// of its two parameters grows by, under the caption the description row names.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

class BuildResUpEffectItem : public engine::Behaviour {
 public:
  BuildResUpEffectItem() = default;
  BuildResUpEffectItem(const BuildResUpEffectItem& other) : engine::Behaviour(other) {}

  // p_buildID: the building row of the current level; p_index: 0 might, 1 and 2 the parameters.
  void Init(int p_buildID, std::string p_desUpgradeEffect, int p_index);
  void RefreshUI();
  // What the last "|" part of a parameter grows by from curPara to nexPara: a percentage for a
  // buff of value type 100 or 10000, else the whole difference; empty when nothing changes.
  static std::string AddCount(const std::string& curPara, const std::string& nexPara);

  std::string m_desUpGradeEffect;
  int m_buildID = 0;
  int m_index = 0;
  engine::Ref<widgets::UISprite> m_icon;     // "Icon"
  engine::Ref<widgets::UILabel> m_desLabel;  // "Des_Label"

 protected:
  void Awake() override;
  void Start() override { RefreshUI(); }
};
