// Registers the assets subsystem into a new client context.
#include "assets/DownloadAppend.h"
#include "assets/Pool.h"
#include "assets/VersionCheckManage.h"
#include "assets/ViewVersion.h"
#include "core/Subsystems.h"
#include "platform/engine/ComponentRegistry.h"

// Binds each component type to a name string, and some members to field names through member
// pointers. The strings are independent of the C++ identifiers: renaming a member leaves its
// registered name as it was. ViewVersion, DownloadAppend and Pool register no fields.
void RegisterAssetsSubsystem() {
  engine::ComponentRegistry::Register<VersionCheckManage>("VersionCheckManage")
      .Field("isRunBack", &VersionCheckManage::isRunBack)
      .Field("targetFrameRate", &VersionCheckManage::targetFrameRate);
  engine::ComponentRegistry::Register<ViewVersion>("ViewVersion");
  engine::ComponentRegistry::Register<DownloadAppend>("DownloadAppend");
  engine::ComponentRegistry::Register<DownLoadTipsMessage>("DownLoadTipsMessage")
      .Field("Duration", &DownLoadTipsMessage::Duration);
  engine::ComponentRegistry::Register<Pool>("Pool");
}
