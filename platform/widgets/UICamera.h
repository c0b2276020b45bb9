// The camera of the 2D UI and the event system of the toolkit.
//
// As a camera it is orthographic, looking along its object's +Z: the view spans orthographicSize
// world units up and down from its position (the UI root scales its tree so that this covers the
// virtual screen), and world and screen points convert both ways.
//
// As the event system it delivers touches to objects: a touch reaches an object active in the
// hierarchy that accepts touches (see AcceptsTouches), and each delivery calls the matching
// handler of every active and enabled component of that object implementing UIEventHandler.
// A click raises the global notification `onClick` first, then the object's handlers. Handler
// failures are logged and the delivery goes on with the next component.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectionChanges.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventHandler.h"

namespace widgets {

class UICamera : public engine::Behaviour {
 public:
  UICamera() = default;
  UICamera(const UICamera&) = default;
  ~UICamera() override;

  // ---- camera ----
  // Half the view's height in world units. Setting other bits than the camera holds counts a
  // change in engine::ProjectionChanges, which is how projectionVersion sees it.
  float orthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float size);
  float nearClipPlane = -10.0f;  // the clip planes and the draw order change no conversion below
  float farClipPlane = 10.0f;
  float depth = 0.0f;    // draw order among cameras
  int cullingMask = -1;  // layers drawn (bit per layer)

  // Screen pixels: x from the left, y from the bottom; z is the distance along the view.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // Viewport: 0 to 1 across the screen.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  // Grows whenever what the conversions above give may have changed: the pose of the camera's
  // transform (or of one above it), its size or the screen. No two UI cameras share a value.
  // Inline: while no size or screen changed anywhere and the pose's version holds, it is the
  // kept value, a few loads; else the inputs are compared as they stand.
  std::uint64_t projectionVersion() const {
    if (m_kept.changes == engine::ProjectionChanges::count() &&
        m_kept.pose == gameObject().transform().worldVersion())
      return m_kept.version;
    return RenewProjectionVersion();
  }
  // The version projectionVersion gives when it gives the kept one as things stand, without
  // working anything out; 0 when the pose is not kept or the version would have to be looked at
  // again (projectionVersion tells then). For checks that keep a call out of their path.
  std::uint64_t keptProjectionVersion() const {
    const engine::Transform& pose = gameObject().transform();
    return m_kept.changes == engine::ProjectionChanges::count() && pose.worldKept() &&
                   m_kept.pose == pose.worldVersion()
               ? m_kept.version
               : 0;
  }
  // Grows whenever a UI camera is switched off or goes away: a plain pointer to a UI camera that
  // was on when this was read still points at it while this is unchanged.
  static std::uint64_t switchOffs();

  // The first enabled UI camera, or null; the one drawing `layer`, or null.
  static UICamera* first();
  static UICamera* FindCameraForLayer(int layer);

  // ---- event system ----
  // Raised on every delivered click, before the clicked object's own handlers.
  static inline engine::Event<UICamera, void(engine::GameObject&)> onClick;

  static inline glm::vec2 lastEventPosition{0.0f};  // screen position of the last touch
  static inline int currentTouchID = -1;            // -1: the mouse; 0 and up: fingers
  static inline bool isDragging = false;            // a drag is being delivered
  static engine::Ref<engine::GameObject> hoveredObject();
  static engine::Ref<engine::GameObject> selectedObject();
  // The object being touched while a delivery runs (absent outside one).
  static engine::Ref<engine::GameObject> currentTouchObject();

  // Whether a touch can reach the object: active in the hierarchy, and not switched off as a
  // touch target (a button with isEnabled false).
  static bool AcceptsTouches(const engine::GameObject& target);
  // Calls `call` for every active and enabled UIEventHandler component of the object.
  static void Notify(engine::GameObject& target, const std::function<void(UIEventHandler&)>& call);

  // Deliveries (the touch driver and widgets that forward touches use these). Each returns
  // whether the object accepted the touch.
  static bool DeliverPress(engine::GameObject& target, bool pressed);
  static bool DeliverClick(engine::GameObject& target);
  static bool DeliverDragStart(engine::GameObject& target);
  static bool DeliverDrag(engine::GameObject& target, const glm::vec2& delta);
  static bool DeliverDragEnd(engine::GameObject& target);
  static bool DeliverHover(engine::GameObject& target, bool over);
  // Moves the selection (keyboard focus): OnSelect(false) to the old object, OnSelect(true) to
  // the new one (null clears it).
  static void SetSelection(engine::GameObject* target);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t RenewProjectionVersion() const;

  float m_orthographicSize = 1.0f;

  // What projectionVersion was last worked out from; a copy starts without it.
  struct Kept {
    Kept() = default;
    Kept(const Kept&) {}
    Kept& operator=(const Kept&) {
      version = 0;
      changes = 0;
      return *this;
    }
    std::uint64_t version = 0;  // 0 until first asked for
    std::uint64_t pose = 0;
    std::array<std::uint32_t, 3> sizes = {};  // the size and the screen's width and height
    std::uint64_t changes = 0;                // engine::ProjectionChanges when sizes was compared (0: never)
  };
  mutable Kept m_kept;
};

}  // namespace widgets
