/*
 * Runs the attack on a city area from the first request to the sent army. ShowView hides the city,
 * opens the window and stores the area through Init; Start reads that area, so Init has to come
 * first. Start's request brings the defenders' answer, which is kept in _info and opens the march
 * window. That window calls back into IsTargetPowerful and MarchArmy, and the send closes this
 * window first. Replies and callbacks can arrive after the window is gone, so they hold a
 * reference and test it before use.
 */
#include "citybattle/ViewCampaign.h"

#include <utility>

#include "city/CityAreaManager.h"
#include "citybattle/CampaignAttack.h"
#include "citybattle/ViewCampaignBattle.h"
#include "citybattle/ViewCampaignBattleDetail.h"
#include "core/ClientContext.h"
#include "core/StringUtils.h"
#include "data/BuildingTables.h"
#include "data/CampaignTables.h"
#include "data/LanguageString.h"
#include "march/ViewMarchTroops.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {
// Held through ClientState. Start fills the slot and OnDestroy empties it, so Instance() can
// return an empty reference.
struct CampaignState {
  engine::Ref<ViewCampaign> instance;
};

// An empty reference or an inactive window is left alone, so a child window that was closed
// earlier is not closed again.
void CloseWindow(engine::Ref<PopupPanel> window) {
  if (window && window->gameObject().activeSelf()) window->Close();
}
}  // namespace

engine::Ref<ViewCampaign>& ViewCampaign::Instance() {
  return ClientState<CampaignState>().instance;
}

engine::Ref<ViewCampaign> ViewCampaign::ShowView(const std::shared_ptr<CityAreaData>& row,
                                                 EmCityAreaState state, std::function<void()> onClose) {
  CampaignAttack::ShowCity(false, true);
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewCampaign>(UIMANAGE_MUTEX::UIMANAGE_ViewCampaign,
                                                    ui ? ui->CenterAnchor() : nullptr, 0.0f);
  if (!window) {
    // Without a window there is no close step to bring the city back, so the hiding is undone
    // here.
    CampaignAttack::ShowCity(true, true);
    return {};
  }
  window->Init(row, state, std::move(onClose));
  engine::Ref<ViewCampaign> self = window;
  window->onClose
      .Add([self] {
        // The caller's callback runs first, then the city returns, and the two windows opened from
        // here are closed last.
        if (!self) return;
        if (self->_onClose) self->_onClose();
        CampaignAttack::ShowCity(true, true);
        CloseWindow(self->_viewBattle);
        CloseWindow(self->_marchTroops);
      })
      .Release();
  return window;
}

void ViewCampaign::Init(const std::shared_ptr<CityAreaData>& data, EmCityAreaState state,
                        std::function<void()> closed) {
  _campaignData = data;
  _state = state;
  _onClose = std::move(closed);
}

void ViewCampaign::Awake() {
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "BG/Lab_Name");
  _btnBattle = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Battle");
  _btnInfo = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Info");
  if (_btnBattle) _btnBattle->gameObject().SetActive(false);
}

void ViewCampaign::Start() {
  PopupPanel::Start();
  Instance() = engine::Ref<ViewCampaign>(this);
  const auto battle = _campaignData ? _campaignData->BattleData() : nullptr;
  // The battle's translated name serves as the format pattern and the area's translated name fills
  // it.
  if (_campaignData && _labName)
    _labName->SetText(StringUtils::Format(LanguageString::GetLang(battle ? battle->name : std::string()),
                                          LanguageString::GetLang(_campaignData->name)));
  if (_btnBattle) _btnBattle->onClick.Add(this, &ViewCampaign::BattleOnClick);
  if (_btnInfo) _btnInfo->onClick.Add(this, &ViewCampaign::InfoOnClick);
  if (!_campaignData) return;
  // This request leaves isRequesting alone, so the info button can be used while the first answer
  // is still awaited.
  engine::Ref<ViewCampaign> self(this);
  CityAreaManager::GetCityAreaInfo(_campaignData->campaign_id,
                                   [self](const response::CityAreaBattleResp& reply) {
                                     if (!self) return;
                                     self->_info = reply;
                                     self->ShowMarch();
                                   });
}

void ViewCampaign::Update() {
  // The report's request got no answer (an error reply, a time-out or a new connection drops
  // its wait): the info button works again.
  if (!isRequesting) return;
  // A missing connection counts as no answer too, so the flag cannot stay set for want of a
  // connection.
  const auto* network = Network::PlayerNetwork::Instance();
  if (!network ||
      network->WaitingReplyHandlers(Network::ToInt(Network::TCPGameServerCmds::GET_AREA_BATTLE_INFO)) == 0)
    isRequesting = false;
}

