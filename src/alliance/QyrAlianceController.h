// The player's alliance controller: the entry into the alliance screens, the help requests of
// the alliance members, the player's pending applications, the refresh callbacks of the alliance
// windows, the windows that close when the membership ends and the two paid renames.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/proto/alliance.pb.h"
#include "platform/engine/Delegate.h"
#include "ui/UIMANAGE_MUTEX.h"

class QyrAlianceController {
 public:
  // The player's controller: the one the player record owns.
  static QyrAlianceController& Player();

  // The key of a help request: one per player and help type. Ordered by uid, then help type
  // (the order of uid x 100 + helpType for the types below 100), and formed without arithmetic,
  // so no uid overflows it and no two requests share it.
  struct HelpKey {
    int64_t uid = 0;
    int32_t helpType = 0;
    auto operator<=>(const HelpKey&) const = default;
  };
  static HelpKey HelpKeyOf(const alliance::AllianceHelp& request);

  // Stores, replaces or removes one help request under its HelpKey: a request with
  // helpMax = helpCount = 0 removes the key, any other is stored. Then OnHelpHappendCallBack.
  void UpdataHelpDictionary(const alliance::AllianceHelp* request);
  // Empties the requests, then stores each in order.
  void UpdataHelpDictionary(const std::vector<alliance::AllianceHelp>& requests);
  // Removes one request, or all; no callback.
  void DeletHelpDictionary(const alliance::AllianceHelp& request) { m_Help_data.erase(HelpKeyOf(request)); }
  void DeleteAll() { m_Help_data.clear(); }
  const std::map<HelpKey, alliance::AllianceHelp>& GetHelpData() const { return m_Help_data; }
  // Opens the help window.
  void OnHelpClick();

  // The entry into the alliance screens: a member sees the alliance main window on its
  // information tab; anyone else the join window on its applications page when the server lists
  // pending applications (command 315), else the welcome window.
  void OpenAlianceView();
  // For a player without alliance: the join window on its applications page while applications
  // are pending, else the welcome window.
  void ShowJoinWindows() const;

  // The alliances the player applied to, as the last 315 reply listed them and the apply and
  // cancel buttons changed them. Removal is by identity.
  using ApplyItem = std::shared_ptr<alliance::AllianceSimpleInfo>;
  void AddApplyItem(ApplyItem item) { m_Apply_list.push_back(std::move(item)); }
  void DeletApplyItem(const ApplyItem& item);
  ApplyItem GetApplyById(int allianceId) const;
  // Replaces the list with the alliances of a 315 reply.
  void SetApplyList(const alliance::AllianceListResp& reply);
  std::vector<ApplyItem> m_Apply_list;

  // The player has just been accepted into an alliance: OnRefreshMainViewCallBack, then, once
  // the game screens are up, the open welcome or join-or-create window gives way to the alliance
  // main window, or else a toast tells the player.
  void OnRecvApplyApproved();
  // Renames the player's alliance (command 348) or changes its short name (349) with a rename
  // item (isImmediately: bought as it is used). A reply with statusCode 0 toasts, puts the text
  // into the own alliance record and raises OnRefreshMainViewCallBack; every reply logs the use
  // of one item.
  void ChangeAliancename(const std::string& name, bool isImmediately, int itemId);
  void ChangeAlianceShortName(const std::string& shortName, bool isImmediately, int itemId);

  // Hides (for reuse) every window of AlianceView, in order.
  void GoOutAlianceView();
  // The alliance windows GoOutAlianceView hides.
  static const std::array<UIMANAGE_MUTEX, 14> AlianceView;

  engine::Delegate<void()> OnHelpHappendCallBack;                 // after each change of m_Help_data
  static engine::Delegate<void()>& OnRefreshMainViewCallBack();   // the alliance main view
  static engine::Delegate<void()>& OnRefreshApplyViewCallBack();  // the application list
  static bool& IsLoadingFinish();  // set by the loading screen after each scene load; false at first
  // The loading screen's scene is active: IsLoadingFinish.
  static void OnSceneActivated() { IsLoadingFinish() = true; }

 private:
  std::map<HelpKey, alliance::AllianceHelp> m_Help_data;  // help requests by player and help type
};
