#include "city/ViewCastleResBuild.h"

#include "ui/UINodeManager.h"

void ViewCastleResBuild::CloseCastleResBuild() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewCastleResBuild, 5.0f);
}
