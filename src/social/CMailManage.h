// The player's mail as the server last reported it.
#pragma once

#include <map>

#include "net/SocketConnectEventArgs.h"
#include "platform/engine/Delegate.h"

namespace response {
class UserMail;
}

class CMailManage {
 public:
  // Push 10005: one response::UserMail, added or replacing the mail of the same id.
  static void OnReceiveMailInfo(const response::UserMail& mail);
  // The mail of the id, or null.
  static const response::UserMail* GetMail(int id);

  static engine::Delegate<void()>& MailChangeCallBack();  // after each change of the store

 private:
  static std::map<int, response::UserMail>& s_mails();  // the mail store by id
};
