// The player's equipment as the server last reported it: grows with the equipment feature.
#pragma once

#include <vector>

namespace response {
class LoginResponse;
class UserEquipment;
}  // namespace response

class CUserEquipmentManager {
 public:
  CUserEquipmentManager() = delete;

  static constexpr int kPlaceholders = 5;            // records with equipId 1 to 5 ...
  static constexpr int kPlaceholderItemId = 100010;  // ... and itemId 100010 to 100014

  // Login reply: clears the store, adds every record of `userEquipment`, takes `equipSpace` as
  // the capacity, then adds the five placeholder records.
  static void LoginReceive(const response::LoginResponse& reply);

  static std::vector<response::UserEquipment>& m_equipments();  // the equipment store
  static int& m_equipSpace();                                   // capacity
};
