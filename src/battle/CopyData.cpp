#include "battle/CopyData.h"

void CopyData::Reset() {
  SectorId = -1;
  StateCopy = CopyState::None;
  MapData = std::make_shared<CopyMap>();
  DropItems.clear();
}
