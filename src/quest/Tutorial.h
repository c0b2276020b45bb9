// One guide step of the tutorial overlay, built from a guide table row or by code: its group, its
// kind (1 button, 2 dialogue, 3 camera, 4 wait), its target and hole, its pointer and its text.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/engine/GameObject.h"

class GuideConfigData;
namespace widgets {
class UIButton;
}  // namespace widgets

struct Tutorial {
  int id = 0;             // the guide row's id; 0 for steps built by code
  int tutorialID = 0;     // group id: consecutive steps of one group form one group
  int m_type = 0;         // kind: 1 button, 2 dialogue, 3 camera, 4 wait
  std::string m_armName;  // path of the target below its root; empty: no target
  // By kind: target root (1), dialogue id (2, when 0 or above), building position, building id
  // (10000 and above) or negated city area (3), wait in tenths of a second (4).
  int m_uiIndex = 0;
  float m_width = 0.0f;  // hole size; both 0: no hole
  float m_height = 0.0f;
  float offsetx = 0.0f;  // offset of the hole from the target
  float offsety = 0.0f;
  int m_pointAngle = 0;  // pointer placement: 0 left, 1 right, 2 below, 3 above, 4 hidden
  engine::Ref<widgets::UIButton> m_triggleBtn;  // the button the hole tap runs (kind 1)
  int buttonIndex = -1;                         // above 0: the target is that child (from 1)
  std::string leadFrameContent;                 // text key of the text frame; empty: hidden
  glm::vec2 frameContentPos{0.0f, 0.0f};        // local position of the text frame

  // A step of the row; a text position of two numbers "x,y" ((0, 100) when one is not a number).
  static Tutorial FromRow(const GuideConfigData& row);
};
