/*
 * Turns a value into the look of a bar. Every change goes through Set, which clamps and snaps the
 * value, redraws through ForceUpdate and then notifies. Awake resolves the widgets and measures
 * the foreground before the first redraw, and Start switches notifications on, so values set
 * earlier are drawn silently.
 */
#include "platform/widgets/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/widgets/Current.h"
#include "platform/widgets/ObjectPath.h"
#include "platform/widgets/UISprite.h"

namespace widgets {

namespace {
template <class T>
engine::Ref<T> ResolveWidget(const engine::Transform& from, const std::string& path) {
  if (path.empty()) return {};
  engine::GameObject* found = ResolveObjectPath(from, path);
  return found ? found->GetComponent<T>() : engine::Ref<T>();
}
}  // namespace

engine::Ref<UIProgressBar> UIProgressBar::current() {
  return Current<UIProgressBar>::Get();
}

void UIProgressBar::Awake() {
  if (!foregroundWidget) foregroundWidget = ResolveWidget<UIWidget>(transform(), foregroundPath);
  if (!backgroundWidget) backgroundWidget = ResolveWidget<UIWidget>(transform(), backgroundPath);
  if (!thumb && !thumbPath.empty())
    thumb = engine::Ref<engine::GameObject>(ResolveObjectPath(transform(), thumbPath));
  // Measured before ForceUpdate, which writes the width or height: a 200 wide fill at value 0.5
  // becomes 100 wide, and that must not be taken for the full size.
  if (const UIWidget* fg = foregroundWidget.Get()) m_fullSize = {fg->width(), fg->height()};
  ForceUpdate();
}

void UIProgressBar::Start() {
  m_started = true;
  ForceUpdate();
}

void UIProgressBar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  // With 5 steps there are 4 parts, so 0.6 becomes 2.4, rounds to 2 and gives 0.5. One step would
  // divide by zero, hence the test for more than 1.
  if (numberOfSteps > 1) {
    const float parts = static_cast<float>(numberOfSteps - 1);
    v = std::round(v * parts) / parts;
  }
  // Compared after snapping, so a small move within the same step neither redraws nor notifies.
  if (m_value == v) return;
  m_value = v;
  ForceUpdate();
  // Without a listener there is nothing to raise, nor anyone to read the current bar: the HUD's
  // queue bars move their fills at every change of any queue, with none.
  if (notify && m_started && !onChange.IsEmpty()) {
    Current<UIProgressBar>::Scope scope(this);
    onChange();
  }
}

void UIProgressBar::SetFromTouch(float v) {
  // A touch may come before Start has run, and it has to notify all the same.
  m_started = true;
  Set(v, true);
}

void UIProgressBar::ForceUpdate() {
  const bool reversed =
      fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
  const bool vertical =
      fillDirection == FillDirection::BottomToTop || fillDirection == FillDirection::TopToBottom;
  if (UIWidget* fg = foregroundWidget.Get()) {
    auto* sprite = dynamic_cast<UISprite*>(fg);
    if (sprite != nullptr && sprite->type() == UISprite::Type::Filled) {
      sprite->SetInvert(reversed);
      // A filled sprite keeps its size and only its fill changes; other widgets are resized from
      // m_fullSize, never from their current size, so rounding does not add up.
      sprite->SetFillAmount(m_value);
    } else if (m_fullSize.x > 0) {
      if (vertical) {
        fg->SetHeight(static_cast<int>(std::lround(static_cast<float>(m_fullSize.y) * m_value)));
      } else {
        fg->SetWidth(static_cast<int>(std::lround(static_cast<float>(m_fullSize.x) * m_value)));
      }
    }
  }
  engine::GameObject* knob = thumb.Get();
  const UIWidget* track = backgroundWidget ? backgroundWidget.Get() : foregroundWidget.Get();
  if (knob != nullptr && track != nullptr) {
    // Along the track's edge from its start to its end, in the track's own space.
    const auto corners = track->localCorners();
    // Right to left at value 0.25 puts the thumb 0.75 of the way from corner 0 to corner 3.
    const float f = reversed ? 1.0f - m_value : m_value;
    glm::vec3 local = vertical ? glm::mix(corners[0], corners[1], f) : glm::mix(corners[0], corners[3], f);
    if (vertical) {
      local.x = (corners[0].x + corners[3].x) * 0.5f;
    } else {
      local.y = (corners[0].y + corners[1].y) * 0.5f;
    }
    const glm::vec3 world = track->transform().TransformPoint(local);
    glm::vec3 position = world;
    // The thumb may hang under another parent than the track, so the point goes through world
    // space into that parent's space. Its own local z is kept.
    if (engine::Transform* parent = knob->transform().parent())
      position = parent->InverseTransformPoint(world);
    position.z = knob->transform().localPosition().z;
    knob->transform().SetLocalPosition(position);
  }
}

void UIProgressBar::RemapReferences(const engine::InstanceMap& map) {
  map.Remap(foregroundWidget);
  map.Remap(backgroundWidget);
  map.Remap(thumb);
}

}  // namespace widgets
