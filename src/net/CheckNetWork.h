// The network checker: tells the player about a missing network or a lost connection and leads
// the reconnection. One dialog at a time (isShowMessage); inside the main tutorial nothing is
// asked: the reconnect runs at once.
#pragma once

#include "core/Singleton.h"

class CheckNetWork : public Singleton<CheckNetWork> {
 public:
  // True unless the device reports no network.
  bool IsReachability();
  // Once at a time: outside the tutorial, the dialog "message_002" (title "message_001", button
  // "message_003") whose button and close both retry; inside the tutorial, a retry as soon as
  // the network is back.
  void ShowNetUnreachable();
  // The dialog is gone: reconnect when the network is there, else tell the player again.
  void ReTryCallBack();
  // The connection was lost (a send found none): without a network, ShowNetUnreachable; else,
  // once at a time, the dialog "Connection_failure" whose button reconnects (inside the
  // tutorial the reconnect runs at once, without the dialog). Closing that dialog reconnects
  // nothing but lets the next loss ask again. Each loss the client acts on is logged as one
  // warning line: the server's address and what the client does next.
  void DisConnect();

  bool internetReachability = true;  // the device's answer at the last IsReachability
  bool isShowMessage = false;        // a network dialog is showing (or a retry is waiting)
};
