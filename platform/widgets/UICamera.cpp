/*
 * Converts points between world, viewport and screen, and routes touches and selection to handler
 * components. The conversions build on the two viewport functions, and a version number tells
 * callers when their results may have changed. Enabled cameras and the hovered, selected and
 * touched objects live in one state shared by all cameras. Each touch delivery first asks
 * AcceptsTouches, then marks the touched object for its duration and calls the handlers through
 * Notify; selection skips the first two steps.
 */
#include "platform/widgets/UICamera.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <exception>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/ProjectionChanges.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VectorMath.h"
#include "platform/widgets/UIButton.h"

namespace widgets {

namespace {
// The camera list holds plain pointers, so OnEnable and OnDisable must stay paired to keep it
// valid.
struct EventState {
  std::vector<UICamera*> cameras;  // enabled, in the order enabled
  engine::Ref<engine::GameObject> hovered;
  engine::Ref<engine::GameObject> selected;
  engine::Ref<engine::GameObject> touched;
};
// Built on first use, so it does not depend on the order in which static objects are initialised.
EventState& State() {
  static EventState state;
  return state;
}

// Sets the touched object for the length of one delivery.
class TouchScope {
 public:
  // Keeping the previous object lets deliveries nest: when a handler forwards a touch to another
  // object, the outer object is current again afterwards.
  explicit TouchScope(engine::GameObject& target) : m_previous(State().touched) {
    State().touched = engine::Ref<engine::GameObject>(&target);
  }
  ~TouchScope() { State().touched = m_previous; }
  TouchScope(const TouchScope&) = delete;
  TouchScope& operator=(const TouchScope&) = delete;

 private:
  engine::Ref<engine::GameObject> m_previous;
};

std::atomic<std::uint64_t> g_projectionVersions{0};  // the last one handed out
std::atomic<std::uint64_t> g_switchOffs{0};

float Aspect() {
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}
}  // namespace

// ---- camera ----

glm::vec3 UICamera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 p = transform().InverseTransformPoint(world);
  const glm::vec3 s = transform().lossyScale();
  const glm::vec3 view = p * s;  // undo the camera's own scale: the view is in world units
  // With a 200 by 100 screen the aspect is 2; at orthographic size 1, view point (1, 0.5) becomes
  // (0.75, 0.75), which is pixel (150, 75). The view's centre gives 0.5 on both axes.
  return {view.x / (m_orthographicSize * Aspect()) * 0.5f + 0.5f, view.y / m_orthographicSize * 0.5f + 0.5f,
          view.z};
}

glm::vec3 UICamera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const glm::vec3 view{(viewport.x - 0.5f) * 2.0f * m_orthographicSize * Aspect(),
                       (viewport.y - 0.5f) * 2.0f * m_orthographicSize, viewport.z};
  // Mirrors the multiplication in WorldToViewportPoint; both must change together or a round trip
  // no longer returns the same point.
  const glm::vec3 s = transform().lossyScale();
  return transform().TransformPoint(view / s);
}

glm::vec3 UICamera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(engine::Screen::width()),
          v.y * static_cast<float>(engine::Screen::height()), v.z};
}

glm::vec3 UICamera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint({screen.x / static_cast<float>(engine::Screen::width()),
                               screen.y / static_cast<float>(engine::Screen::height()), screen.z});
}

void UICamera::SetOrthographicSize(float size) {
  if (engine::SameBits(m_orthographicSize, size)) return;
  m_orthographicSize = size;
  // Without this, projectionVersion would go on returning its kept value from the inline path.
  engine::ProjectionChanges::Note();
}

std::uint64_t UICamera::RenewProjectionVersion() const {
  // Read before the inputs, so a change noted while they are being read leaves the kept count
  // behind and causes another comparison.
  const std::uint64_t changes = engine::ProjectionChanges::count();
  const std::uint64_t pose = transform().worldVersion();
  const std::array<std::uint32_t, 3> sizes = {std::bit_cast<std::uint32_t>(m_orthographicSize),
                                              static_cast<std::uint32_t>(engine::Screen::width()),
                                              static_cast<std::uint32_t>(engine::Screen::height())};
  // The change count is global, so another camera's resize also leads here; if this camera's own
  // inputs are the same, its version stays.
  if (m_kept.version == 0 || m_kept.pose != pose || !engine::SameBits(m_kept.sizes, sizes)) {
    // One counter serves all cameras, which keeps versions distinct between them. Adding 1 makes
    // the first version 1, leaving 0 to mean never worked out.
    m_kept.version = g_projectionVersions.fetch_add(1, std::memory_order_relaxed) + 1;
    m_kept.pose = pose;
    m_kept.sizes = sizes;
  }
  m_kept.changes = changes;
  return m_kept.version;
}

std::uint64_t UICamera::switchOffs() {
  return g_switchOffs.load(std::memory_order_relaxed);
}

UICamera::~UICamera() {
  // A camera disabled and then destroyed is counted twice, which does no harm as callers only
  // compare for a change.
  g_switchOffs.fetch_add(1, std::memory_order_relaxed);
  engine::ProjectionChanges::Note();
}

UICamera* UICamera::first() {
  auto& cameras = State().cameras;
  return cameras.empty() ? nullptr : cameras.front();
}

