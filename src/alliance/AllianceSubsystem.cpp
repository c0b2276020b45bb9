// Registers the alliance: its pushes (the player's alliance record, leaving it, help requests,
// the application list, rallies, rank changes, gifts, the alliance's figures), the end of each
// scene load, the alliance main window with its tabs, and the option menus' alliance button.
#include "alliance/AlianceJoiinView.h"
#include "alliance/AllPopTips.h"
#include "alliance/ApplyAliance.h"
#include "alliance/CreateAliance.h"
#include "alliance/FriendPanel.h"
#include "alliance/InformationPanel.h"
#include "alliance/QyrAlianceApply.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/QyrAlianceDiplomatic.h"
#include "alliance/QyrAlianceFunction.h"
#include "alliance/QyrAlianceGift.h"
#include "alliance/QyrAlianceHelp.h"
#include "alliance/QyrAlianceIcon.h"
#include "alliance/QyrAlianceLangueMgr.h"
#include "alliance/QyrAlianceMembers.h"
#include "alliance/QyrAliancePublic.h"
#include "alliance/QyrAlianceViewCell.h"
#include "alliance/QyrAllianceMemberControl.h"
#include "alliance/QyrRankLeve.h"
#include "alliance/QyrRankList.h"
#include "alliance/ViewEmbassy.h"
#include "alliance/ViewJoinOrCreatAllianc.h"
#include "alliance/ViewLeague.h"
#include "alliance/ViewMarket.h"
#include "city/BuildTile.h"
#include "city/CObjectType.h"
#include "core/Subsystems.h"
#include "core/ViewLoadingMap.h"
#include "march/AllianceWindows.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/OptionMenuActions.h"
#include "ui/UIComponentTypes.h"

namespace {

// The member list, the ranking, the rank privileges, the member actions, the rank change, the help
// requests and the gifts.
void RegisterMemberWindows() {
  // Names are given as strings beside the type, and nothing here checks that the two agree, so a
  // renamed class needs both changed.
  RegisterWindowType<QyrAlianceMembers>("QyrAlianceMembers");
  RegisterWindowType<QyrRankList>("QyrRankList");
  RegisterWindowType<QyrRankLeve>("QyrRankLeve");
  RegisterWindowType<QyrAllianceMemberControl>("QyrAllianceMemberControl");
  RegisterWindowType<QyrMemberLeveUpDown>("QyrMemberLeveUpDown");
  // Row cells are registered as plain components, not as window types, because they are parts of a
  // window's list and are not opened by themselves.
  engine::ComponentRegistry::Register<QyrAlianceMembersCell>("QyrAlianceMembersCell");
  engine::ComponentRegistry::Register<QyrRankListCell>("QyrRankListCell");
  engine::ComponentRegistry::Register<QyrRankLeveCell>("QyrRankLeveCell");
  // A reference, so the assignments below land in the client context's shared state; filling a
  // copy would be lost on return.
  AllianceScreens& screens = AllianceScreens::Current();
  // The stated return type turns the specific window reference into the PopupPanel reference that
  // callers of the entry expect, so they need not know the window's class.
  screens.ShowMembers = [](QyrAlianceMembers_ViewType mode, int allianceId) -> AllianceScreens::Window {
    return QyrAlianceMembers::ShowMembers(mode, allianceId);
  };
  screens.ShowRankList = [](int allianceId) -> AllianceScreens::Window {
    return QyrRankList::ShowRankList(allianceId);
  };
  RegisterWindowType<QyrAlianceHelp>("QyrAlianceHelp");
  engine::ComponentRegistry::Register<QyrAlianceHelpCell>("QyrAlianceHelpCell");
  screens.ShowHelp = []() -> AllianceScreens::Window { return QyrAlianceHelp::ShowHelp(); };
  RegisterWindowType<QyrAlianceGift>("QyrAlianceGift");
  engine::ComponentRegistry::Register<QyrAlianceGiftItem>("QyrAlianceGiftItem");
  // The gift list is passed straight on by reference and is not kept by this lambda, so the entry
  // itself asks for it to live no longer than the call.
  screens.ShowGifts = [](const alliance::AllianceGiftList& gifts, int giftCount) -> AllianceScreens::Window {
    return QyrAlianceGift::ShowGifts(gifts, giftCount);
  };
  // A bare function is enough here, as the entry takes no arguments and returns no window.
  screens.RefreshGifts = &QyrAlianceGift::RefreshShown;
  // Closing goes into AllianceWindows, a separate table from the AllianceScreens entries above, so
  // other code can close the member list without including its header.
  AllianceWindows::Current().CloseAlianceMembers = &QyrAlianceMembers::CloseAlianceMembers;
}

// The public page, the message board, the functions menu, the embassy and the market.
void RegisterOfficeWindows() {
  RegisterWindowType<QyrAliancePublic>("QyrAliancePublic");
  RegisterWindowType<QyrAlianceDiplomatic>("QyrAlianceDiplomatic");
  engine::ComponentRegistry::Register<QyrAlianceDiplomaticCell>("QyrAlianceDiplomaticCell");
  RegisterWindowType<QyrAlianceFunction>("QyrAlianceFunction");
  AllianceScreens& screens = AllianceScreens::Current();
  // Callers of this entry choose the alliance alone; the second argument is fixed at 0. Code that
  // needs another value has to call ShowPublic directly.
  screens.ShowPublic = [](int allianceId) -> AllianceScreens::Window {
    return QyrAliancePublic::ShowPublic(allianceId, 0);
  };
  screens.ShowDiplomacy = [](int allianceId) -> AllianceScreens::Window {
    return QyrAlianceDiplomatic::ShowBoard(allianceId);
  };
  screens.ShowFunctions = [](int ownRank) -> AllianceScreens::Window {
    return QyrAlianceFunction::ShowFunctions(ownRank);
  };
  // The embassy and the market open from the ring around their building.
  RegisterWindowType<ViewEmbassy>("ViewEmbassy");
  RegisterWindowType<ViewMarket>("ViewMarket");
  // The actions are keyed by building type, and assigning replaces an action already stored for
  // that type.
  BuildTile::DetailActions()[CObjectType_Embassy] = &ViewEmbassy::ShowViewEmbassy;
  BuildTile::DetailActions()[CObjectType_Market] = &ViewMarket::ShowViewMarket;
  AllianceWindows::Current().CloseViewMarket = &ViewMarket::CloseViewMarket;
}

}  // namespace

