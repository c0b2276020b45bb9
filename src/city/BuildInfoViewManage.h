// The head views over the home city's buildings (BuildInfoView): one per building with a model,
// hidden ones kept in a pool of ten for reuse; every icon is refreshed on each queue change, and
// the names follow the city camera's drag.
#pragma once

#include <bitset>
#include <map>

#include "assets/Pool.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"
#include "ui/ProcessTypes.h"

class BuildInfoView;
class CBuilding;

class BuildInfoViewManage {
 public:
  BuildInfoViewManage() = delete;
  static constexpr int kPoolCapacity = 10;

  // Gives the building a view (from the pool, or a new one under the building-head layer), or
  // refreshes the view it has.
  static void SetBuilding(CBuilding* building);
  // Hides the building's view and takes it back into the pool (the pool destroys any beyond ten).
  static void RecycleBuilding(CBuilding* building);
  // Shows or hides every name; nothing when the value is unchanged.
  static void ShowBuildName(bool value);
  // Refreshes every icon (subscribed to the queue change once, when the class is first used).
  static void QueueChange();
  static void ResetIcon() { QueueChange(); }
  // Drops every view: destroys those in use, forgets the pooled ones (at the city's end).
  static void Clear();
  // The kinds of queue running at one moment, each asked of the queue list once, when first
  // needed: shared by a refresh of every icon instead of one walk of the queue list for each
  // building and kind. Valid while no queue changes (within one refresh).
  class RunningKinds {
   public:
    bool Has(PROCESS_TYPE kind) const;

   private:
    static constexpr std::size_t kKinds =
        static_cast<std::size_t>(PROCESS_TYPE::PROCESS_TYPE_Wall_Repair) + 1;
    mutable std::bitset<kKinds> m_asked;    // kinds looked up so far
    mutable std::bitset<kKinds> m_running;  // of those, the ones with a running queue
  };

  // Whether the building shows a status icon, and which (0 nothing running, 2 needs care); the
  // running queues asked of `running` (a fresh one asks the queue list).
  static bool BuildTypeIcon(const CBuilding& building, int& icon, const RunningKinds& running = {});

  static std::map<CBuilding*, engine::Ref<BuildInfoView>>& objectDic();
  static ObjectPool& objectPool();
  static bool& isShowBuildName();
};
