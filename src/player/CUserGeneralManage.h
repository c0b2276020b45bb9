// The player's lord general as the server last reported it.
#pragma once

#include <optional>

#include "net/proto/response.pb.h"

class CUserGeneralManage {
 public:
  CUserGeneralManage() = delete;

  // Login reply: keeps `userGeneral` as UserGeneral.
  static void LoginReceive(const response::LoginResponse& reply) { UserGeneral = reply.usergeneral(); }

  static inline std::optional<response::UserGeneral> UserGeneral;  // none before the first login
};
