/*
 * Works out how many UI units high the virtual screen is and scales the root object to match.
 * Enabling, Start and each Update call UpdateScale, so a changed screen size is picked up by the
 * next update. Enabled roots are kept in one shared list.
 */
#include "platform/widgets/UIRoot.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace widgets {

namespace {
std::vector<UIRoot*>& Roots() {
  static std::vector<UIRoot*> roots;
  return roots;
}
}  // namespace

const std::vector<UIRoot*>& UIRoot::list() {
  return Roots();
}

int UIRoot::activeHeight() const {
  const int screenHeight = std::max(engine::Screen::height(), 1);
  const int screenWidth = std::max(engine::Screen::width(), 1);
  if (scalingStyle == Scaling::Flexible) {
    // The upper limit is raised to the minimum when it lies below it, since std::clamp needs
    // ordered limits.
    return std::clamp(screenHeight, minimumHeight, std::max(minimumHeight, maximumHeight));
  }
  const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  const float designAspect = static_cast<float>(manualWidth) / static_cast<float>(std::max(manualHeight, 1));
  // Height at which manualWidth units span the screen: 1136 wide on a 1024 x 768 screen gives 1136
  // / 1.333 = 852.
  const auto heightForWidth = [&] {
    return static_cast<int>(std::lround(static_cast<float>(manualWidth) / screenAspect));
  };
  if (fitWidth && fitHeight) {
    // Both fit: the virtual screen is whole on either kind of screen.
    return screenAspect < designAspect ? heightForWidth() : manualHeight;
  }
  if (fitWidth) return heightForWidth();
  return manualHeight;
}

float UIRoot::pixelSizeAdjustment() const {
  return static_cast<float>(activeHeight()) / static_cast<float>(std::max(engine::Screen::height(), 1));
}

void UIRoot::UpdateScale() {
  const int height = activeHeight();
  if (height <= 0) return;
  const float s = 2.0f / static_cast<float>(height);
  const glm::vec3 scale{s, s, s};
  // Written only on a difference, as this runs every frame. A height of 640 gives a scale of
  // 0.003125.
  if (transform().localScale() != scale) transform().SetLocalScale(scale);
}

float UIRoot::GetPixelSizeAdjustment(const engine::GameObject& target) {
  auto root = target.GetComponentInParent<UIRoot>();
  return root ? root->pixelSizeAdjustment() : 1.0f;
}

void UIRoot::OnEnable() {
  Roots().push_back(this);
  UpdateScale();
}

void UIRoot::OnDisable() {
  auto& roots = Roots();
  roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
}

}  // namespace widgets