UICamera* UICamera::FindCameraForLayer(int layer) {
  // Keeps the shift below within the 32 bits of the mask.
  if (layer < 0 || layer > 31) return nullptr;
  for (UICamera* camera : State().cameras) {
    // A mask of 32 draws only layer 5, and -1 draws every layer. When several cameras draw the
    // layer, the one enabled earliest wins.
    if ((camera->cullingMask & (1 << layer)) != 0) return camera;
  }
  return nullptr;
}

void UICamera::OnEnable() {
  State().cameras.push_back(this);
}

void UICamera::OnDisable() {
  g_switchOffs.fetch_add(1, std::memory_order_relaxed);
  engine::ProjectionChanges::Note();
  auto& cameras = State().cameras;
  // Keeps the order of the rest, so first() moves on to the next camera enabled.
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

// ---- event system ----

engine::Ref<engine::GameObject> UICamera::hoveredObject() {
  return State().hovered;
}
engine::Ref<engine::GameObject> UICamera::selectedObject() {
  return State().selected;
}
engine::Ref<engine::GameObject> UICamera::currentTouchObject() {
  return State().touched;
}

bool UICamera::AcceptsTouches(const engine::GameObject& target) {
  if (target.IsDestroyed() || !target.activeInHierarchy()) return false;
  for (const auto& button : target.GetComponents<UIButton>()) {
    // One refusing button blocks the whole object. Only the button's touch flag counts here, not
    // whether its component is enabled.
    if (!button->acceptsTouches()) return false;
  }
  return true;
}

void UICamera::Notify(engine::GameObject& target, const std::function<void(UIEventHandler&)>& call) {
  // The handlers as they are now: a handler that adds or removes components changes nothing here.
  std::vector<engine::Ref<engine::Component>> handlers;
  for (auto& component : target.GetAllComponents()) {
    if (dynamic_cast<UIEventHandler*>(component.Get())) handlers.push_back(component);
  }
  for (const auto& ref : handlers) {
    auto* behaviour = dynamic_cast<engine::Behaviour*>(ref.Get());
    // Tested just before each call, so a component disabled by an earlier handler in this delivery
    // is skipped.
    if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) continue;
    try {
      call(*dynamic_cast<UIEventHandler*>(behaviour));
    } catch (const std::exception& e) {
      engine::Debug::LogException(fmt::format("{} (in a touch handler on \"{}\")", e.what(), target.name()));
    }
  }
}

bool UICamera::DeliverPress(engine::GameObject& target, bool pressed) {
  if (!AcceptsTouches(target)) return false;
  TouchScope scope(target);
  Notify(target, [pressed](UIEventHandler& h) { h.OnPress(pressed); });
  return true;
}

bool UICamera::DeliverClick(engine::GameObject& target) {
  if (!AcceptsTouches(target)) return false;
  TouchScope scope(target);
  // Caught separately so that a failing listener does not keep the click from the object's own
  // handlers. Acceptance is not tested again after the listeners; UIButton::OnClick makes its own
  // check.
  try {
    onClick(target);
  } catch (const std::exception& e) {
    engine::Debug::LogException(
        fmt::format("{} (in a click notification for \"{}\")", e.what(), target.name()));
  }
  Notify(target, [](UIEventHandler& h) { h.OnClick(); });
  return true;
}

bool UICamera::DeliverDragStart(engine::GameObject& target) {
  if (!AcceptsTouches(target)) return false;
  TouchScope scope(target);
  // Stays set between deliveries until DeliverDragEnd clears it.
  isDragging = true;
  Notify(target, [](UIEventHandler& h) { h.OnDragStart(); });
  return true;
}

bool UICamera::DeliverDrag(engine::GameObject& target, const glm::vec2& delta) {
  if (!AcceptsTouches(target)) return false;
  TouchScope scope(target);
  isDragging = true;
  Notify(target, [&delta](UIEventHandler& h) { h.OnDrag(delta); });
  return true;
}

bool UICamera::DeliverDragEnd(engine::GameObject& target) {
  // Cleared before the acceptance test, so an object that stops taking touches in mid-drag does
  // not leave the flag set.
  isDragging = false;
  if (!AcceptsTouches(target)) return false;
  TouchScope scope(target);
  Notify(target, [](UIEventHandler& h) { h.OnDragEnd(); });
  return true;
}

bool UICamera::DeliverHover(engine::GameObject& target, bool over) {
  if (!AcceptsTouches(target)) return false;
  // Leaving clears the record whichever object it held, so when moving between objects deliver the
  // leave before the enter.
  State().hovered = over ? engine::Ref<engine::GameObject>(&target) : engine::Ref<engine::GameObject>();
  TouchScope scope(target);
  Notify(target, [over](UIEventHandler& h) { h.OnHover(over); });
  return true;
}

void UICamera::SetSelection(engine::GameObject* target) {
  engine::Ref<engine::GameObject> old = State().selected;
  if (old.Get() == target) return;
  // Stored before the notifications, so a handler asking for selectedObject already sees the new
  // one.
  State().selected = target ? engine::Ref<engine::GameObject>(target) : engine::Ref<engine::GameObject>();
  if (engine::GameObject* previous = old.Get()) {
    Notify(*previous, [](UIEventHandler& h) { h.OnSelect(false); });
  }
  if (target != nullptr) Notify(*target, [](UIEventHandler& h) { h.OnSelect(true); });
}

}  // namespace widgets
