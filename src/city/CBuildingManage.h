// The buildings of the home city as the server last reported them: the store grows with the
// city subsystem. The login reply fills it; the frame driver walks it every frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
class UserBuilding;
class UserQueue;
}  // namespace response
class CBuilding;

class CBuildingManage {
 public:
  // The one instance; the removal request is its operation.
  static CBuildingManage& Instance();

  // Login reply: clears the store, then adds each building of `buildings` in order and raises
  // BuildChangeCallBack with its position.
  static void LoginReceive(const response::LoginResponse& reply);
  // Each frame: walks the buildings (nothing is done with them per frame).
  static void OnFrame() {}

  // The kept buildings, in the order received.
  static const std::vector<response::UserBuilding>& Buildings() { return m_buildings(); }

  // The first kept building of that kind (a CObjectType, 0 the citadel): the kind is
  // (itemId / 100) % 1000 of a building id, empty positions (id 0) are skipped. Null when none.
  static const response::UserBuilding* GetUserCBuildingByType(int objectType);
  // The state of the first kept building whose finishTime is the queue's; 0 for a null queue or
  // when none matches.
  static int GetBuildState(const response::UserQueue* queue);

  // Create (100) and upgrade (101): the record's position and target id; the diamond cost, and
  // for an immediate one also the player's whole wood, stone, ore and food.
  static void SendBuildCreate(const response::UserBuilding& p_userBuilding, bool isImmediately, int64_t gold);
  static void SendBuildUp(const response::UserBuilding& p_userBuilding, bool isImmediately, int64_t gold);
  // The number of buildings of the kind (empty positions not counted).
  static int GetBuildCountByType(int objectType);

  // The building object of a position, or null.
  static CBuilding* SearchBuilding(int p_buildingPosId);
  // A building object for the record's position, initialised with the record.
  static CBuilding* InsertNewBuilding(const response::UserBuilding& p_userBuilding);
  // Applies a record: the position's kept record and building object are replaced, or added.
  static void UpdateAddBuilding(const response::UserBuilding& p_userBuilding);
  // Removal (102) of the record's position: itemID is the removal item (0: the free removal that
  // runs as a queue), isImmediately buys the item with diamonds in the same step.
  void SendBuildingRemove(const response::UserBuilding& p_userBuilding, int itemID, bool isImmediately);

  static engine::Delegate<void(int position)>& BuildChangeCallBack();  // after a building changed

 private:
  CBuildingManage() = default;
  static std::vector<response::UserBuilding>& m_buildings();  // the building store
};
