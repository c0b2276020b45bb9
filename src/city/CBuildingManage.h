// The buildings of the home city as the server last reported them: the store grows with the
// city subsystem. The login reply fills it; the frame driver walks it every frame.
#pragma once

#include <vector>

#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
class UserBuilding;
}  // namespace response

class CBuildingManage {
 public:
  CBuildingManage() = delete;

  // Login reply: clears the store, then adds each building of `buildings` in order and raises
  // BuildChangeCallBack with its position.
  static void LoginReceive(const response::LoginResponse& reply);
  // Each frame: walks the buildings (nothing is done with them per frame).
  static void OnFrame() {}

  // The kept buildings, in the order received.
  static const std::vector<response::UserBuilding>& Buildings() { return m_buildings(); }

  static engine::Delegate<void(int position)>& BuildChangeCallBack();  // after a building changed

 private:
  static std::vector<response::UserBuilding>& m_buildings();  // the building store
};
