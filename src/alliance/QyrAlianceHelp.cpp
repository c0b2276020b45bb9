/*
 * Shows the alliance's open help requests, lets the player answer one or all of them, and displays
 * the player's own requests and the coin bar. The data lives in QyrAlianceController: OnEnable
 * subscribes to its help event and to coin changes, then InitScrByData builds a row for each
 * request of another member and sets the player's own aside for two panels. After a successful
 * help the handlers first remove requests from the controller and then invoke the event, so
 * listeners see the reduced data. OnDisable drops the subscriptions and the rows.
 */
#include "alliance/QyrAlianceHelp.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "alliance/AllPopTips.h"
#include "alliance/AllianceWindowTools.h"
#include "alliance/QyrAlianceController.h"
#include "core/BIManager.h"
#include "core/BiAction.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "platform/engine/Debug.h"
#include "player/CRoleInfo.h"
#include "player/CUserProfile.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"

namespace {

using namespace alliancewindows;
// ShowHelp opens the window under this key and Close hides it by the same one.
constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_QyrHelp;
constexpr const char* kCoinCap = "league_currency_max";

// Type 1 is a building request and any other value counts as research. GetStrByTypeAndId and
// InitScrByData split the types in the same way, so a new type has to be added in all three.
const char* KindKey(int helpType) {
  return helpType == 1 ? "alliance_help_002" : "alliance_help_001";
}

std::string Counts(int64_t count, int64_t max) {
  return std::to_string(count) + "/" + std::to_string(max);
}

// Looks the label up by name at each call and skips a missing one, so the panels need no label
// members.
void SetLabel(const engine::Transform& under, std::string_view name, const std::string& text) {
  if (const auto label = TsTools::FindChildCom<widgets::UILabel>(&under, name)) label->SetText(text);
}

// The progress bar is expected on the holder object itself, not on a child.
void SetBar(const engine::Transform& holder, float share) {
  if (const auto bar = holder.gameObject().GetComponent<widgets::UIProgressBar>()) bar->SetValue(share);
}

// Reports a help action with its option number: 3 after helping one request, 4 after helping all.
void Post(int option, int64_t allianceId) {
  BIManager::GetInstance().DoAction(ALIANCEOPTION(option, allianceId));
}

}  // namespace

// ---- One request ----

void QyrAlianceHelpCell::Find() {
  // Since refreshview calls this at every redraw, the flag keeps the button from being bound again
  // and sending several requests per tap.
  if (std::exchange(m_found, true)) return;
  tr = engine::Ref<engine::Transform>(&transform());
  Lab_PleaseHelp = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_PleaseHelp");
  Lab_PlayerName = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_PlayerName");
  Lab_HelpType = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_HelpType");
  tr_Slider = TsTools::FindChildCom<widgets::UIProgressBar>(tr, "tr_Slider");
  Btn_Help = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Help");
  Icon = TsTools::FindChildCom<widgets::UISprite>(tr, "Icon");
  if (Btn_Help) Btn_Help->onClick.Add(this, &QyrAlianceHelpCell::OnBtn_HelpClick);
}

// Stores the request and what to run after a successful help, then draws at once.
void QyrAlianceHelpCell::Init(const alliance::AllianceHelp& data, std::function<void()> callback) {
  m_data = data;
  Onrefresh = std::move(callback);
  refreshview();
}

std::string QyrAlianceHelpCell::GetStrByTypeAndId(int type, const alliance::AllianceHelp& data) {
  return type == 1 ? QyrAlianceHelp::GetStrBuild(data) : QyrAlianceHelp::GetStrScen(data);
}

void QyrAlianceHelpCell::refreshview() {
  Find();
  if (!m_data) return;
  const alliance::AllianceHelp& data = *m_data;
  if (Lab_PleaseHelp) Lab_PleaseHelp->SetText(LanguageString::GetLang("alliance_help_006"));
  if (Lab_PlayerName) Lab_PlayerName->SetText(Plain(data.name()));
  const std::string kind = LanguageString::GetLang(KindKey(data.helptype()));
  if (Lab_HelpType) Lab_HelpType->SetText(kind + " " + GetStrByTypeAndId(data.helptype(), data));
  if (tr_Slider) {
    // The bar and the number label use the same two counts: 3 of 10 gives 0.3 and "3/10".
    tr_Slider->SetValue(QyrAlianceHelp::Share(data.helpcount(), data.helpmax()));
    SetLabel(tr_Slider->transform(), "Lab_HelpNumber", Counts(data.helpcount(), data.helpmax()));
    SetLabel(tr_Slider->transform(), "Lab_HELP_TYPE", kind);
  }
  if (Icon) Icon->SetSpriteName("Character_" + std::to_string(data.generalid()));
}

