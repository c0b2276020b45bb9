// What the red-dot tree and the option menus read of the mail store and the quest filters: the
// unread mails of a category, the mail-list request, whether and how many quests are ready to
// claim, and the events raised when either changes. State of the client context; the mail and
// quest subsystems fill it in their registration functions. Each empty hook answers as a client
// with no mail and no claimable quest.
#pragma once

#include <functional>

#include "core/ClientContext.h"
#include "platform/engine/Delegate.h"

struct NotifyFeeds {
  static NotifyFeeds& Current() { return ClientState<NotifyFeeds>(); }

  // Valid unread mails of a mail category (1 System, 2 Report, 3 Mail, 4 Favorites). Empty: 0.
  std::function<int(int category)> UnReadCount;
  // Asks the server for the mail list, without a reply handler. Empty: nothing is sent.
  std::function<void()> SendMailInfo;
  // Quests complete and not yet claimed, as of the last filter run. Empty: 0.
  std::function<int()> CompleteCount;
  // Recomputes the quest filters and says whether a quest is ready to claim. Empty: false.
  std::function<bool()> HasCompleteMission;
  // Raised after each change of the mail store.
  engine::Delegate<void()> MailChangeCallBack;
  // Raised after each recomputation of the quest filters.
  engine::Delegate<void()> MissionChange;
  // Raised when the quest store received quest-relevant state.
  engine::Delegate<void()> ReceiveMissionCallBack;

  // The sum of the unread mails over the categories 1 to 4.
  int UnreadMailTotal() const;
};
