#include "player/UpgradeProcessManageView.h"

#include "ui/UINodeManager.h"

void UpgradeProcessManageView::CloseUpgradeProcessView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_AllProcessView, -1.0f);
}
