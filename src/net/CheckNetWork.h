// The network checker: tells the player about a lost or missing network and leads the
// reconnection. The dialogs and the reconnect come with the login subsystem.
#pragma once

#include "core/Singleton.h"

class CheckNetWork : public Singleton<CheckNetWork> {
 public:
  // The connection was lost: the player is asked how to go on (the reconnect dialog).
  void DisConnect() {}

  bool internetReachability = true;  // the device reports a network
  bool isShowMessage = false;        // a network dialog is showing
};
