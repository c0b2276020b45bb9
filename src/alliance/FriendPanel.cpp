/*
 * Wires the four buttons of the friends tab and hands each press to a window hook in
 * AllianceScreens::Current(). Awake finds the widgets by child name and attaches the click
 * handlers; the three member-list buttons and SetPageType meet in ShowMembers. The tab keeps no
 * alliance data of its own: the alliance id is read from the player's record at the moment of the
 * press.
 */
#include "alliance/FriendPanel.h"

#include <string>

#include "core/GlobalData.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/Debug.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"

void FriendPanel::Awake() {
  const engine::Transform* tr = &transform();
  speeduphelpBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "speeduphelpBtn");
  translateResBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "translateResBtn");
  helpFriendsBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "helpFriendsBtn");
  stayBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "stayBtn");
  speeduphelpLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "speeduphelpBtn/Label");
  translateResLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "translateResBtn/Label");
  helpFriendsLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "helpFriendsBtn/Label");
  stayLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "stayBtn/Label");
  if (speeduphelpBtn) speeduphelpBtn->onClick.Add(this, &FriendPanel::speeduphelpBtn_click);
  if (translateResBtn) translateResBtn->onClick.Add(this, &FriendPanel::translateResBtn_click);
  if (helpFriendsBtn) helpFriendsBtn->onClick.Add(this, &FriendPanel::helpFriendsBtn_click);
  if (stayBtn) stayBtn->onClick.Add(this, &FriendPanel::stayBtn_click);
}

void FriendPanel::SetPageType(QyrAlianceMembers_ViewType pageType) {
  switch (pageType) {
    case QyrAlianceMembers_ViewType::stay:
    case QyrAlianceMembers_ViewType::helpFriends:
    case QyrAlianceMembers_ViewType::translateRes: ShowMembers(pageType); return;
    case QyrAlianceMembers_ViewType::Manger:
    case QyrAlianceMembers_ViewType::abdicate: return;
    // Any other value ends here; its number goes into the log so that the mode can be identified.
    default:
      engine::Debug::LogError("FriendPanel::SetPageType: no page for mode " +
                              std::to_string(static_cast<int>(pageType)));
  }
}

void FriendPanel::speeduphelpBtn_click() {
  // A hook that is not set tests false, and the press then does nothing.
  if (const auto& show = AllianceScreens::Current().ShowHelp) show();
}

void FriendPanel::ShowMembers(QyrAlianceMembers_ViewType mode) {
  // Both are looked up at the call, so without an alliance record or without the hook nothing
  // opens.
  const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
  const auto& show = AllianceScreens::Current().ShowMembers;
  if (own && show) show(mode, own->allianceid());
}
