// Registers the battle subsystem into a new client context: the battle engine's hooks as a
// start-up step, the components a unit's or an effect's template may carry, the model animation
// change the hero model views ask for, and the stage path list of the item windows.
#include "battle/CAnimationManage.h"
#include "battle/CAutoPlayAnimation.h"
#include "battle/EffectComponents.h"
#include "battle/RegisterRPG.h"
#include "battle/ViewGetPathInLevel.h"
#include "core/StartUpSteps.h"
#include "core/Subsystems.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/UIHooks.h"

namespace {
bool ChangeModelAnimation(engine::GameObject& model, const std::string& clip) {
  auto manage = model.GetComponent<CAnimationManage>();
  if (!manage) return false;
  manage->ChangeAnimation(clip, engine::WrapMode::Loop, 1.0f, false);
  return true;
}
}  // namespace

void RegisterBattleSubsystem() {
  using engine::ComponentRegistry;
  StartUpSteps::Add(50, &RegisterRPG::RegisterBaseAiCorps);
  ComponentRegistry::Register<CAnimationManage>("CAnimationManage")
      .Field("bodyTrans", &CAnimationManage::bodyPath)
      .Field("emitTrans", &CAnimationManage::emitPath)
      .Field("footTrans", &CAnimationManage::footPath)
      .Field("headTrans", &CAnimationManage::headPath);
  ComponentRegistry::Register<CAutoPlayAnimation>("CAutoPlayAnimation");
  ComponentRegistry::Register<CEffectControl>("CEffectControl");
  ComponentRegistry::Register<CStaticObjectHandle>("CStaticObjectHandle");
  UIHooks::Current().ChangeModelAnimation = &ChangeModelAnimation;
  ComponentRegistry::Register<ViewGetPathInLevel>("ViewGetPathInLevel");
  ComponentRegistry::Register<ViewGetPathInLevelItem>("ViewGetPathInLevelItem");
}
