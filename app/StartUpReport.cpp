/*
 * Collects values that the start-up left in the engine, the map information and the table store,
 * and writes them to standard output as two lines. It has to run after the data start-up, since
 * the map information is dereferenced directly.
 */
#include "StartUpReport.h"

#include <cstdio>

#include "core/Game.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/TableData.h"
#include "data/TableType.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "quest/GuideManageTrigger.h"
#include "world/LoadBigMapInfo.h"

namespace app {

void PrintStartUpReport() {
  const engine::Resolution screen = engine::Screen::currentResolution();
  std::printf("varnhold: Game %s, %d frames per second, %s in the background, screen %dx%d%s\n",
              Game::Instance() ? "running" : "missing", engine::Application::targetFrameRate(),
              engine::Application::runInBackground() ? "running" : "paused", screen.width, screen.height,
              engine::Screen::requestedResolution() ? " (fitted to the design size)" : "");
  int tables = 0;
  // Type numbers run from 0 to kTableCount - 1, and a type counts when GetTableData gives a
  // non-null result; two null results would print as kTableCount - 2 of kTableCount.
  for (int type = 0; type < kTableCount; ++type)
    if (TableDataManager::Instance().GetTableData(static_cast<TableType>(type))) ++tables;
  const LoadBigMapInfo& map = *GlobalData::loadBigMapInfo();
  std::printf(
      "varnhold: data start-up: map %dx%d cells (%zu listed), %d of %d tables, language %s, "
      "trigger guide %d\n",
      map.mapWidth, map.mapHeight, map.PositionInfoDic.size(), tables, kTableCount,
      LanguageString::languageType() == LANGUAGE_TYPE::EN ? "EN" : "CN", GuideManageTrigger::guideID());
}

}  // namespace app
