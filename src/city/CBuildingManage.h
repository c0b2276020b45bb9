// The player's home-city buildings as the server last reported them: one CBuilding per building
// position, filled from the login reply and kept in step with the building push (10000). It
// sends the create, upgrade and remove requests, shows the level-up message, raises the
// building change callback, and answers the lookups by position, type, building id and queue.
#pragma once

#include <cstdint>
#include <vector>

#include "city/CObjectType.h"
#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
class UserBuilding;
class UserQueue;
}  // namespace response
namespace Network {
struct SocketConnectEventArgs;
}

class CBuilding;

class CBuildingManage {
 public:
  // The one instance, made on first use; the requests and the handlers are its operations.
  static CBuildingManage& Instance();

  // Requests (no reply handler: their effects come back as pushes 10000, 10001 and 10002).
  // 100 with the record's position and target id (level index 0).
  void SendBuildCreate(const response::UserBuilding& p_userBuilding, bool isImmediately, int64_t gold);
  // 101 with the record's position and target id (the current id + 1).
  void SendBuildUp(const response::UserBuilding& p_userBuilding, bool isImmediately, int64_t gold);
  // 102 with the removal item (0: the free removal that runs as a queue).
  void SendBuildingRemove(const response::UserBuilding& p_userBuilding, int itemID, bool isImmediately);
  // Push 10000: the level-up message, the record applied, then the might, building change and
  // mission callbacks (none for a refused record). An empty body carries no record and is ignored.
  void OnReceiveBuildCmd(Network::SocketConnectEventArgs* e);
  // Login reply: clears the store, then applies each building in order and raises
  // BuildChangeCallBack with its position (no message, might or mission callback; nothing for a
  // refused record).
  static void LoginReceive(const response::LoginResponse& loginResponse);

  // The building of the position, or null.
  static CBuilding* SearchBuilding(int p_buildingPosId);
  // A building from the pool for the record's position, mapped and initialised with the record.
  static CBuilding* InsertNewBuilding(const response::UserBuilding& p_userBuilding);
  // Re-initialises the position's building with the record, or inserts one; a record in the
  // removal state is also kept as the one GetDeleteingBuild answers. A record for a position
  // that is no position of the city (no row of the loaded table of the city's positions) is
  // refused with a log line: false, and nothing changes.
  static bool UpdateAddBuilding(const response::UserBuilding& p_userBuilding);
  // Every building, the most recently added first (the walk order).
  static std::vector<CBuilding*> GetAllBuilding();
  // The last record received in the removal state, or null (kept until the next login).
  static const response::UserBuilding* GetDeleteingBuild();
  // The state of the first building (walk order) whose record ends with the queue; 0 for a null
  // queue or when none does.
  static BuildingState GetBuildState(const response::UserQueue* p_userQueue);
  // The first built building of the type, in the order positions entered the store; null when none.
  static const response::UserBuilding* GetUserBuildingByType(CObjectType bulidType);
  static CBuilding* GetUserCBuildingByType(CObjectType bulidType);
  // Built buildings (id 1 or more) of the type.
  static int GetBuildCountByType(CObjectType bulidType);
  // Where a building id lives or could be built: the highest building of its kind (with fuzzy
  // even one the scene does not show), else the lowest empty position of an unlocked area whose
  // list allows the kind; null when nowhere.
  static CBuilding* SearchBuildingWithBuildID(int buildingID, bool fuzzy);
  // Each frame: each building's frame step.
  static void OnFrame();

  // The level-up message for a record, compared with the building as it is before the record.
  static void AnalysisMessage(const response::UserBuilding* p_userBuilding);

  // Raised with the position after a building record was applied.
  static engine::Delegate<void(int position)>& BuildChangeCallBack();

  // A count of the changes to the buildings' records and to the set of buildings (a record
  // given to a building, a building added, the store cleared): what GetBuildState answers for a
  // queue moves only with it, or with the queue's finish time.
  static std::uint64_t RecordChanges();
  static void CountRecordChange();

 private:
  CBuildingManage() = default;
  static void ClearStore();
};
