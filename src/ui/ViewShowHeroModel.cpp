/*
 * Loads hero, boss and team models by resource name and places them in containers of one shared
 * window. The ShowXxx methods choose a container and request the model through
 * GlobalData::NEWHERO, whose callback does the placing; single heroes pass through LoadHero and
 * CompleteHero, which also keep _currShowModel up to date. Awake must have found the containers
 * and cameras before these methods can have an effect. The camera depth can be raised by one step
 * and restored, so that the models' drawing order changes for a while.
 */
#include "ui/ViewShowHeroModel.h"

#include <glm/gtc/quaternion.hpp>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "platform/engine/Animation.h"
#include "ui/Layers.h"
#include "ui/UIHooks.h"
#include "ui/UINodeManager.h"

namespace {

struct ViewShowHeroModelState {
  engine::Ref<ViewShowHeroModel> instance;
};

// Puts everything below the model (and the model itself when includeRoot) on the models' layer.
void SetLayerBelow(engine::Transform& root, bool includeRoot) {
  if (includeRoot) return layers::SetTree(root, layers::Player);
  for (int i = 0; i < root.childCount(); ++i) layers::SetTree(*root.GetChild(i), layers::Player);
}

// Attaches first and then overwrites scale, position and rotation, so the values hold relative to
// the parent, whatever the model brought along. The quaternion is the identity, with w given
// first.
void Place(engine::GameObject& model, engine::Transform* parent, const glm::vec3& position, float scale) {
  model.transform().SetParent(parent, false);
  model.transform().SetLocalScale(glm::vec3(scale));
  model.transform().SetLocalPosition(position);
  model.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// The first animation of an active object in the container, or absent.
engine::Ref<engine::Animation> ActiveAnimation(const engine::Transform* container) {
  return container ? container->gameObject().GetComponentInChildren<engine::Animation>(false)
                   : engine::Ref<engine::Animation>();
}

// Accepts two template layouts, the nested one taking precedence; if neither has the name, the
// result is empty.
engine::Ref<engine::Transform> FindContainer(const engine::Transform& root, const std::string& name) {
  if (auto t = root.Find("UI Root (3D)/" + name)) return t;
  return root.Find(name);
}

}  // namespace

engine::Ref<ViewShowHeroModel>& ViewShowHeroModel::Instance() {
  return ClientState<ViewShowHeroModelState>().instance;
}

engine::Ref<ViewShowHeroModel> ViewShowHeroModel::ShowModel() {
  auto registry = UINodeManager::Instance();
  return registry ? registry->ShowUINodes<ViewShowHeroModel>(UIMANAGE_MUTEX::ShowHeroModel, nullptr, 0.0f)
                  : engine::Ref<ViewShowHeroModel>();
}

void ViewShowHeroModel::CloseShowModel() {
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(UIMANAGE_MUTEX::ShowHeroModel, 0.0f);
  // Cleared at once rather than left to OnDestroy, so Instance() stops returning the window as
  // soon as it is told to close.
  Instance() = nullptr;
}

void ViewShowHeroModel::Awake() {
  _tsBoss = FindContainer(transform(), "Boss");
  _tsShowHero = FindContainer(transform(), "ShowHero");
  _tsNewHero = FindContainer(transform(), "NewHero");
  _tsLingzhu = FindContainer(transform(), "LingZhu");
  _uiRoot = transform().Find("UIRoot");
  auto camera = [this](const std::string& path) {
    // A camera path left empty in the template means no camera, not a lookup of the root.
    auto t = path.empty() ? engine::Ref<engine::Transform>() : transform().Find(path);
    return t ? t->gameObject().GetComponent<widgets::UICamera>() : engine::Ref<widgets::UICamera>();
  };
  CamModel = camera(camModelPath);
  Cam3DUI = camera(cam3DUIPath);
  Instance() = engine::Ref<ViewShowHeroModel>(this);
  InitPosition = {0.0f, -1000.0f, 0.0f};
  // The original depth is remembered once, as the base for both AddModelDepth and ResetModelDepth.
  if (CamModel) _camModelDepth = CamModel->depth;
}

void ViewShowHeroModel::Start() {
  // Awake sets InitPosition and this applies it, so a value assigned between the two is respected,
  // while one assigned before Awake is overwritten.
  transform().SetPosition(InitPosition);
}

void ViewShowHeroModel::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

void ViewShowHeroModel::ShowBossBottomLeft(const std::string& resName, const glm::vec3& posFix, float scale) {
  if (!_tsBoss) return;
  _tsCurrContainer = _tsBoss;
  for (int i = 0; i < _tsBoss->childCount(); ++i) {
    auto child = _tsBoss->GetChild(i);
    // Compared by substring, since a boss model keeps the name it was loaded with; only
    // CompleteHero renames models.
    if (child->gameObject().name().find(resName) != std::string::npos) return;  // already shown
    engine::Object::Destroy(engine::Ref<engine::Object>(&child->gameObject()));
  }
  engine::Ref<ViewShowHeroModel> self(this);
  GlobalData::NEWHERO(resName, [self, posFix, scale](const engine::Ref<engine::GameObject>& model) {
    // The window or its container may be gone by the time the model is delivered, so both are
    // tested again here.
    if (!self || !model || !self->_tsBoss) return;
    Place(*model, self->_tsBoss.Get(), posFix, scale);
    if (model->layer() != layers::Player) SetLayerBelow(model->transform(), true);
  });
}

// Reuses models already in the container. The search includes inactive ones: the match is
// activated and replays its attack followed by the stand clip, and the others are switched off.
// For "knight" the name looked for is "knight_Flow", the same name CompleteHero gives to a loaded
// model. Only without a match is a load started.
void ViewShowHeroModel::ShowHeroLeftMiddle(const std::string& resName, const glm::vec3& posFix) {
  if (!_tsShowHero) return;
  _tsCurrContainer = _tsShowHero;
  const std::string flowName = resName + "_Flow";
  bool found = false;
  for (auto& anim : _tsShowHero->gameObject().GetComponentsInChildren<engine::Animation>(true)) {
    if (anim->gameObject().name() == flowName) {
      anim->gameObject().SetActive(true);
      anim->Play("attack_01");
      anim->PlayQueued("stand");
      _currShowModel = engine::Ref<engine::Transform>(&anim->transform());
      found = true;
    } else {
      anim->gameObject().SetActive(false);
    }
  }
  if (!found) LoadHero(flowName, _tsShowHero.Get(), posFix, HeroSlot::LeftMiddle);
}

void ViewShowHeroModel::ShowCenterNewHero(const std::string& resName, const glm::vec3& posFix) {
  _tsCurrContainer = _tsNewHero;
  // No search for an existing model here: every call requests a load.
  LoadHero(resName + "_Flow", _tsNewHero.Get(), posFix, HeroSlot::NewHero);
}

void ViewShowHeroModel::ShowCenterLingzhu(const std::string& resName, const glm::vec3& posFix) {
  // Falls back to the new-hero container when the template has none for this slot; if both are
  // missing, LoadHero returns without loading.
  _tsCurrContainer = _tsLingzhu ? _tsLingzhu : _tsNewHero;
  LoadHero(resName + "_Flow", _tsCurrContainer.Get(), posFix, HeroSlot::Lingzhu);
}

void ViewShowHeroModel::LoadHero(const std::string& flowName, engine::Transform* container,
                                 const glm::vec3& posFix, HeroSlot slot) {
  if (!container) return;
  engine::Ref<ViewShowHeroModel> self(this);
  // Held as a reference instead of the raw pointer, so that the callback can tell whether the
  // container still exists.
  engine::Ref<engine::Transform> target(container);
  GlobalData::NEWHERO(flowName,
                      [self, target, flowName, posFix, slot](const engine::Ref<engine::GameObject>& model) {
                        if (self && model && target)
                          self->CompleteHero(model, target.Get(), flowName, posFix, slot);
                      });
}

// Finishes a delivered hero: place, name, animate, make current, set the layer. The name must be
// set before the comparison further down and is what ShowHeroLeftMiddle searches for later.
void ViewShowHeroModel::CompleteHero(const engine::Ref<engine::GameObject>& model,
                                     engine::Transform* container, const std::string& flowName,
                                     const glm::vec3& posFix, HeroSlot slot) {
  Place(*model, container, posFix, 1.0f);
  model->SetName(flowName);
  // The left-middle slot also accepts an animation on an active child; the other two look at the
  // model object itself.
  engine::Ref<engine::Animation> anim = slot == HeroSlot::LeftMiddle
                                            ? model->GetComponentInChildren<engine::Animation>(false)
                                            : model->GetComponent<engine::Animation>();
  // For the Lingzhu slot a model without the "attack_01" clip gets no animation started here, not
  // even the stand clip.
  if (anim && (slot != HeroSlot::Lingzhu || anim->GetClip("attack_01"))) {
    anim->Play("attack_01");
    anim->PlayQueued("stand");
  }
  // A model arriving while none is current becomes current too, so that it is drawn.
  if (!_currShowModel || _currShowModel->gameObject().name() != flowName) {
    // If "a_Flow" is current and "b_Flow" arrives, the first is hidden and the second takes its
    // place. The old model is deactivated, not destroyed, so ShowHeroLeftMiddle can find it again.
    if (_currShowModel) _currShowModel->gameObject().SetActive(false);
    _currShowModel = engine::Ref<engine::Transform>(&model->transform());
  }
  if (model->layer() != layers::Player) SetLayerBelow(model->transform(), false);
}

// Requests one model per unit and leaves _currShowModel alone, so team members do not hide one
// another.
void ViewShowHeroModel::ShowHeroTeam(const std::vector<HeroTeamUnit>& lstHeros) {
  engine::Ref<ViewShowHeroModel> self(this);
  for (const auto& unit : lstHeros) {
    // Position id 3 gives "UI Root (3D)/3". The path is resolved only on delivery, and a missing
    // slot puts the model directly under the window.
    const std::string slot = "UI Root (3D)/" + std::to_string(unit.m_aiPosId);
    GlobalData::NEWHERO(unit.m_resourceName + "_Flow",
                        [self, slot](const engine::Ref<engine::GameObject>& model) {
                          if (!self || !model) return;
                          auto parent = self->transform().Find(slot);
                          Place(*model, parent ? parent.Get() : &self->transform(), glm::vec3(0.0f), 1.0f);
                          if (const auto& change = UIHooks::Current().ChangeModelAnimation)
                            change(*model, "stand");
                        });
  }
}

void ViewShowHeroModel::ShowHeroModel(bool show) {
  // Activation comes before the animation lookup, because ActiveAnimation considers active objects
  // only. The boss branch below keeps the same order.
  if (_tsShowHero) _tsShowHero->gameObject().SetActive(show);
  if (show) {
    if (auto anim = ActiveAnimation(_tsShowHero.Get())) anim->Play("nomalstand");
    return;
  }
  // Hiding the hero brings the boss container back, whereas showing the hero does not touch the
  // boss.
  if (_tsBoss) _tsBoss->gameObject().SetActive(true);
  if (auto anim = ActiveAnimation(_tsBoss.Get())) anim->Play("stand");
}

void ViewShowHeroModel::AddUITo3DUI(engine::Transform& ts) {
  ts.SetParent(_uiRoot ? _uiRoot.Get() : &transform(), true);
  // Set after the move, since keeping the world placement can leave the widget with a different
  // local scale.
  ts.SetLocalScale(glm::vec3(1.0f));
  ts.gameObject().SetActive(true);
}

void ViewShowHeroModel::AddModelDepth() {
  // Computed from the remembered depth, so repeated calls do not add up: a base of 2 gives 3
  // however often this runs.
  if (CamModel) CamModel->depth = _camModelDepth + 1.0f;
}

void ViewShowHeroModel::ResetModelDepth() {
  if (CamModel) CamModel->depth = _camModelDepth;
}
