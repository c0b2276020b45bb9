// What the march windows close of the alliance windows once a transport leaves or a position is
// looked at: the market, the member list and the alliance window; and the alliance window opened
// on a page and tab (the war hall's buttons). The alliance windows fill
// these when they are built; empty: nothing closes. State of the client context.
#pragma once

#include <functional>

#include "core/ClientContext.h"

struct AllianceWindows {
  static AllianceWindows& Current() { return ClientState<AllianceWindows>(); }

  std::function<void()> CloseViewMarket;      // ViewMarket::CloseViewMarket
  std::function<void()> CloseAlianceMembers;  // QyrAlianceMembers::CloseAlianceMembers
  std::function<void()> CloseLeague;          // ViewLeague::CloseLeague
  // ViewLeague::OpenAllianceView(page type, tab type).
  std::function<void(int openType, int pageType)> OpenAllianceView;
};
