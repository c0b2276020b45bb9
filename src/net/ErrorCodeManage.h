// Shows the server's reply statuses of 1 and more through the error-code table: the row's text
// key and its kind decide how the player sees it.
#pragma once

#include "core/Singleton.h"

class ErrorCodeManage : public Singleton<ErrorCodeManage> {
 public:
  // How a row is shown.
  enum Kind {
    Type0 = 0,  // floating HUD text
    Type1 = 1,  // a dialog whose confirmation reconnects
    Type2 = 2,  // a dialog whose confirmation only logs "Error : " and the text
  };

  static ErrorCodeManage& Instance() { return GetInstance(); }

  // The status's row (table 54, by id) shown by its kind; other kinds show nothing. A status
  // without a row logs "ErrorCodeData is null " and the status.
  void SetError(int errorID);
};