// Fills the tables through which pushes, menus and other windows reach the alliance code, so it
// has to run before those are used. The window entries go into the client context that is current
// during the call.
void RegisterAllianceSubsystem() {
  using Network::MessageHandlers;
  using Network::PlayerNetwork;
  using Network::TcpServerGameCmds;
  using Network::ToInt;
  // Each registration ties a command number to a handler and to that handler's name as text; keep
  // the name in step with the method when one is renamed.
  MessageHandlers::Push(ToInt(TcpServerGameCmds::QYR_ALIANCE_INFOR), "OnReceiveAlianceInfor",
                        &PlayerNetwork::OnReceiveAlianceInfor);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::QYR_GO_OUT_ALIANCE), "OnReceiveGoOutAliance",
                        &PlayerNetwork::OnReceiveGoOutAliance);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::CHANGE_APPLY_LIST), "OnChangeApplyList",
                        &PlayerNetwork::OnChangeApplyList);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::CHANGE_ALIANCE_INFOR), "OnReserveALIANCE_INFOR",
                        &PlayerNetwork::OnReserveALIANCE_INFOR);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::ALLIANCE_HELP), "OnReceiveAlianceHelp",
                        &PlayerNetwork::OnReceiveAlianceHelp);
  MessageHandlers::Push(ToInt(TcpServerGameCmds::QYR_CHANGE_ALIANCE_RANK), "OnReserveRankChange",
                        &PlayerNetwork::OnReserveRankChange);
  // New gifts and rallies are registered with Raw, the six commands above with Push. Look at the
  // handler's parameters before moving a command from one kind to the other.
  MessageHandlers::Raw(ToInt(TcpServerGameCmds::QYR_GET_NEWGift), "OnReceiveGetNewGift",
                       &PlayerNetwork::OnReceiveGetNewGift);
  MessageHandlers::Raw(ToInt(TcpServerGameCmds::QYR_ALIANCE_RALLY), "OnReceiveAlianceRelly",
                       &PlayerNetwork::OnReceiveAlianceRelly);
  // Added as a bare function without an object, so the scene hook does not depend on an alliance
  // window being open.
  ViewLoadingMap::SceneActivated().Add(&QyrAlianceController::OnSceneActivated);
  RegisterWindowType<ViewLeague>("ViewLeague");
  engine::ComponentRegistry::Register<InformationPanel>("InformationPanel");
  engine::ComponentRegistry::Register<FriendPanel>("FriendPanel");
  RegisterWindowType<QyrAlianceIcon>("QyrAlianceIcon");
  engine::ComponentRegistry::Register<QyrAlianceIconCell>("QyrAlianceIconCell");
  RegisterWindowType<QyrAlianceLangueMgr>("QyrAlianceLangueMgr");
  engine::ComponentRegistry::Register<QyrAlianceLangueCell>("QyrAlianceLangueCell");
  RegisterWindowType<WelcomeAliancejoinView>("WelcomeAliancejoinView");
  RegisterWindowType<ViewJoinOrCreatAllianc>("ViewJoinOrCreatAllianc");
  // The search, create and application pages are components inside the join-or-create window,
  // which is why they are not registered as windows of their own.
  engine::ComponentRegistry::Register<AlianceJoiinView>("AlianceJoiinView");
  engine::ComponentRegistry::Register<CreateAliance>("CreateAliance");
  engine::ComponentRegistry::Register<ApplyAliance>("ApplyAliance");
  engine::ComponentRegistry::Register<QyrAlianceViewCell>("QyrAlianceViewCell");
  RegisterWindowType<QyrAlianceApply>("QyrAlianceApply");
  engine::ComponentRegistry::Register<QyrAlianceApplyCell>("QyrAlianceApplyCell");
  RegisterWindowType<AllPopTips>("AllPopTips");
  AllianceScreens& screens = AllianceScreens::Current();
  // The typed window reference is converted by hand here, since this lambda states no return type.
  screens.ShowWelcome = [] { return engine::Ref<PopupPanel>(WelcomeAliancejoinView::ShowView()); };
  screens.ShowJoinOrCreateApplications = [] {
    // The page can be chosen only once the window exists. If it could not be shown, the page
    // switch is skipped and the caller gets an empty reference.
    const auto view = ViewJoinOrCreatAllianc::ShowView();
    if (view) view->SetViewLeague(JoingCreateApply::Type_Apply);
    return engine::Ref<PopupPanel>(view);
  };
  screens.ShowApplications = [] { return engine::Ref<PopupPanel>(QyrAlianceApply::ShowApply()); };
  // The controller is looked up when the button is used, not captured now, so the action works on
  // the controller that is current at that moment.
  OptionMenuActions::Current().OpenAlianceView = [] { QyrAlianceController::Player().OpenAlianceView(); };
  AllianceWindows::Current().CloseLeague = [] { ViewLeague::CloseLeague(); };
  // The two helpers fill entries that are not set above, nor by each other, so the order of these
  // calls does not decide which value wins.
  RegisterMemberWindows();
  RegisterOfficeWindows();
}
