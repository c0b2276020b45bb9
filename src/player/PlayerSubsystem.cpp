// Registers the player's state and economy: its pushes (queues, purchase result, month card, buffs,
// items, states, lord, VIP, profile, alliance coin, rewards), its managers' parts of the login
// reply, their frame steps, the components and windows of the player's views (the speed-up
// window and the resource cost strip among them), the scene steps that switch the role HUD and
// show or hide the resource overview, and the queue list and name checks the UI framework asks for.
#include "core/BIManager.h"
#include "core/FrameSteps.h"
#include "core/GameQueries.h"
#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "core/Subsystems.h"
#include "data/MailMapTables.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PropertyValue.h"
#include "player/AwardResTarget.h"
#include "player/BackpackerPanel.h"
#include "player/BackpackerRows.h"
#include "player/BackpackerTypeBase.h"
#include "player/CFlagManager.h"
#include "player/CItemManage.h"
#include "player/CRewardManage.h"
#include "player/CRoleInfo.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "player/CUserStateManage.h"
#include "player/Flag.h"
#include "player/ItemTips.h"
#include "player/PayExchangeCell.h"
#include "player/PayGoldCell.h"
#include "player/PayTitle.h"
#include "player/ProductBufferManage.h"
#include "player/QueIdleTipsItem.h"
#include "player/QueueListManage.h"
#include "player/QyrPayCon.h"
#include "player/QyrPayMoreView.h"
#include "player/QyrPayView.h"
#include "player/ResItem.h"
#include "player/ResourceItemMove.h"
#include "player/RewardManage.h"
#include "player/RoleInfo.h"
#include "player/SpeedUpBlocks.h"
#include "player/SpeedUpByDiamon.h"
#include "player/SpeedUpByFree.h"
#include "player/SpeedUpByItem.h"
#include "player/UpgradeProcessManageView.h"
#include "player/UserInfo.h"
#include "player/UserVipInfoManager.h"
#include "player/ViewBuyItem.h"
#include "player/ViewEneryTips.h"
#include "player/ViewGetResource.h"
#include "player/ViewLordUpAward.h"
#include "player/ViewMultipleSelectExpItem.h"
#include "player/ViewMultipleSelectItems.h"
#include "player/ViewResOwnInfo.h"
#include "player/ViewResourceItem.h"
#include "player/ViewRoleBaseInfo.h"
#include "player/ViewRpgItem.h"
#include "player/ViewSceneFlag.h"
#include "player/ViewSpeedUp.h"
#include "player/ViewUseItemOption.h"
#include "ui/OptionMenuActions.h"
#include "ui/ProgressServices.h"
#include "ui/UIComponentTypes.h"
#include "ui/UIHooks.h"
#include "ui/ViewInputName.h"

namespace {

// The analytics actions of the bag and the lord.
void PostGoodsCost(const BiGoodsCost& cost) {
  // GOODSCOST takes its values by position, so the order id, type, num, original, remain has to
  // stay as it is. Hooked below to CItemManage::GoodsCostPosted, this turns a posted cost into one
  // analytics action.
  BIManager::GetInstance().DoAction(GOODSCOST(cost.id, cost.type, cost.num, cost.original, cost.remain));
}

void PostLevelUp(int level) {
  BIManager::GetInstance().DoAction(LEVELUP(level));
}

}  // namespace

