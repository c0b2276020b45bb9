// The fake game server's answers to the campaign commands, over its own copy of the chapters'
// records: 124 answers a chapter's progress, 121 accepts a stage start, and 122 records the
// stars, answers the stage's drops and hero experience and pushes 10003 for the won stage and
// for the stage it opens.
#pragma once

#include <memory>
#include <vector>

#include "net/proto/common.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

struct CampaignChapter {
  int mapId = 0;
  std::vector<int> levels;  // the chapter's stages in playing order
};

struct CampaignBook {
  std::vector<CampaignChapter> chapters;  // the first answers map id 0
  std::vector<int> unlockMap;             // unlocked chapters, as every 124 answers them
  std::vector<common::ItemSpec> drops;    // every won stage's drops
  int heroExp = 100;                      // every won stage's hero experience
};

// What the answers keep: per stage its record (a stage has one once it is open).
class CampaignRecords {
 public:
  virtual ~CampaignRecords() = default;
  virtual int Stars(int levelId) const = 0;  // -1 for a stage without a record
};

// 124: the chapter of mapId (0 or unknown: the first) with the records of its open stages, the
// first open stage without stars as currentLevelId, and the unlocked chapters. 121: a
// PvePanelInfo with the stage's record. 122: the stage gets the request's stars; the reply holds
// the drops and heroExp; 10003 pushes follow for the stage and for the next one, which opens.
std::shared_ptr<const CampaignRecords> AddCampaignAnswers(FakeGameServer& server, CampaignBook book);

}  // namespace support
