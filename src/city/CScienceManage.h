// The player's research as the server last reported it: grows with the research feature.
#pragma once

#include <vector>

namespace response {
class LoginResponse;
class UserScience;
}  // namespace response

class CScienceManage {
 public:
  CScienceManage() = delete;

  // Login reply: clears the research store and adds every record of `scienceList`.
  static void LoginReceive(const response::LoginResponse& reply);

  static std::vector<response::UserScience>& m_sciences();  // the research store
};
