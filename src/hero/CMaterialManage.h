// The player's forging materials (the items that are equipment materials).
#pragma once

#include <map>

namespace common {
class ItemSpec;
}
namespace response {
class LoginResponse;
}

class CMaterialManage {
 public:
  CMaterialManage() = delete;

  // Login reply: clears the material store and adds each item of `items` that has a row in the
  // equipment-material table.
  static void LoginReceive(const response::LoginResponse& reply);

  static std::map<int, common::ItemSpec>& m_materials();  // the material store by item id
};
