// Registers the app core: the components of the first scene and of the HUD, and the services
// the UI framework asks of the core.
#include <string>

#include "core/FirstScene.h"
#include "core/QyrPlaySound.h"
#include "core/Subsystems.h"
#include "core/ViewMapNavigation.h"
#include "platform/android/Analytics.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/UIHooks.h"

void RegisterCoreSubsystem() {
  using engine::ComponentRegistry;
  RegisterFirstSceneComponents();
  ComponentRegistry::Register<QyrPlaySound>("QyrPlaySound").Field("OpenClip", &QyrPlaySound::OpenClip);
  ComponentRegistry::Register<ViewMapNavigation>("ViewMapNavigation");
  UIHooks::Current().ReportScreenView = [](std::string_view screen) {
    android::Analytics::Current().LogScreen(std::string(screen));
  };
}
