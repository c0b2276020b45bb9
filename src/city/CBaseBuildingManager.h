// The component on the home-city scene's building root: links each position node (a child
// named with the position id) to its building in the store, redraws a position when the store
// reports a change, and keeps the upgrade arrows in step with the resources.
//
// The arrows follow every resource change, but a change is only noted when it happens and the
// arrows are worked out at most once a frame, after the frame's updates: only the buildings
// whose next level's cost the change crossed, unless something else an arrow depends on (the
// buildings, the bag, the building queue) changed since, which refreshes them all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/BlockCache.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"

class CBuilding;
class CSLGObject;
class TableData;

class CBaseBuildingManager : public engine::Behaviour {
 public:
  // The building root of the open home city.
  static engine::Ref<CBaseBuildingManager>& Instance();

  // Links the nodes again (after a city-area battle's result).
  void Init();
  // Empties the links; links each child node to the store's building of its position (adding an
  // empty one when the store has none), draws it and keeps the node.
  void GetCBuildings();
  // The store's change of a position: redraws it.
  void BuildingChange(int p_positionID);
  // A resource change: the arrows are worked out after this frame's updates.
  void ResourceChangeCallBack();
  // Works out the arrows a pending resource change may have changed (the LateUpdate step).
  void RefreshArrows();

  engine::Ref<engine::Transform> tr;
  // By position id. The nodes come from the thread's kept blocks: the city is taken down and
  // linked again as a whole, forty nodes at a time.
  using NodeMap = std::map<int, engine::Ref<CSLGObject>, std::less<int>,
                           engine::BlockAllocator<std::pair<const int, engine::Ref<CSLGObject>>>>;
  NodeMap cSLGObjectDic;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  using Amounts = std::array<int64_t, 4>;  // wood, stone, ore, food
  static Amounts CurrentAmounts();
  // Links the node to the store's building of the position, adding an empty one when the store
  // has none; a building that drew there before takes its objects away. True when the link changed.
  bool LinkNode(CSLGObject& node, int position);
  // After a login fill: every node to the store's new building objects.
  void RelinkAll();

  engine::Subscription m_buildChanged;
  engine::Subscription m_resourceChanged;
  engine::Subscription m_itemChanged;
  bool m_relinkPending = false;    // a login fill gave the positions new building objects
  bool m_resourcePending = false;  // a resource change waits for this frame's refresh
  bool m_allDirty = true;          // something besides the resources changed since the last refresh
  bool m_lastQueueFree = true;     // the building queue's check at the last refresh
  Amounts m_lastAmounts{};         // the resources at the last refresh

  // A building's next level's costs as a refresh read them, in the order of cSLGObjectDic's
  // buildings; read again when the building there has another level than at that refresh, and
  // all of them when the level table was replaced or removed (holding the table keeps its
  // address from being reused by a new one).
  struct NextCosts {
    bool read = false;
    int buildID = 0;
    bool hasNext = false;  // the table has a row for the next level
    Amounts cost{};
  };
  const NextCosts& NextCostsAt(std::size_t index, const CBuilding& building);
  std::vector<NextCosts> m_nextCosts;
  std::shared_ptr<const TableData> m_costTable;
};