// Helps this one request, which the server is told by its queue id together with its owner's id.
void QyrAlianceHelpCell::OnBtn_HelpClick() {
  if (!m_data) return;
  alliance::AllianceReq req;
  req.set_item1(m_data->queueid());
  req.set_targetuid(m_data->uid());
  // Request and callback are copied for the reply, because a rebuild or closing of the window may
  // have destroyed this cell by then.
  const alliance::AllianceHelp request = *m_data;
  const std::function<void()> refresh = Onrefresh;
  Global::SendData(req, Network::TCPGameServerCmds::QYR_HELP_OTHER_PEOPLE,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       "OnReceiveHelpOne", [request, refresh](const alliance::AllianceResp& reply) {
                         if (reply.statuscode() == 0 && refresh) {
                           // Must come before the refresh, otherwise the listeners would still
                           // find the answered request among the controller's data.
                           QyrAlianceController::Player().DeletHelpDictionary(request);
                           refresh();
                         }
                         Post(3, reply.allianceid());
                       }));
}

// ---- The window ----

engine::Ref<QyrAlianceHelp> QyrAlianceHelp::ShowHelp() {
  const auto& registry = UINodeManager::Instance();
  return registry ? registry->ShowUINodes<QyrAlianceHelp>(kId, CenterAnchor(), 5.0f)
                  : engine::Ref<QyrAlianceHelp>();
}

// The filled part of a bar, held between 0 and 1: 12 of 10 gives 1. A maximum of 0 or less gives 0
// and avoids the division.
float QyrAlianceHelp::Share(double count, double max) {
  if (max <= 0.0) return 0.0f;
  return static_cast<float>(std::clamp(count / max, 0.0, 1.0));
}

// The item id carries building and level together: the last two digits are the level counted from
// 0. Id 1203 reads row 1200 and shows level 1203 % 100 + 1 = 4. Without the row the text is empty.
std::string QyrAlianceHelp::GetStrBuild(const alliance::AllianceHelp& request) {
  const auto row =
      TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, request.itemid() / 100 * 100);
  if (!row) return {};
  return StringUtils::Format(LanguageString::GetLang("YXty_005") + "{0}{1}",
                             std::to_string(request.itemid() % 100 + 1), LanguageString::String(row->name));
}

// Here the row key is the sum of item id and level, so id 5000 at level 3 reads row 5003. The
// level shown is the one in that row, not the request's.
std::string QyrAlianceHelp::GetStrScen(const alliance::AllianceHelp& request) {
  const auto row = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient,
                                                                 request.itemid() + request.level());
  if (!row) return "没有数据";
  return StringUtils::Format(LanguageString::GetLang("YXty_005") + "{0}{1}", std::to_string(row->lv_science),
                             LanguageString::String(row->name));
}