// Ties the player code to the rest of the program and runs no game logic itself: it hands over
// function pointers and lambdas that are called later. The message handlers come first, followed
// by the callback tables of other modules and the component and window types. The lambdas capture
// nothing and fetch the managers and views at the time of the call, so none of them holds on to a
// player or window from the time of registration.
void RegisterPlayerSubsystem() {
  using Network::MessageHandlers;
  // A Push handler such as this one gets a decoded message as its parameter, while the Raw ones
  // below get the socket event. OnReceivePay fires PaySuccess for result 1 and returns at once for
  // any other.
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::PAY_RESPONSE), "OnReceivePay",
                        &Network::PlayerNetwork::OnReceivePay);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::MonthCard_Push), "OnReceiveMonthCard_Push",
                        &QyrPayCon::OnReceiveMonthCard);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::BUFF_SINGLE_INFO), "OnReceiveBuff",
                        &ProductBufferManage::OnReceiveBuff);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::REWARD_PANEL), "OnReceiveReward",
                        &CRewardManage::OnReceiveReward);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::ITEM_SINGLE_INFO), "OnReceiveItemSpec",
                        &CItemManage::OnReceiveItemSpec);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::ITEM_LIST_INFO), "OnReceiveItemListInfo",
                        &CItemManage::OnReceiveItemListInfo);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::USER_STATE_SINGLE_INFO), "OnReceiveState",
                        &CUserStateManage::OnReceiveState);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::PLAYER_LORD_INFO), "OnReceiveUserGeneral",
                        &CUserGeneralManage::OnReceiveUserGeneral);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::Vip_Info_Push), "OnRecvVipInfo",
                        &UserVipInfoManager::OnRecvVipInfo);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::UserProfileZombieAtkEndTime_PUSH),
                        "OnReceiveUserProfile_zombieAtkEndTime",
                        &CUserProfile::OnReceiveUserProfile_zombieAtkEndTime);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::QYR_SER_LeagueMoney),
                        "OnReceiveLeagueMoney", &Network::PlayerNetwork::OnReceiveLeagueMoney);
  // Raw, because OnReceiveTeleportCity takes the socket event and decodes the TeleportResp bytes
  // itself; a reply that does not decode or has no target leaves the player record as it was.
  MessageHandlers::Raw(Network::ToInt(Network::TcpServerGameCmds::CHANGE_SERVER), "OnReceiveTeleportCity",
                       &Network::PlayerNetwork::OnReceiveTeleportCity);
  // The same handler serves a second command, from the other enumeration: TCPGameServerCmds here,
  // TcpServerGameCmds above. The two names are easily mixed up, so check which one a new entry
  // needs.
  MessageHandlers::Raw(Network::ToInt(Network::TCPGameServerCmds::TELEPORT_CITY), "OnReceiveTeleportCity",
                       &Network::PlayerNetwork::OnReceiveTeleportCity);
  MessageHandlers::Push(Network::ToInt(Network::TcpServerGameCmds::QUEUE_INFO), "OnReceiveQueueCmd",
                        &QueueListManage::OnReceiveQueueCmd);
  // The first argument is the step's place in the login sequence. This step makes the UserInfo
  // object if there is none, so queries.UserId below has an answer from then on.
  MessageHandlers::Login(-45, "UserInfo::LoginReceive", &UserInfo::LoginReceive);
  MessageHandlers::Login(-40, "ProductBufferManage::LoginReceive", &ProductBufferManage::LoginReceive);
  // RoleInfo::LoginReceive writes through GlobalData::RoleData() and, unlike the UserInfo step,
  // does not create the record, so the record has to exist before a login reply comes in.
  MessageHandlers::Login(-30, "RoleInfo::LoginReceive", &RoleInfo::LoginReceive);
  MessageHandlers::Login(30, "QueueListManage::LoginReceive", &QueueListManage::LoginReceive);
  MessageHandlers::Login(50, "CItemManage::LoginReceive", &CItemManage::LoginReceive);
  MessageHandlers::Login(60, "CUserStateManage::LoginReceive", &CUserStateManage::LoginReceive);
  MessageHandlers::Login(90, "CUserProfile::LoginReceive", &CUserProfile::LoginReceive);
  MessageHandlers::Login(100, "CUserGeneralManage::LoginReceive", &CUserGeneralManage::LoginReceive);
  // ProductBufferManage has two steps: the one at -40 passes the reply's buffs to
  // UpdateProductBuffer, and this one ignores the reply and calls RefreshResource. Keep them
  // apart, so that the refresh comes after the steps in between, the player record among them.
  MessageHandlers::Login(150, "ProductBufferManage::LoginRefreshResource",
                         &ProductBufferManage::LoginRefreshResource);
  FrameSteps::Add(10, &QueueListManage::OnFrame);
  auto& queries = GameQueries::Current();
  // GameQueries lets a caller ask for player values without including the player headers. Missing
  // lord data gives nullopt, which is not the same answer as level 0.
  queries.LordLevel = []() -> std::optional<int> {
    const auto& general = CUserGeneralManage::UserGeneral();
    if (!general) return std::nullopt;
    return general->level();
  };
  // While there is no UserInfo object the answer is nullopt, not an id of 0.
  queries.UserId = []() -> std::optional<int64_t> {
    const auto& user = GlobalData::m_userInfo();
    if (!user) return std::nullopt;
    return user->userID();
  };
  queries.FlagCountry = [] {
    // Missing flag data reads as an empty country text, so a caller cannot tell it from a flag
    // whose country is empty.
    const auto flag = CFlagManager::GetInstance().GetFlagServerData();
    return flag ? flag->country : std::string();
  };
  // ServerLine is the kingdom from the login reply, or 1 when the reply had none. The role record
  // must exist when this is asked.
  queries.KingdomLine = [] { return GlobalData::RoleData()->ServerLine; };
  CItemManage::GoodsCostPosted().Add(&PostGoodsCost);
  CUserGeneralManage::LevelUpPosted().Add(&PostLevelUp);
  FrameSteps::Add(30, &ProductBufferManage::Update);
  auto& bars = ProgressServices::Current();
  bars.SendQueFreeSpeedUp = [](int qid) { QueueListManage::SendQueFreeSpeedUp(qid); };
  bars.SendQueueAllianceHelp = &QueueListManage::SendQueueAllianceHelp;
  bars.SendQueueCancle = &QueueListManage::SendQueueCancle;
  bars.GetNewUpgradeProcess = &UpgradeProcessManageView::GetNewUpgradeProcess;
  bars.ShowSpeedUp = [](const response::UserQueue& queue) { ViewSpeedUp::ShowSpeedUp(queue); };
  // Membership is read off the pointer: a player without alliance data counts as not in an
  // alliance.
  bars.IsInAlliance = [] { return GlobalData::RoleData()->my_AllianceUserInfo != nullptr; };
  auto& hooks = UIHooks::Current();
  hooks.ShowQueueList = [](bool show) {
    // Acts on a list that is already there; with none, the call does nothing and does not create
    // one, even when show is true.
    if (auto list = UpgradeProcessManageView::Instance()) list->gameObject().SetActive(show);
  };
  hooks.CheckUserName = &CUserProfile::SendUserNameRepeat;
  hooks.CheckAllianceName = &CUserProfile::SendAlianceNameRepeat;
  // The rename items ask for their text through the name dialog.
  CItemManage::ShowInputName()
      .Add([](ChangeNameType kind, const CItemManage::NameEntered& entered) {
        // The dialog gets both the kind of name and the callback for the entered text, so the item
        // code does not have to name the window class.
        ViewInputName::ShowViewInputName(kind, entered);
      })
      .Release();
  SpeedUpServices::Current().SearchQueueByID = [](int qid) -> std::shared_ptr<IQueueItem> {
    return QueueListManage::SearchQueueByID(qid);
  };
  auto& scenes = SceneServices::Current().services;
  // Scene changes reach the player's views by SceneService key. Assigning to a key replaces what
  // was there, so a service has one action, not a list of them.
  scenes[SceneService::SetPowerStateCastle] = [] {
    ViewRoleBaseInfo::ChangePowerState(EmSceneState::Castle);
  };
  scenes[SceneService::SetPowerStateKindom] = [] {
    ViewRoleBaseInfo::ChangePowerState(EmSceneState::Kindom);
  };
  scenes[SceneService::OpenUpgradeProcess] = [] {
    // Opening creates the view if there is none and then asks for the instance again, since the
    // first test found null and showing the view may still leave none. OpenAndCloseProcess takes
    // false to open and true to close.
    if (!UpgradeProcessManageView::Instance()) UpgradeProcessManageView::ShowUpgradeProcessView();
    if (auto list = UpgradeProcessManageView::Instance()) list->OpenAndCloseProcess(false);
  };
  scenes[SceneService::CloseUpgradeProcess] = [] {
    // Closing does not create a view just to close it.
    if (auto list = UpgradeProcessManageView::Instance()) list->OpenAndCloseProcess(true);
  };
  scenes[SceneService::CloseUpgradeProcessView] = &UpgradeProcessManageView::CloseUpgradeProcessView;
  scenes[SceneService::ShowResourceBar] = [] { ViewResOwnInfo::Show(true); };
  scenes[SceneService::HideResourceBar] = [] { ViewResOwnInfo::Show(false); };
  // Pending rewards become their windows while the home city or the stage choice is shown.
  scenes[SceneService::ShowRewardManager] = &RewardManage::ShowRewardManage;
  scenes[SceneService::CloseRewardManager] = &RewardManage::CloseRewardManage;
  using engine::ComponentRegistry;
  // From here on classes are registered under a text name. It is a plain string, so renaming a
  // class does not change it. Windows go through RegisterWindowType, other components through
  // ComponentRegistry::Register.
  RegisterWindowType<ViewRoleBaseInfo>("ViewRoleBaseInfo");
  ComponentRegistry::Register<ViewRoleBaseInfoSmall>("ViewRoleBaseInfoSmall");
  ComponentRegistry::Register<Flag>("Flag");
  RegisterWindowType<RewardManage>("RewardManage");
  ComponentRegistry::Register<AwardResTarget>("AwardResTarget")
      .Property("awardType", [](AwardResTarget& target, std::string_view text) {
        int value = 0;
        // Text that is no number, a negative number or one above AwardType::NONE is refused and
        // awardType stays as it was. The cast below would take any int, so the range has to be
        // tested here. NONE itself passes.
        if (!engine::ParsePropertyValue(text, value) || value < 0 ||
            value > static_cast<int>(AwardType::NONE))
          return false;
        target.awardType = static_cast<AwardType>(value);
        return true;
      });
  RegisterWindowType<ViewMultipleSelectSpeedItem>("ViewMultipleSelectSpeedItem");
  RegisterWindowType<ViewMultipleSelectUseItem>("ViewMultipleSelectUseItem");
  RegisterWindowType<ViewMultipleSelectBuyItem>("ViewMultipleSelectBuyItem");
  // The property name and the member differ, as with "_labTips" and labTipsPath, so renaming a
  // member needs no change to the text name.
  RegisterWindowType<ViewMultipleSelectExpItem>("ViewMultipleSelectExpItem")
      .Field("_labTips", &ViewMultipleSelectExpItem::labTipsPath)
      .Field("_labExpState", &ViewMultipleSelectExpItem::labExpStatePath)
      .Field("_sprHead", &ViewMultipleSelectExpItem::sprHeadPath)
      .Field("_sprQuality", &ViewMultipleSelectExpItem::sprQualityPath);
  RegisterWindowType<ViewGetResource>("ViewGetResource");
  RegisterWindowType<ViewGetShopSpecialItem>("ViewGetShopSpecialItem");
  ComponentRegistry::Register<ItemResGet>("ItemResGet");
  ComponentRegistry::Register<ItemSpecialItemGet>("ItemSpecialItemGet");
  RegisterWindowType<ViewUseItemOption>("ViewUseItemOption")
      .Field("_viewItem", &ViewUseItemOption::viewItemPath)
      .Field("Btn_Use", &ViewUseItemOption::btnUsePath)
      .Field("Btn_BuyUse", &ViewUseItemOption::btnBuyUsePath)
      .Field("LabShopPrice", &ViewUseItemOption::labShopPricePath);
  ComponentRegistry::Register<ViewOwnItem>("ViewOwnItem");
  RegisterWindowType<ViewBuyItem>("ViewBuyItem");
  RegisterWindowType<ViewUseSpecialItem>("ViewUseSpecialItem");
  ComponentRegistry::Register<BackpackerItemBase>("BackpackerItemBase");
  ComponentRegistry::Register<BuyUseCrystaItem>("BuyUseCrystaItem");
  ComponentRegistry::Register<ItemOnClick>("ItemOnClick").Field("m_itemID", &ItemOnClick::m_itemID);
  ComponentRegistry::Register<ViewItemTips>("ViewItemTips");
  RegisterWindowType<ViewGoodTips>("ViewGoodTips");
  ComponentRegistry::Register<ViewRpgItemDetailTip>("ViewRpgItemDetailTip");
  ComponentRegistry::Register<ViewPropItem>("ViewPropItem");
  ComponentRegistry::Register<ViewRpgItemTips>("ViewRpgItemTips");
  ComponentRegistry::Register<ViewRpgGood>("ViewRpgGood");
  ComponentRegistry::Register<ViewRpgGoodConsumable>("ViewRpgGoodConsumable");
  ComponentRegistry::Register<ViewRpgGoodMedal>("ViewRpgGoodMedal");
  ComponentRegistry::Register<ViewRpgGoodTrophie>("ViewRpgGoodTrophie");
  ComponentRegistry::Register<ViewRpgGoodFrag>("ViewRpgGoodFrag");
  ComponentRegistry::Register<ViewRpgGoodComposeBook>("ViewRpgGoodComposeBook");
  ComponentRegistry::Register<ViewRpgGoodComposeItem>("ViewRpgGoodComposeItem");
  // PageType goes through ParseTabType, whose result is handed back as the accepted or refused
  // answer, like the awardType property above; the other four are bound directly to their members.
  ComponentRegistry::Register<PageBaseRpgItem>("PageBaseRpgItem")
      .Property("PageType", [](PageBaseRpgItem& page,
                               std::string_view text) { return ParseTabType(text, page.PageType); })
      .Field("PageColNum", &PageBaseRpgItem::PageColNum)
      .Field("PageHorNum", &PageBaseRpgItem::PageHorNum)
      .Field("DelayHor", &PageBaseRpgItem::DelayHor)
      .Field("DelayCol", &PageBaseRpgItem::DelayCol);
  RegisterHeroPage<ViewRpgItem>("ViewRpgItem");
  RegisterWindowType<QyrPayView>("QyrPayView");
  RegisterWindowType<QyrPayMoreView>("QyrPayMoreView");
  // The rows of the pay list. Their Awake finds child widgets by name and hooks the buttons,
  // except for PayGoldTitle, whose Awake is empty.
  ComponentRegistry::Register<PayExchangeCell>("PayExchangeCell");
  ComponentRegistry::Register<PayGoldCell>("PayGoldCell");
  ComponentRegistry::Register<PayGoldTitle>("PayGoldTitle");
  ComponentRegistry::Register<PayTitle>("PayTitle");
  RegisterWindowType<ViewEneryTips>("ViewEneryTips");
  RegisterWindowType<ViewResOwnInfo>("ViewResOwnInfo");
  ComponentRegistry::Register<ResItem>("ResItem").Property(
      "ResType", [](ResItem& row, std::string_view text) {
        int value = 0;
        // 0 to 4 are accepted: "4" sets the type, while "5", "-1" or a word returns false and
        // leaves ResType unchanged.
        if (!engine::ParsePropertyValue(text, value) || value < 0 || value > 4) return false;
        row.ResType = static_cast<ResourceType>(value);
        return true;
      });
  // The queue list, the speed-up window and its rows, the resource cost strip and the reward
  // fly-in.
  RegisterWindowType<UpgradeProcessManageView>("UpgradeProcessManageView");
  RegisterWindowType<ViewSpeedUp>("ViewSpeedUp");
  ComponentRegistry::Register<ViewResourceItem>("ViewResourceItem");
  ComponentRegistry::Register<QueIdleTipsItem>("QueIdleTipsItem");
  ComponentRegistry::Register<SpeedUpByDiamon>("SpeedUpByDiamon");
  ComponentRegistry::Register<SpeedUpByFree>("SpeedUpByFree");
  ComponentRegistry::Register<SpeedUpByItem>("SpeedUpByItem");
  ComponentRegistry::Register<ResourceItemMove>("ResourceItemMove");
  RegisterWindowType<ViewLordUpAward>("ViewLordUpAward");
  ComponentRegistry::Register<ViewSceneFlag>("ViewSceneFlag");
  // The bag window, opened by the bag buttons of the option menus: its category panels and its
  // item rows.
  OptionMenuActions::Current().ShowViewBackPack = [] { BackpackerPanel::ShowViewBackPack(); };
  // Opened by the menu entry just above and by PayTitle::OnBuy, which sets the category first; the
  // menu entry sets none.
  RegisterWindowType<BackpackerPanel>("BackpackerPanel");
  RegisterWindowType<BackpackerItemPanel>("BackpackerItemPanel");
  RegisterWindowType<BackpackerCrystaShopPanel>("BackpackerCrystaShopPanel");
  RegisterWindowType<BackpackerAlliancePanel>("BackpackerAlliancePanel");
  ComponentRegistry::Register<BackpackerCrystaItem>("BackpackerCrystaItem");
  ComponentRegistry::Register<BackpackerAllianceItem>("BackpackerAllianceItem");
  ComponentRegistry::Register<BackPackPropSubItem>("BackPackPropSubItem");
  ComponentRegistry::Register<BackPackPropExpItem>("BackPackPropExpItem");
}
