// What the queue progress bars ask of the timed-queue store, the city, the army and the player
// record: the queue requests, the queue list that makes and keeps the bars, whether a building
// is being removed, training counts, the alliance membership and the shelter window. State of
// the client context; each owner fills its hook in its registration function. An empty hook
// sends nothing and answers as a player without alliance, removal or training.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"
#include "ui/CountedQueueAnswer.h"
#include "ui/IQueueItem.h"
#include "ui/ProcessTypes.h"

class ProgressBase;
namespace response {
class UserQueue;
}

struct ProgressServices {
  static ProgressServices& Current() { return ClientState<ProgressServices>(); }

  // Command 116 for the queue id, at most one waiting for its reply.
  std::function<void(int qid)> SendQueFreeSpeedUp;
  // Command 307 with the queue id.
  std::function<void(const response::UserQueue&)> SendQueueAllianceHelp;
  // Command 111 with the queue id; a missing queue (null) logs an error and sends nothing.
  std::function<void(const response::UserQueue*)> SendQueueCancle;
  // The item id of the building being removed, when one is.
  std::function<std::optional<int>()> DeletingBuildingItemId;
  // Whether the building of a building queue is being removed; the city sets it with its count
  // of changes to the buildings' records, which the HUD bars' descriptions follow.
  CountedQueueAnswer IsBuildingRemoved;
  // The `training` count of the player's last army record of the soldier id (0 when none).
  std::function<int(int armyId)> ArmyTrainingCount;
  // Whether the player is in an alliance.
  std::function<bool()> IsInAlliance;
  // Opens the speed-up window for a queue.
  std::function<void(const response::UserQueue&)> ShowSpeedUp;
  // Opens the shelter window.
  std::function<void()> ShowViewHiddenArmyHole;
  // Makes a bar of a kind through the queue list, which keeps it so that it finishes with its
  // queue (UpgradeProcessManageView::GetNewUpgradeProcess). Empty: no bar is made.
  std::function<void(const std::shared_ptr<IQueueItem>&, PROCESS_TYPE_UI,
                     const std::function<void(const engine::Ref<ProgressBase>&)>&)>
      GetNewUpgradeProcess;
};