void QyrAlianceHelp::Awake() {
  const engine::Transform* root = &transform();
  m_gridTr = root->Find("ScrollView/Grid");
  // The pattern that InitScrByData clones for each row; without it or the grid no rows are made.
  m_AlianceItemCopy = root->Find("Templates/HelpItem");
  m_ScrollView = TsTools::FindChildCom<widgets::UIScrollView>(root, "ScrollView");
  Player_name = TsTools::FindChildCom<widgets::UILabel>(root, "Player_name");
  NoSeacheItem = TsTools::FindChildCom<widgets::UILabel>(root, "NoSeacheItem");
  m_HelpAlll = TsTools::FindChildCom<widgets::UIButton>(root, "m_HelpAlll");
  Science = root->Find("Science");
  Create = root->Find("Create");
  EveryDayCoin = root->Find("EveryDayCoin");
  if (m_HelpAlll) m_HelpAlll->onClick.Add(this, &QyrAlianceHelp::OnBtn_HelpClick);
  if (const auto tips = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Tips"))
    tips->onClick.Add(this, &QyrAlianceHelp::PopTips);
}

// Both subscriptions are kept in members so that OnDisable can end them by assigning empty
// handles; a closed window then no longer reacts. The list is rebuilt at each enabling, since
// OnDisable has emptied it.
void QyrAlianceHelp::OnEnable() {
  m_helps = QyrAlianceController::Player().OnHelpHappendCallBack.Add([this] { OnRefresh(); });
  m_coin = CRoleInfo::AllianceChange().Add([this](int64_t coin) { RefreshCoin(coin); });
  InitScrByData();
}

void QyrAlianceHelp::OnDisable() {
  m_helps = {};
  m_coin = {};
  ClearAllChild();
}

// Goes from the last child to the first, so the remaining indexes stay valid even if a row leaves
// at once. Each row is hidden before Destroy, so it cannot show among the new rows if its removal
// is delayed.
void QyrAlianceHelp::ClearAllChild() {
  if (!m_gridTr) return;
  for (int i = m_gridTr->childCount() - 1; i >= 0; --i) {
    engine::Transform* row = m_gridTr->GetChild(i).Get();
    row->gameObject().SetActive(false);
    engine::Object::Destroy(engine::Ref<engine::Object>(&row->gameObject()));
  }
}

engine::Ref<engine::Transform> QyrAlianceHelp::CopyItem(engine::Transform* parent,
                                                        engine::Transform* itemTemplate) {
  return GlobalData::CloneItem(parent, itemTemplate);
}

void QyrAlianceHelp::InitScrByData() {
  ClearAllChild();
  // Own requests are collected afresh, so one that the controller no longer holds also loses its
  // panel.
  my_HelpDate_create.reset();
  my_HelpDate_scence.reset();
  QyrAlianceController& controller = QyrAlianceController::Player();
  const int64_t own = OwnUserId();
  int i = 0;
  for (const auto& [key, request] : controller.GetHelpData()) {
    // The player's own requests never become rows. There is room for one of each kind, and a later
    // one replaces an earlier one.
    if (request.uid() == own) {
      (request.helptype() == 1 ? my_HelpDate_create : my_HelpDate_scence) = request;
      continue;
    }
    if (!m_gridTr || !m_AlianceItemCopy) continue;
    auto row = CopyItem(m_gridTr.Get(), m_AlianceItemCopy.Get());
    if (!row) continue;
    // The index grows only for rows really made, so own requests leave no gaps. With a row height
    // of 120 the third row sits at -240.
    row->SetLocalPosition(glm::vec3(0.0f, -static_cast<float>(i++) * ColliderHeight(*row), 0.0f));
    row->gameObject().SetActive(true);
    if (const auto cell = row->gameObject().GetComponent<QyrAlianceHelpCell>())
      cell->Init(request, [] { QyrAlianceController::Player().OnHelpHappendCallBack.Invoke(); });
  }
  // Depends on the rows alone: the notice also appears when the player's own requests are the only
  // ones.
  if (NoSeacheItem) NoSeacheItem->gameObject().SetActive(i == 0);
  refresh_Mydate();
  // Done last, when the new rows are in place, so the view starts from its reset position.
  if (m_ScrollView) m_ScrollView->ResetPosition();
}

// Fills the building or research panel with the player's own request and makes it visible again
// after refresh_Mydate has hidden it.
void QyrAlianceHelp::FillOwn(engine::Transform& panel, const alliance::AllianceHelp& request,
                             const char* kindKey, const std::string& text) {
  panel.gameObject().SetActive(true);
  SetBar(panel, Share(request.helpcount(), request.helpmax()));
  SetLabel(panel, "Label_Num", Counts(request.helpcount(), request.helpmax()));
  SetLabel(panel, "HelpType", LanguageString::GetLang(kindKey));
  SetLabel(panel, "Label_over", text);
  // This mark appears only when the two counts are equal, at 5/5 but not at 4/5.
  if (const auto full = panel.Find("spr_yanse"))
    full->gameObject().SetActive(request.helpcount() == request.helpmax());
}

// Hides both panels first, so that a kind without a request stays hidden, then fills those that
// have one.
void QyrAlianceHelp::refresh_Mydate() {
  if (Science) Science->gameObject().SetActive(false);
  if (Create) Create->gameObject().SetActive(false);
  RefreshCoin(CRoleInfo::AllianceCoin());
  if (my_HelpDate_create && Create)
    FillOwn(*Create, *my_HelpDate_create, "alliance_help_002", GetStrBuild(*my_HelpDate_create));
  if (my_HelpDate_scence && Science)
    FillOwn(*Science, *my_HelpDate_scence, "alliance_help_001", GetStrScen(*my_HelpDate_scence));
  if (Player_name) Player_name->SetText(Plain(CUserProfile::UserName()));
}

// Runs on each coin change and on each rebuild. With a cap of 1000, 1200 coins fill the bar to 1
// while the label still reads "1200/1000".
void QyrAlianceHelp::RefreshCoin(int64_t coin) {
  if (!EveryDayCoin) return;
  if (Global::getConstantConfigParam(kCoinCap).empty())
    engine::Debug::LogWarning(std::string("QyrAlianceHelp: no constant ") + kCoinCap +
                              ", the coin bar stays empty");
  const int cap = Global::getIntConstantConfigParam(kCoinCap);
  SetBar(*EveryDayCoin, Share(static_cast<double>(coin), cap));
  SetLabel(*EveryDayCoin, "Label_EveryDayCoin", Counts(coin, cap));
}

void QyrAlianceHelp::OnBtn_HelpClick() {
  alliance::AllianceReq req;
  // The flag takes the place of the queue and owner ids that a single help sends.
  req.set_isimmediately(true);
  Global::SendData(req, Network::TCPGameServerCmds::QYR_HELP_OTHER_PEOPLE,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       "OnReceiveHelpAll", [](const alliance::AllianceResp& reply) {
                         // A refusal leaves the requests in place and reports nothing.
                         if (reply.statuscode() != 0) return;
                         QyrAlianceController& controller = QyrAlianceController::Player();
                         // Emptied before the event is invoked, for the same reason as with a
                         // single help.
                         controller.DeleteAll();
                         controller.OnHelpHappendCallBack.Invoke();
                         Post(4, reply.allianceid());
                       }));
}

void QyrAlianceHelp::PopTips() {
  AllPopTips::ShowPopTips(AllPopTips_type::Aliance_Help);
}

void QyrAlianceHelp::Close() {
  PopupPanel::Close();
  Hide(kId);
}
