// The player's items as the server last reported them: grows with the economy subsystem.
#pragma once

#include <cstdint>
#include <map>

namespace common {
class ItemSpec;
}
namespace response {
class LoginResponse;
}

class CItemManage {
 public:
  CItemManage() = delete;

  // Login reply: clears the item store and adds each item of `items` that has a row in the
  // item display table.
  static void LoginReceive(const response::LoginResponse& reply);
  // The owned count of the item (0 when not kept).
  static int64_t GetItemCount(int itemId);

  static std::map<int, common::ItemSpec>& m_items();  // the item store by item id
};
