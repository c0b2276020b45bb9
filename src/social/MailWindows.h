// The mail windows that the mail box opens but that are built on their own: the detail window of
// each mail type, the closing of the open detail window and its paging index. Each window fills
// its entry when it is registered; a type without an entry opens nothing. State of the client
// context.
#pragma once

#include <functional>
#include <map>

#include "core/ClientContext.h"

class MailCell;

struct MailWindows {
  static MailWindows& Current() { return ClientState<MailWindows>(); }

  // The detail window of a mail type (MailTypeEnum value), shown with the mail.
  std::map<int, std::function<void(MailCell&)>> ShowDetail;
  // Closes the detail window that is open, if any.
  std::function<void()> CloseDetail;
  // The box's entry index the next detail window pages from.
  std::function<void(int index)> SetIndex;
};
