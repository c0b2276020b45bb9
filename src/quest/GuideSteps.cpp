/*
 * Builds the three kinds of Tutorial step as plain values and passes a finished list to the
 * tutorial overlay. The constructors start from Step, which sets the group id and the kind, then
 * fill the fields their kind uses; the rest keep Tutorial's defaults.
 */
#include "quest/GuideSteps.h"

#include <utility>

#include "quest/TutorialManage.h"

namespace guidesteps {

namespace {
Tutorial Step(int groupId, int kind) {
  Tutorial step;
  step.tutorialID = groupId;
  step.m_type = kind;
  return step;
}
}  // namespace

Tutorial Dialogue(int groupId, int dialogId) {
  Tutorial step = Step(groupId, 2);
  step.m_uiIndex = dialogId;
  step.m_pointAngle = 0;
  return step;
}

Tutorial Button(int groupId, std::string path, Root root, Hole hole, Offset offset, int pointer,
                int buttonIndex) {
  Tutorial step = Step(groupId, 1);
  step.m_armName = std::move(path);
  // In a dialogue step this field holds the dialogue id instead, so m_type decides how it is read.
  step.m_uiIndex = root.value;
  step.m_width = hole.width;
  step.m_height = hole.height;
  step.offsetx = offset.x;
  step.offsety = offset.y;
  step.m_pointAngle = pointer;
  step.buttonIndex = buttonIndex;
  return step;
}

Tutorial Camera(int groupId, Hole hole, Offset offset, int pointer) {
  Tutorial step = Step(groupId, 3);
  step.m_width = hole.width;
  step.m_height = hole.height;
  step.offsetx = offset.x;
  step.offsety = offset.y;
  step.m_pointAngle = pointer;
  return step;
}

void StartGuide(int groupId, std::vector<Tutorial> steps, int target) {
  auto overlay = TutorialManage::Instance();
  if (!overlay) return;
  // The steps are registered first because the start call passes only the group id.
  overlay->SetGuide(groupId, std::move(steps));
  overlay->StartRefTutorial(groupId, target);
}

}  // namespace guidesteps
