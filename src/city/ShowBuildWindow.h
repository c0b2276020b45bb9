// How a building window shows itself: the current building first, then its window id through
// the registry under the UI's centre anchor, kept hidden for reuse when closed.
#pragma once

#include "city/CSLGObject.h"
#include "city/ViewBuildBase.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

template <class T>
void ViewBuildBase::ShowBuildWindow(CSLGObject* object, UIMANAGE_MUTEX id) {
  if (!object) return;
  m_cBuilding() = object->Building();
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<T>(id, ui ? ui->CenterAnchor() : nullptr, 5.0f);
}
