/*
 * Connects the battle's camera hooks to one live camera and carries them out. A new centre only
 * stores a goal rotation, a direction and a drag flag; Update then turns and moves the camera a
 * little each frame. The two aiming projectors follow a show, update, close cycle: showing
 * detaches and activates a projector, updating makes it follow the unit or the aimed point, and
 * closing parks and deactivates it. The selection image arrives through a load callback, which
 * sets the projector's shape and place as well.
 */
#include "battle/CBattleCamera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "assets/AssetPool.h"
#include "battle/BattleTargets.h"
#include "battle/SkillEnums.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "platform/engine/Time.h"
#include "platform/engine/VectorMath.h"

namespace {

// World positions, so a projector must have no parent when one of them is applied.
const glm::vec3 kAttackShown{2, 10, 2};
const glm::vec3 kAttackClosed{-25, 10, -6};
const glm::vec3 kSelectClosed{-30, 10, -2};
const glm::vec3 kSelectAll{5, 10, 0};

// A projector looks down: the unit's Euler angles with 89.9 degrees more pitch.
glm::quat LookDown(const engine::Transform& unit) {
  // Yaw and roll are kept, so the projected image turns with the unit: angles (0, 90, 0) become
  // (89.9, 90, 0).
  const glm::vec3 e = engine::EulerAngles(unit.rotation());
  return engine::EulerRotation({e.x + 89.9f, e.y, e.z});
}

// Normalised linear interpolation along the shorter arc.
glm::quat NLerp(const glm::quat& from, glm::quat to, float t) {
  // A quaternion and its negative are the same rotation, and a negative dot product means the
  // blend would go the long way round. After the flip two unit quaternions can't cancel out, so
  // the sum always has a length to normalise by.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

// All zeros is no rotation at all, so it can mark that no goal has been set; Update doesn't turn
// the camera until then.
bool IsEmpty(const glm::quat& q) {
  return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0;
}

}  // namespace

engine::Ref<CBattleCamera>& CBattleCamera::Instance() {
  return ClientState<engine::Ref<CBattleCamera>>();
}

// Looks only for projectors still missing. One that isn't found stays null, and the range methods
// that use it return early.
void CBattleCamera::FindProjectors() {
  const auto find = [this](engine::Ref<engine::Projector>& projector, const std::string& path) {
    if (projector || path.empty()) return;
    if (auto found = transform().Find(path))
      projector = found->gameObject().GetComponent<engine::Projector>();
  };
  find(m_projectorCom, projectorPath);
  find(m_projectorComAdd, projectorAddPath);
}

void CBattleCamera::Start() {
  FindProjectors();  // the scene's children are all made by now
}

void CBattleCamera::Awake() {
  if (!Instance()) Instance() = engine::Ref<CBattleCamera>(this);
  FindProjectors();
  // A second camera stops here, leaving the hooks and the instance to the first.
  if (Instance().Get() != this) return;
  BattleTargets& t = BattleTargets::Current();
  // The hook looks the instance up at each call instead of capturing this camera, so it does
  // nothing once the camera is gone.
  const auto on = [](auto method) {
    return [method](auto&&... args) {
      if (CBattleCamera* camera = Instance().Get()) (camera->*method)(std::forward<decltype(args)>(args)...);
    };
  };
  t.CameraShake = [](int typeValue) {
    if (CBattleCamera* camera = Instance().Get()) GlobalData::CameraShake(camera->GetCamera(), typeValue);
  };
  t.SetCameraLookAtArmPosition = on(&CBattleCamera::SetCameraLookAtArmPosition);
  t.ShowHeroAttackRangle = on(&CBattleCamera::ShowHeroAttackRangle);
  t.ShowHeroSelectRangle = on(&CBattleCamera::ShowHeroSelectRangle);
  t.UpdateHeroAttackRangle = on(&CBattleCamera::UpdateHeroAttackRangle);
  t.UpdateHeroSelectRangle = on(&CBattleCamera::UpdateHeroSelectRangle);
  t.CloseHeroAttackRangle = on(&CBattleCamera::CloseHeroAttackRangle);
  t.CloseHeroSeletRangle = on(&CBattleCamera::CloseHeroSeletRangle);
}

void CBattleCamera::OnDestroy() {
  // A camera that never became the instance must not clear the live one's entry.
  if (Instance().Get() == this) Instance() = {};
}

engine::Ref<engine::Camera> CBattleCamera::GetCamera() {
  if (!m_camera) m_camera = gameObject().GetComponent<engine::Camera>();
  return m_camera;
}

void CBattleCamera::SetCameraLookAtArmPosition(glm::vec3 target, float viewRange) {
  m_armposition = target;
  const glm::vec3 camera = transform().position();
  _lookPos = target - camera;
  // A target exactly at the camera gives no direction, so the previous goal rotation stays.
  if (_lookPos != glm::vec3(0.0f)) m_quaternion = engine::LookRotation(_lookPos);
  m_viewRangeChange = viewRange;
  const glm::vec3 n = engine::Normalized(target - camera);
  // The height is dropped after normalising, so the drag keeps the camera's height and slows with
  // a steep view: an offset of (15, -20, 0) gives (0.6, 0, 0), which is 1.2 units a second instead
  // of 2.
  moveDir = {n.x, 0.0f, n.z};
  if (glm::distance(target, camera) > kStartDrag && !m_startMove) m_startMove = true;
}

void CBattleCamera::Update() {
  const float dt = engine::Time::deltaTime();
  if (!IsEmpty(m_quaternion)) {
    // Capped so that a long frame can't turn past the goal: 0.02 seconds give 0.06, while 0.5
    // seconds would give 1.5 and count as 1.
    const float t = std::min(dt * kTurnRate, 1.0f);
    transform().SetRotation(NLerp(transform().rotation(), m_quaternion, t));
  }
  if (!m_startMove) return;
  if (glm::distance(m_armposition, transform().position()) > kKeepAway) {
    transform().SetPosition(transform().position() + moveDir * kDragSpeed * dt);
  } else {
    m_startMove = false;
  }
}

void CBattleCamera::ShowHeroAttackRangle(engine::Transform* unit, int) {
  if (!m_projectorCom || !unit) return;
  engine::Transform& projector = m_projectorCom->transform();
  // An earlier update may have left the projector under a unit; it is detached so that the
  // position below is a world position.
  projector.SetParent(nullptr);
  projector.SetPosition(kAttackShown);
  projector.SetRotation(LookDown(*unit));
  m_projectorCom->gameObject().SetActive(true);
  if (!m_materialCom) m_materialCom = m_projectorCom->material;
  m_projectorCom->orthographicSize = 1.5f;
}

void CBattleCamera::UpdateHeroAttackRangle(engine::Transform* unit, glm::vec3 target, int type, float range) {
  // A skill that covers everything has no aimed direction, so neither the projector nor the unit
  // is changed.
  if (type == AttackRange_All || !m_projectorCom || !unit) return;
  m_projectorCom->orthographicSize = range;
  engine::Transform& projector = m_projectorCom->transform();
  projector.SetParent(unit, true);
  projector.SetLocalPosition({0, 20, 0});
  projector.SetLocalScale({1, 1, 1});
  // The projector is the unit's child by now, so turning the unit towards the target turns the
  // projected range with it.
  unit->SetRotation(engine::LookRotation(target - unit->position()));
}

void CBattleCamera::CloseHeroAttackRangle() {
  if (!m_projectorCom) return;
  // Detached first, so the projector no longer depends on the unit and is parked in world space.
  m_projectorCom->transform().SetParent(nullptr);
  m_projectorCom->transform().SetPosition(kAttackClosed);
  m_projectorCom->gameObject().SetActive(false);
}

void CBattleCamera::LoadSelectImage(const std::string& name, float size, float aspect, glm::vec3 position) {
  // The callback captures these copies and not the camera, since the image may arrive later; it
  // gives up if the projector no longer exists.
  const engine::Ref<engine::Projector> projector = m_projectorComAdd;
  const std::shared_ptr<engine::ProjectorMaterial> material = m_materialComAdd;
  AssetPool::Instance().Image.LoadAsset<engine::Texture2D>(
      name,
      [projector, material, size, aspect, position](const std::shared_ptr<HandlerParam>& loaded) {
        engine::Projector* shown = projector.Get();
        if (!shown) return;
        // A texture that failed to load leaves the slot as it was.
        const auto texture =
            loaded ? loaded->assetObj.As<engine::Texture2D>() : engine::Ref<engine::Texture2D>();
        if (texture && material) material->SetTexture("_ShadowTex", texture);
        // Shape and position are applied even when the texture failed to load.
        shown->orthographicSize = size;
        shown->aspectRatio = aspect;
        shown->transform().SetPosition(position);
      },
      name, false, true, true);
}

void CBattleCamera::ShowHeroSelectRangle(engine::Transform* unit, int type, float range1, float range2) {
  if (!m_projectorComAdd || !unit) return;
  engine::Transform& projector = m_projectorComAdd->transform();
  projector.SetParent(nullptr);
  projector.SetRotation(LookDown(*unit));
  m_projectorComAdd->gameObject().SetActive(true);
  if (!m_materialComAdd) m_materialComAdd = m_projectorComAdd->material;
  // Size, aspect and x position follow from the ranges. A sector with a first range of 4 gets size
  // 5 and x -3; a rectangle of 3 by 6 gets size 6, aspect 2 and x -7.
  switch (type) {
    case AttackRange_Single:
    case AttackRange_Around: LoadSelectImage("SelectedImage", range1, 1.0f, {3 - range1, 10, -2}); break;
    case AttackRange_Sector:
      LoadSelectImage("SectorImage", range1 / 0.8f, 1.0f, {5 - 2 * range1, 10, 0});
      break;
    case AttackRange_Rect:
      // A rectangle without a first range keeps a square aspect.
      LoadSelectImage("RectImage", range1 * 2, range1 != 0 ? range2 / range1 : 1.0f, {5 - 2 * range2, 10, 0});
      break;
    // Loads no image, so its values apply at once and the material keeps the texture it has.
    case AttackRange_All:
      m_projectorComAdd->orthographicSize = 1;
      m_projectorComAdd->aspectRatio = 1;
      projector.SetPosition(kSelectAll);
      break;
    default: break;
  }
}

void CBattleCamera::UpdateHeroSelectRangle(engine::Transform* unit, glm::vec3 selected) {
  if (!m_projectorComAdd || !unit) return;
  engine::Transform& projector = m_projectorComAdd->transform();
  projector.SetPosition({selected.x, 20, selected.z});
  const glm::vec3 at = unit->position();
  // The height difference is left out so that the unit turns without tilting. The projector copies
  // the unit's rotation and therefore has to come after this.
  unit->SetRotation(engine::LookRotation({selected.x - at.x, 0, selected.z - at.z}));
  projector.SetRotation(LookDown(*unit));
}

void CBattleCamera::CloseHeroSeletRangle() {
  if (!m_projectorComAdd) return;
  // No detaching is needed: showing did that, and updating sets only world position and rotation.
  m_projectorComAdd->transform().SetPosition(kSelectClosed);
  m_projectorComAdd->gameObject().SetActive(false);
}
