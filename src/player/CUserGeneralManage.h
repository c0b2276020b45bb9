// The player's lord general as the server last reported it.
#pragma once

#include <optional>

namespace response {
class LoginResponse;
class UserGeneral;
}  // namespace response

class CUserGeneralManage {
 public:
  CUserGeneralManage() = delete;

  // Login reply: keeps `userGeneral` as UserGeneral.
  static void LoginReceive(const response::LoginResponse& reply);

  static std::optional<response::UserGeneral>& UserGeneral();  // none before the first login
};
