#include "platform/engine/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/VectorMath.h"
#include "platform/engine/WatchedPoses.h"

namespace engine {

// ============================================================================================
// [SECTION] Euler angles
// ============================================================================================

glm::quat EulerRotation(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

glm::vec3 EulerAngles(const glm::quat& rotation) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y = 0;
  float z = 0;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);  // gimbal lock: all of the turn is put into y
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// ============================================================================================
// [SECTION] Hierarchy
// ============================================================================================

ObjectList& Transform::Siblings() const {
  if (m_parent) return m_parent->m_children;
  if (m_scene) return m_scene->m_roots;
  static ObjectList none;
  none.clear();
  return none;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->m_parent) {
    if (t == &other) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent && (parent || m_scene)) return;
  // A transform with no children has none below it: the walk up from the parent is needed only
  // when this one has some (else only the parent itself would make the cycle).
  if (parent && (m_children.empty() ? parent == this : parent->IsChildOf(*this))) {
    Debug::LogError("SetParent: '" + name() + "' cannot hang below itself or its own child");
    return;
  }
  if (parent && parent->IsDestroyed()) return;
  Engine& e = Engine::Current();
  // The world pose to keep (worked out only when it is kept: it walks the parents). A root's is
  // its local pose, read as it stands: the copy just made and hung below its panel has no world
  // pose worked out yet, and working one out here would be thrown away by the move.
  glm::vec3 worldPosition{0.0f}, worldScale{1.0f};
  glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  if (worldPositionStays && !m_parent) {
    worldPosition = m_localPosition;
    worldRotation = m_localRotation;
    worldScale = m_localScale;
  } else if (worldPositionStays) {
    worldPosition = position();
    worldRotation = rotation();
    worldScale = lossyScale();
  }
  Scene* scene = parent ? nullptr : gameObject().scene();  // a new root stays in its scene
  auto self = e.DetachFromTree(gameObject());
  if (parent) {
    m_parent = parent;
    parent->m_children.push_back(std::move(self));
  } else {
    e.AddRoot(scene ? *scene : e.ActiveScene(), self);
  }
  Changed();
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = m_parent ? m_parent->lossyScale() : glm::vec3(1.0f);
    for (int i = 0; i < 3; ++i) m_localScale[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : 0.0f;
  }
  e.UpdateActive(gameObject());
}

Ref<Transform> Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw IndexOutOfRangeException("Transform child out of bounds");
  return Ref<Transform>(&m_children[static_cast<size_t>(index)]->m_transform);
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const auto& child : t->m_children) {
      if (child->name() == part) {
        next = &child->m_transform;
        break;
      }
    }
    if (!next) return {};
    t = next;
    if (slash == std::string_view::npos) break;
  }
  if (t == this) return {};
  return Ref<Transform>(const_cast<Transform*>(t));
}

int Transform::GetSiblingIndex() const {
  const auto& list = Siblings();
  for (size_t i = 0; i < list.size(); ++i) {
    if (&list[i]->m_transform == this) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = Siblings();
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& g) { return &g->m_transform == this; });
  if (it == list.end()) return;
  auto self = *it;
  list.erase(it);
  const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + clamped, self);
}

// The same move as SetSiblingIndex(size), searched from the end: an object put last again was
// mostly put last not long before.
void Transform::SetAsLastSibling() {
  auto& list = Siblings();
  const auto found =
      std::find_if(list.rbegin(), list.rend(), [&](const auto& g) { return &g->m_transform == this; });
  if (found == list.rend()) return;
  const auto at = std::prev(found.base());
  auto self = std::move(*at);
  list.erase(at);
  list.push_back(std::move(self));
}

void Transform::SetAsLastSiblingWith(Transform& next) {
  const bool sameList = &next != this && next.m_parent == m_parent && (m_parent || next.m_scene == m_scene);
  if (sameList && (m_parent || m_scene)) {
    auto& list = Siblings();
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [&](const auto& g) { return &g->m_transform == this; });
    if (found != list.rend() && found != list.rbegin() && &(*std::prev(found))->m_transform == &next) {
      const auto at = std::prev(found.base());
      auto first = std::move(*at);
      auto second = std::move(*std::next(at));
      const auto end = std::move(std::next(at, 2), list.end(), at);
      *end = std::move(first);
      *std::next(end) = std::move(second);
      return;
    }
  }
  SetAsLastSibling();
  next.SetAsLastSibling();
}

// ============================================================================================
// [SECTION] Pose
// ============================================================================================

glm::vec3 Transform::localEulerAngles() const {
  return EulerAngles(m_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(EulerRotation(degrees));
}

void Transform::MarkStale() {
  m_worldStale = true;
  m_inverseStale = true;
  ++m_worldVersion;
  if (m_watched) WatchedPoses::Note();
  for (const auto& child : m_children) child->m_transform.Changed();
}

inline bool Transform::PlainMove() const {
  static constexpr glm::quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};
  static constexpr glm::vec3 kNoScale{1.0f};
  const glm::vec3& at = m_localPosition;
  return SameBits(m_localRotation, kNoTurn) && SameBits(m_localScale, kNoScale) && std::isfinite(at.x) &&
         std::isfinite(at.y) && std::isfinite(at.z);
}