// PopupPanel::Close can disable the window, which calls back here through OnDisable; the flag
// turns that inner call into a no-op. It is cleared afterwards so that a window shown again can be
// closed again.
void ViewCampaign::Close() {
  if (m_closing) return;
  m_closing = true;
  PopupPanel::Close();
  m_closing = false;
}

void ViewCampaign::OnDisable() {
  Close();
}

void ViewCampaign::OnDestroy() {
  // Clears the slot only while it still points to this window, so destroying an old window does
  // not remove the entry of a newer one.
  if (Instance().Get() == this) Instance().Reset();
}

void ViewCampaign::ShowMarch() {
  auto march = ViewMarchTroops::ShowMarchTroops(EmCropsType::COMPAINBATTLE, -1, -1);
  _marchTroops = march;
  if (!march) return;
  march->DontPopBak = true;
  engine::Ref<ViewCampaign> self(this);
  march->onClickMarch = [self](const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                               float speed) {
    if (self) self->MarchArmy(armys, heros, speed);
  };
  // If this window is gone the check answers false, the same answer as for an army that is strong
  // enough.
  march->checkMarchPowerful = [self](const std::vector<common::ArmyInfo>& armys,
                                     const std::vector<int>& heros) {
    return self && self->IsTargetPowerful(armys, heros);
  };
}

bool ViewCampaign::IsTargetPowerful(const std::vector<common::ArmyInfo>& armys,
                                    const std::vector<int>& heros) const {
  // The comparison is strict: against a threshold of 5000, a might of 4999 is warned about and
  // 5000 is not. _info may still be empty here and is passed on as it is.
  return CampaignAttack::OwnMight(armys, heros) < CampaignAttack::Threshold(_info, _campaignData);
}

void ViewCampaign::SendAttack(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros) {
  // The local pointer keeps the area row available for the send, whatever closing does to this
  // window's fields.
  const auto area = _campaignData;
  Close();
  CampaignAttack::Send(area, armys, heros);
}

// Does no might check of its own; callers that want the warning use checkMarchPowerful or
// MarchArmyTest.
void ViewCampaign::MarchArmy(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                             float /*speed*/) {
  SendAttack(armys, heros);
}

void ViewCampaign::MarchArmyTest(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                                 float speed, bool checkMarchPower) {
  if (!checkMarchPower || !IsTargetPowerful(armys, heros)) {
    MarchArmy(armys, heros, speed);
    return;
  }
  engine::Ref<ViewCampaign> self(this);
  // The dialog answers after this method has returned, so the lists are captured by copy. The
  // first callback sends without checking the might again, the second only closes this window.
  ViewSureOption::ShowSureOption(
      [self, armys, heros] {
        if (self) self->SendAttack(armys, heros);
      },
      [self] {
        if (self) self->Close();
      },
      LanguageString::GetLang("ui_battle_113"), LanguageString::GetLang("TS_tip_009"), "", "");
}

void ViewCampaign::InfoOnClick() {
  if (isRequesting || !_campaignData) return;
  isRequesting = true;
  engine::Ref<ViewCampaign> self(this);
  // Captured next to self because the report is opened even if this window has closed before the
  // answer comes.
  const auto area = _campaignData;
  CityAreaManager::GetCityAreaInfo(area->campaign_id,
                                   [self, area](const response::CityAreaBattleResp& reply) {
                                     if (self) {
                                       self->isRequesting = false;
                                       // The fresh answer also replaces the one used by later
                                       // might checks.
                                       self->_info = reply;
                                     }
                                     ViewCampaignBattleDetail::ShowMarchDetailInfo(area, reply);
                                   });
}

void ViewCampaign::BattleOnClick() {
  engine::Ref<ViewCampaign> self(this);
  _viewBattle = ViewCampaignBattle::ShowView(_campaignData, [self] {
    if (self) self->Close();
  });
  // ShowView stores only the area and the callback; this second Init adds the answer, which the
  // briefing's Start needs for its might label. The callback parameter is taken by value, so the
  // window gets back a copy of its own _onSure.
  if (_viewBattle && _info) _viewBattle->Init(_campaignData, *_info, _viewBattle->_onSure);
}
