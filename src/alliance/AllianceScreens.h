// The alliance windows that the controller and the alliance main window open but that are built
// on their own: joining, the functions menu, applications, members, ranking, help, gifts,
// diplomacy and the alliance mail. Each window fills its entry when it is built; an empty entry
// opens nothing. Each opens its window under the centre anchor (remove time 5) and returns it.
// State of the client context.
#pragma once

#include <functional>
#include <string>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

namespace alliance {
class AllianceGiftList;
}
class PopupPanel;

// The mode of the member list.
enum class QyrAlianceMembers_ViewType : int {
  Manger = 0,
  stay = 1,
  helpFriends = 2,
  translateRes = 3,
  abdicate = 4,
  check = 5
};

struct AllianceScreens {
  static AllianceScreens& Current() { return ClientState<AllianceScreens>(); }

  using Window = engine::Ref<PopupPanel>;
  std::function<Window()> ShowWelcome;                   // 90: welcome to alliances
  std::function<Window()> ShowJoinOrCreateApplications;  // 91 on its applications page
  std::function<Window(int ownRank)> ShowFunctions;      // 92: SetAlianceLeve(ownRank)
  std::function<Window()> ShowApplications;              // 93
  std::function<Window(QyrAlianceMembers_ViewType, int allianceId)> ShowMembers;  // 94: SetCellType
  std::function<Window(int allianceId)> ShowRankList;                             // 120
  std::function<Window()> ShowHelp;                                               // 123
  // 124 with the gift list and the own record's gift count (SetAllianceGifts, InitLMAlicanceGift).
  std::function<Window(const alliance::AllianceGiftList&, int giftCount)> ShowGifts;
  std::function<void()> RefreshGifts;                   // the open gift window fetches its list again
  std::function<Window(int allianceId)> ShowDiplomacy;  // 133: SetInistData(allianceId)
  std::function<void()> ShowAllianceMail;               // the mail editor as an alliance mail
  // The mail editor as a personal mail to that member (ShowViewWriteMail(false, name, "", true)).
  std::function<void(const std::string& memberName)> ShowMemberMail;
  // The battle tab's rally view (the panel's child "ViewLianMengBattle") on a page: 16 attack, 17
  // defence rallies.
  std::function<void(engine::GameObject& battleView, int page)> SetBattlePage;
  std::function<Window(int allianceId)> ShowPublic;  // 130: InitData(allianceId, 0)
};
