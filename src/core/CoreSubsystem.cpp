// Registers the app core: the components of the first scene and of the HUD, the services the UI
// framework asks of the core, and the analytics actions other subsystems raise.
#include <string>

#include "core/BIManager.h"
#include "core/FirstScene.h"
#include "core/QyrPlaySound.h"
#include "core/Subsystems.h"
#include "core/ViewMapNavigation.h"
#include "platform/android/Analytics.h"
#include "platform/engine/ComponentRegistry.h"
#include "player/CItemManage.h"
#include "player/CUserGeneralManage.h"
#include "ui/UIHooks.h"

namespace {

// The analytics actions the other subsystems raise as events.
void PostGoodsCost(const BiGoodsCost& cost) {
  BIManager::GetInstance().DoAction(GOODSCOST(cost.id, cost.type, cost.num, cost.original, cost.remain));
}

void PostLevelUp(int level) {
  BIManager::GetInstance().DoAction(LEVELUP(level));
}

}  // namespace

void RegisterCoreSubsystem() {
  using engine::ComponentRegistry;
  RegisterFirstSceneComponents();
  ComponentRegistry::Register<QyrPlaySound>("QyrPlaySound").Field("OpenClip", &QyrPlaySound::OpenClip);
  ComponentRegistry::Register<ViewMapNavigation>("ViewMapNavigation");
  UIHooks::Current().ReportScreenView = [](std::string_view screen) {
    android::Analytics::Current().LogScreen(std::string(screen));
  };
  UIHooks::Current().ReportLogout = [] { BIManager::DoActionNow(LOGOUT()); };
  CItemManage::GoodsCostPosted().Add(&PostGoodsCost);
  CUserGeneralManage::LevelUpPosted().Add(&PostLevelUp);
}