namespace {

// The product parent * localMatrix() of a plain move to `at` (the identity with at + 0 in its
// last column), with the full product's bits, when every entry of the parent is finite; false,
// with `world` untouched, when one is not. The first three columns of the full product are each a
// parent column times 1 plus the three others times 0: a nonzero entry comes back as it is, and a
// zero one is the sum of four signed zeros, -0 only when all four are. `zero` is that same sum for
// every row, so the column plus it has those bits; an infinity or a NaN in a row makes it NaN. The
// last column is the parent times the translation, in the full product's order.
bool BelowByMove(const glm::mat4& parent, const glm::vec3& at, glm::mat4& world) {
  FloatLanes column[4];  // the parent's columns
  std::memcpy(column, &parent, sizeof column);
  const FloatLanes none = Splat(0.0f);
  const FloatLanes zero = column[0] * none + column[1] * none + column[2] * none + column[3] * none;
  if (!(zero[0] == 0.0f && zero[1] == 0.0f && zero[2] == 0.0f && zero[3] == 0.0f)) return false;
  const FloatLanes product[4] = {column[0] + zero, column[1] + zero, column[2] + zero,
                                 column[0] * Splat(at.x + 0.0f) + column[1] * Splat(at.y + 0.0f) +
                                     column[2] * Splat(at.z + 0.0f) + column[3] * Splat(1.0f)};
  std::memcpy(static_cast<void*>(&world), product, sizeof product);
  return true;
}

}  // namespace

// The same products in the same order as a walk up the chain would make, so that a kept pose
// equals one worked out afresh (below a plain move, through BelowByMove's product of the same
// bits).
void Transform::RefreshWorld() const {
  if (m_parent) {
    m_parent->UpdateWorld();
    if (!PlainMove() || !BelowByMove(m_parent->m_world, m_localPosition, m_world))
      m_world = m_parent->m_world * localMatrix();
    m_worldRotation = m_parent->m_worldRotation * m_localRotation;
    m_worldScale = m_parent->m_worldScale * m_localScale;
  } else {
    m_world = localMatrix();
    m_worldRotation = m_localRotation;
    m_worldScale = m_localScale;
  }
  m_worldStale = false;
}

// Without a turn or a scale (the very bits of the identity and of 1) the rotation's and the
// scale's matrices are the identity, and multiplying the translation by them gives its own bits
// back while the position is finite: the translation's entries are then finite and none is -0,
// so each product's entry is its one term times 1 plus zeros, at least one of them +0. That
// translation is the identity with the position in its last column, each coordinate plus 0 (its
// sum of the coordinate, zeros and a last +0 is the coordinate, or +0 for either zero). Most
// objects of the city's and the UI's trees are placed so.
glm::mat4 Transform::localMatrix() const {
  const glm::vec3& at = m_localPosition;
  if (PlainMove()) {
    glm::mat4 translation(1.0f);
    translation[3] = glm::vec4(at.x + 0.0f, at.y + 0.0f, at.z + 0.0f, 1.0f);
    return translation;
  }
  return glm::translate(glm::mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
         glm::scale(glm::mat4(1.0f), m_localScale);
}

void Transform::UpdateInverse() const {
  UpdateWorld();
  m_worldInverse = glm::inverse(m_world);
  m_inverseStale = false;
}

void Transform::SetPositionBelowParent(const glm::vec3& value) {
  if (m_parent->m_inverseStale) m_parent->UpdateInverse();
  SetLocalPosition(glm::vec3(Times(m_parent->m_worldInverse, glm::vec4(value, 1.0f))));
}

namespace {

// Whether each component is finite and none is -0, read from the bits: an exponent of all ones
// is an infinity or a NaN, and the sign bit alone is -0.
bool PlainComponents(const glm::quat& q) {
  constexpr std::uint32_t kExponent = 0x7f800000u;
  constexpr std::uint32_t kSign = 0x80000000u;
  std::array<std::uint32_t, 4> words;
  static_assert(sizeof words == sizeof q);
  std::memcpy(words.data(), &q, sizeof q);
  for (const std::uint32_t bits : words)
    if ((bits & kExponent) == kExponent || bits == kSign) return false;
  return true;
}

}  // namespace

// Below a parent whose world rotation is no turn (w 1, the rest zeros of either sign), the
// inverse is w 1 and three zeros (the conjugate divided by a dot product of exactly 1), and each
// component of its product with a value of plain components is that component plus or minus
// three zeros: the component itself (a +0 stays +0 whatever the zeros' signs). The local
// rotation is then the value as given, without the division and the product. Hanging a copied
// window below its layer keeps its rotation so.
void Transform::SetRotation(const glm::quat& value) {
  if (m_parent) {
    const glm::quat parent = m_parent->rotation();
    const bool noTurn = parent.w == 1.0f && parent.x == 0.0f && parent.y == 0.0f && parent.z == 0.0f;
    if (!noTurn || !PlainComponents(value)) {
      SetLocalRotation(glm::inverse(parent) * value);
      return;
    }
  }
  SetLocalRotation(value);
}

glm::vec3 Transform::eulerAngles() const {
  return EulerAngles(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(EulerRotation(degrees));
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

}  // namespace engine
