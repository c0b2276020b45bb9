// The fake game server's answers to the campaign commands, over its own copy of the chapters'
// records: 124 answers a chapter's progress, 121 accepts a stage start, 122 records the stars,
// answers the stage's drops and hero experience and pushes 10003 for the won stage and for the
// stage it opens, and 125 sweeps a stage won with three stars: a reward per run and the extra
// sweep reward, the energy of the runs taken and pushed (10016).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "net/proto/common.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

struct CampaignChapter {
  int mapId = 0;
  std::vector<int> levels;  // the chapter's stages in playing order
};

struct CampaignBook {
  std::vector<CampaignChapter> chapters;     // the first answers map id 0
  std::vector<int> unlockMap;                // unlocked chapters, as every 124 answers them
  std::vector<common::ItemSpec> drops;       // every won stage's drops
  int heroExp = 100;                         // every won stage's hero experience
  std::vector<std::pair<int, int>> won;      // stages won before, with their stars
  int energy = 0;                            // the player's energy, which sweeps take
  int runEnergy = 0;                         // the energy one run of a sweep takes
  int64_t runSilver = 0;                     // every sweep run's silver
  std::vector<common::ItemSpec> sweepExtra;  // the extra reward of every sweep
};

// What the answers keep: per stage its record (a stage has one once it is open).
class CampaignRecords {
 public:
  virtual ~CampaignRecords() = default;
  virtual int Stars(int levelId) const = 0;  // -1 for a stage without a record
  virtual int Energy() const = 0;            // what the sweeps left of the book's energy
};

// 124: the chapter of mapId (0 or unknown: the first) with the records of its open stages, the
// first open stage without stars as currentLevelId, and the unlocked chapters. 121: a
// PvePanelInfo with the stage's record. 122: the stage gets the request's stars; the reply holds
// the drops and heroExp; 10003 pushes follow for the stage and for the next one, which opens.
// 125 (star: the runs): refused with status 1 unless the stage has three stars and the energy
// pays for every run; else a PvePanelInfo whose rewardList holds a reward per run (the drops,
// heroExp and runSilver) and whose mopUpExtra holds sweepExtra, then the energy left (10016).
std::shared_ptr<const CampaignRecords> AddCampaignAnswers(FakeGameServer& server, CampaignBook book);

}  // namespace support
