/*
 * Resets a stage's progress and lists its monsters; SectorInfo::Monster keeps a copy from its
 * first call, while GetAllEnemyId reads lstMonsters directly and so sees later rows too.
 */
#include "battle/CopyData.h"

#include <algorithm>

const std::vector<CopyMonster>& SectorInfo::Monster() {
  if (!_monster) _monster = lstMonsters;
  return *_monster;
}

void CopyData::Reset() {
  SectorId = -1;
  StateCopy = CopyState::None;
  // Replaced, not emptied, so a holder of the old pointer keeps its sectors.
  MapData = std::make_shared<CopyMap>();
  DropItems.clear();
}

std::string CopyData::GetAllEnemyId() const {
  std::vector<int> ids;
  if (MapData) {
    for (const auto& sector : MapData->Sectors) {
      if (!sector) continue;
      for (const CopyMonster& monster : sector->lstMonsters) {
        if (std::find(ids.begin(), ids.end(), monster.Id) == ids.end()) ids.push_back(monster.Id);
      }
    }
  }
  std::string joined;
  for (const int id : ids) {
    if (!joined.empty()) joined += '|';
    joined += std::to_string(id);
  }
  return joined;
}
