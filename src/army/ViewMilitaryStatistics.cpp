#include "army/ViewMilitaryStatistics.h"

#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

void ViewMilitaryStatistics::ShowMilitaryStatistics() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewMilitaryStatistics>(UIMANAGE_MUTEX::MilitaryStatistics,
                                                ui ? ui->CenterAnchor() : nullptr, 5.0f);
}
