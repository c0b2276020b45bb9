// The campaign stage being played: its row, progress, layout and hero team.
#include "battle/CopyData.h"
#include "battle/StaticData.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "data/CampaignTables.h"

namespace {
// The accessors below return references into this one ClientState record, so a write through any
// of them is seen by later readers.
struct CopyMapState {
  CopyData copyMapData;
  bool copyFinishResult = false;
  CopyTeamData teamCopyData;
  PveLevelClientData curLevelData;
};
}  // namespace

CopyData& Global::CopyMapData() {
  return ClientState<CopyMapState>().copyMapData;
}

bool& Global::m_CopyFinishResult() {
  return ClientState<CopyMapState>().copyFinishResult;
}

CopyTeamData& Global::TeamCopyData() {
  return ClientState<CopyMapState>().teamCopyData;
}

PveLevelClientData& Global::CurLevelData() {
  return ClientState<CopyMapState>().curLevelData;
}

// Leaves SectorId and the finish flag untouched; UpdateMapData rewinds those.
void Global::InitCopyMap(const PveLevelClientData& ldData) {
  CurLevelData() = ldData;
  CopyMapData().CopyId = ldData.lv_id;
  CopyMapData().MapData = StaticData::LoadMapData(ldData.map_id, ldData.lv_id, ldData.copy_map_config);
}

void Global::UpdateMapData() {
  CopyMapData().SectorId = -1;
  m_CopyFinishResult() = false;
}

bool Global::IsHasNextSector() {
  const CopyData& copy = CopyMapData();
  // The cast comes before the subtraction, so an empty sector list gives -1 and not a wrapped
  // unsigned value. With three sectors last is 2: SectorId 1 stores and returns false, 2 stores
  // and returns true. MapData is dereferenced, so InitCopyMap has to come first.
  const int last = static_cast<int>(copy.MapData->Sectors.size()) - 1;
  m_CopyFinishResult() = copy.SectorId >= last;
  return m_CopyFinishResult();
}

void Global::ClearMapProcess() {
  CopyMapData().Reset();
  m_CopyFinishResult() = false;
}
