// The player's research as the server last reported it: grows with the research feature.
#pragma once

#include <vector>

#include "net/proto/response.pb.h"

class CScienceManage {
 public:
  CScienceManage() = delete;

  // Login reply: clears the research store and adds every record of `scienceList`.
  static void LoginReceive(const response::LoginResponse& reply) {
    m_sciences.assign(reply.sciencelist().begin(), reply.sciencelist().end());
  }

  static inline std::vector<response::UserScience> m_sciences;  // the research store
};
