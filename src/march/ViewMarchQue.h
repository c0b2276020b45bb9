// The HUD list of the player's marches, under the top-left anchor of the UI root: the client's
// registry of its own marches, one row per march id, whose active count is the march-slot use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ClientContext.h"
#include "march/MarchInfoItem.h"
#include "march/WorldMarchExt.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "ui/HudViews.h"

class ViewMarchQue : public MarchQueHud {
 public:
  // A row under its key: the march record of its first report, updated in place since.
  struct Entry {
    std::shared_ptr<world::ClientMarchInfo> key;
    engine::Ref<MarchInfoItem> item;  // the row object's component; absent once destroyed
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
  // Sets the count and its label (empty below 1).
  void SetQueNum(int value);
  // Gives the row of the march id the newer record.
  void UpdateMatchQue(const world::MarchInfo& march);
  // Folds or unfolds the list.
  void FlipList();
  // Mirrors a march into the timed-queue store (kept apart from the queues by its march id) for
  // the speed-up window: kind 5 marching, 6 returning, 7 a rally waiting.
  static void ConverUserMarchToUserQue(const world::UserMarchInfo& march, int pushState);

  // The arrival (returning false) or return message of a march, shown once per report on the
  // message panel; empty for the kinds that have none. A kind outside the table is logged once
  // and gives the empty text.
  static std::string AnalysicMarchTips(world::ClientMarchInfo& march, bool returning);

  static constexpr int kUpdate = 0;    // QuePushState UPDATE
  static constexpr int kNewQueue = 1;  // QuePushState NEWQUEUE

  // Raised with the kind and state of a finished march when its row goes.
  engine::Delegate<void(int, int)> onFinishMarch;

  engine::Ref<engine::Transform> _seedQueInfo;   // "MarchInfoItem": the row template
  engine::Ref<engine::Transform> _tabMarchInfo;  // "MarchQue/Que/PanelMarchQue/Tab_MarchQue"
  engine::Ref<widgets::UIToggle> _togMarch;      // "MarchQue/Tog_March"
  engine::Ref<widgets::UILabel> _labQueNum;      // "MarchQue/Lab_QueNum"
  engine::Ref<engine::GameObject> _tsMarchQue;   // "MarchQue"
  engine::Ref<widgets::UIButton> _btnClose;      // "MarchQue/Que/Btn_Close"

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Announces arrivals and returns, drops the rows whose march is no longer active and counts
  // the others.
  void Update() override;

 private:
  struct InstanceSlot {
    engine::Ref<ViewMarchQue> instance;
  };
  void CountActive();
  // A row object for a march: a copy of the template under the grid (a bare row without them).
  engine::Ref<MarchInfoItem> MakeRow();
  void DropRow(Entry& entry);

  std::vector<Entry> _dicMarchLst;
  std::unordered_map<int64_t, std::size_t> _rowOfMarch;  // march id -> index in _dicMarchLst
  int _queNum = 0;
  std::vector<std::size_t> removeKeys;  // rows to drop, reused by every frame
};
