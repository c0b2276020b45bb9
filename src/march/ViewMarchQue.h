// The HUD list of the player's marches, under the top-left anchor of the UI root: the client's
// registry of its own marches, one row per march id, whose active count is the march-slot use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ClientContext.h"
#include "march/WorldMarchExt.h"
#include "platform/engine/GameObject.h"
#include "ui/HudViews.h"

// One row of the list: the march it shows.
class MarchInfoItem {
 public:
  world::UserMarchInfo MarchData;
};

class ViewMarchQue : public MarchQueHud {
 public:
  // A row under its key: the march record of its first report, updated in place since.
  struct Entry {
    std::shared_ptr<world::ClientMarchInfo> key;
    std::shared_ptr<MarchInfoItem> item;
  };

  ViewMarchQue() = default;
  ViewMarchQue(const ViewMarchQue& other) : MarchQueHud(other) {}  // a copy of a template starts empty
  ViewMarchQue& operator=(const ViewMarchQue&) = delete;

  // The newest list made: the current context's.
  static engine::Ref<ViewMarchQue>& Instance() { return ClientState<InstanceSlot>().instance; }

  // Every report of an own march: updates the row of its march id, or adds one.
  void UpdateMarchQue(const world::UserMarchInfo& march) override;
  // Adds a row for a march.
  void AddMarchQue(const world::UserMarchInfo& march);
  // The rows in the order they were added.
  const std::vector<Entry>& UserMarchesDictionary() const { return _dicMarchLst; }
  // The row of a march id, or null.
  const Entry* Find(int64_t marchId) const;
  // The player's own march (userId the player's) that starts or ends at (x, y), first in row
  // order; null for another user or when none does.
  const world::UserMarchInfo* GetMarchInfo(int64_t userId, int x, int y) const;
  // The number of active marches.
  int QueNum() const { return _queNum; }
  // Mirrors a march into the timed-queue store (kept apart from the queues by its march id) for
  // the speed-up window: kind 5 marching, 6 returning, 7 a rally waiting.
  static void ConverUserMarchToUserQue(const world::UserMarchInfo& march, int pushState);

  // The arrival (returning false) or return message of a march, shown once per report on the
  // message panel; empty for the kinds that have none. A kind outside the table is logged once
  // and gives the empty text.
  static std::string AnalysicMarchTips(world::ClientMarchInfo& march, bool returning);

  static constexpr int kUpdate = 0;    // QuePushState UPDATE
  static constexpr int kNewQueue = 1;  // QuePushState NEWQUEUE

 protected:
  void Awake() override { Instance() = engine::Ref<ViewMarchQue>(this); }
  void OnDestroy() override;
  // Announces arrivals and returns, drops the rows whose march is no longer active and counts
  // the others.
  void Update() override;

 private:
  struct InstanceSlot {
    engine::Ref<ViewMarchQue> instance;
  };
  void CountActive();

  std::vector<Entry> _dicMarchLst;
  std::unordered_map<int64_t, std::size_t> _rowOfMarch;  // march id -> index in _dicMarchLst
  int _queNum = 0;
};
