/*
 * Drives two HUD widgets, a full one and a compact bar, from the role data and its change events.
 * Both look up their children in Awake, then subscribe and draw in Start; later enables subscribe
 * again through the isStart flag. The full HUD registers itself as the client's instance, which
 * the scene switch uses to choose between the energy and power groups. That switch also restarts a
 * coroutine which keeps recomputing the recovering count for the chosen scene.
 */
#include "player/ViewRoleBaseInfo.h"

#include "account/ViewLingzhu.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "player/EnergyRecovery.h"
#include "player/QyrPayCon.h"
#include "player/RoleInfo.h"
#include "player/ViewEneryTips.h"
#include "ui/TsTools.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"

namespace {

struct RoleBaseInfoState {
  engine::Ref<ViewRoleBaseInfo> instance;
};

engine::Ref<engine::GameObject> Group(const engine::Transform& root, const char* name) {
  auto found = root.Find(name);
  return found ? engine::Ref<engine::GameObject>(&found->gameObject()) : nullptr;
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void SetActive(const engine::Ref<engine::GameObject>& group, bool active) {
  if (group) group->SetActive(active);
}

// The plain count of a record: "actionEnergy/energyMax".
std::string Plain(const response::EnergyInfo& record) {
  // For example, 30 energy of at most 100 gives "30/100".
  return std::to_string(record.actionenergy()) + "/" + std::to_string(record.energymax());
}

// Without a scene hook the result is NONE, which the compact bar treats like any scene other than
// the kingdom.
EmSceneState CurrentScene() {
  const auto& state = UIHooks::Current().CurrentSceneState;
  return state ? state() : EmSceneState::NONE;
}

// Waits in two stages before touching the HUD: first until an instance exists and has found its
// power group, then until the main panel is active. Both are polled at the end of a frame, so a
// switch may be requested before the HUD is created.
engine::Task SwitchPowerState(EmSceneState state) {
  while (true) {
    auto hud = ViewRoleBaseInfo::Instance();
    if (hud && hud->m_power) break;
    co_await engine::WaitForEndOfFrame{};
  }
  while (true) {
    auto ui = UIManager::Instance();
    if (ui && ui->MainPanelActive) break;
    co_await engine::WaitForEndOfFrame{};
  }
  // Fetched again because the HUD may have been destroyed during the second wait.
  auto hud = ViewRoleBaseInfo::Instance();
  if (!hud) co_return;
  hud->sceneState = state;
  if (state == EmSceneState::Castle) {
    SetActive(hud->m_enegry, true);
    SetActive(hud->m_power, false);
  } else if (state == EmSceneState::Kindom) {
    SetActive(hud->m_power, true);
    SetActive(hud->m_enegry, false);
  } else {
    // Other scenes leave both groups as they are and do not restart the count.
    co_return;
  }
  // Restarted after sceneState is set, so the first pass already counts the right record instead
  // of waiting out the old interval.
  hud->RestartCount();
}

}  // namespace

// ============================================================================================
// [SECTION] The full HUD
// ============================================================================================

engine::Ref<ViewRoleBaseInfo> ViewRoleBaseInfo::Instance() {
  return ClientState<RoleBaseInfoState>().instance;
}

// Runs on the UI manager rather than on the HUD, which may not exist yet. Without a UI manager the
// request is dropped.
void ViewRoleBaseInfo::ChangePowerState(EmSceneState state) {
  if (auto ui = UIManager::Instance()) ui->DoCoroutine(SwitchPowerState(state));
}

void ViewRoleBaseInfo::Awake() {
  ClientState<RoleBaseInfoState>().instance = engine::Ref<ViewRoleBaseInfo>(this);
  const engine::Transform* self = &transform();
  m_enegry = Group(transform(), "Enegry");
  m_power = Group(transform(), "Power");
  btnEnegry = TsTools::FindChildCom<widgets::UIButton>(self, "Enegry/Btn_Enegry");
  btnPower = TsTools::FindChildCom<widgets::UIButton>(self, "Power/Btn_Power");
  btnLaird = TsTools::FindChildCom<widgets::UIButton>(self, "Btn_Laird");
  labMight = TsTools::FindChildCom<widgets::UILabel>(self, "Might/Lab_Might");
  labPower = TsTools::FindChildCom<widgets::UILabel>(self, "Power/Lab_Power");
  labEnegry = TsTools::FindChildCom<widgets::UILabel>(self, "Enegry/Lab_Enegry");
  labLv = TsTools::FindChildCom<widgets::UILabel>(self, "Panel/Lv/Lab_Lv");
  labVip = TsTools::FindChildCom<widgets::UILabel>(self, "Panel/Vip/Lab_Vip");
  sprHead = TsTools::FindChildCom<widgets::UISprite>(self, "Btn_Laird/Panel/Spr_Head");
  // The HUD starts in the castle layout, with energy shown and power hidden, until a scene switch
  // changes it.
  SetActive(m_enegry, true);
  SetActive(m_power, false);
}

void ViewRoleBaseInfo::Start() {
  if (btnEnegry) btnEnegry->onClick.Add([] { ViewEneryTips::ShowEnergy(0); }).Release();
  if (btnPower) btnPower->onClick.Add([] { ViewEneryTips::ShowEnergy(1); }).Release();
  if (btnLaird) btnLaird->onClick.Add([] { ViewLingzhu::ShowView(); }).Release();
  RefreshGeneral();
  SetText(labVip, std::to_string(CUserProfile::m_userProfile().viplevel()));
  Subscribe();
  // The events report only later changes, so the present values are drawn once by hand.
  OnEnergyChange();
  OnMightChange(MightType::All);
  OnMovePowerChange();
}

// Called from Start and from later enables. Setting isStart here is what lets OnEnable subscribe
// again after a disable has removed the handlers.
void ViewRoleBaseInfo::Subscribe() {
  isStart = true;
  GlobalData::onChgEnergy().Add(this, &ViewRoleBaseInfo::OnEnergyChange);
  GlobalData::onChangeMight().Add(this, &ViewRoleBaseInfo::OnMightChange);
  GlobalData::onChgMovePower().Add(this, &ViewRoleBaseInfo::OnMovePowerChange);
}

void ViewRoleBaseInfo::OnEnable() {
  // The first enable comes before Start, so the flag is still false and Start makes the first
  // subscription. Subscribing here as well would register the handlers twice.
  if (isStart) Subscribe();
  // Not covered by isStart: this handler is added on each enable and removed on each disable.
  CUserGeneralManage::UserGeneralCallBack().Add(this, &ViewRoleBaseInfo::RefreshGeneral);
}

void ViewRoleBaseInfo::OnDisable() {
  GlobalData::onChgEnergy().Remove(this, &ViewRoleBaseInfo::OnEnergyChange);
  GlobalData::onChangeMight().Remove(this, &ViewRoleBaseInfo::OnMightChange);
  GlobalData::onChgMovePower().Remove(this, &ViewRoleBaseInfo::OnMovePowerChange);
  CUserGeneralManage::UserGeneralCallBack().Remove(this, &ViewRoleBaseInfo::RefreshGeneral);
}

// Clears the registration only if it still points at this object, so destroying an old HUD does
// not unregister a newer one.
void ViewRoleBaseInfo::OnDestroy() {
  auto& instance = ClientState<RoleBaseInfoState>().instance;
  if (instance.Get() == this) instance.Reset();
}

void ViewRoleBaseInfo::RefreshGeneral() {
  const auto& general = CUserGeneralManage::UserGeneral();
  if (!general) return;
  SetText(labLv, StringUtils::Format("{0}", general->level()));
  // The portrait comes from the general's hero row; without a row the present sprite stays, though
  // the level has already been updated.
  const auto hero =
      TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, general->heroid());
  if (hero && sprHead) sprHead->SetSpriteName(hero->icon);
}

void ViewRoleBaseInfo::OnEnergyChange() {
  SetText(labEnegry, Plain(GlobalData::RoleData()->Energy));
}

// Shows the amount alone, without the maximum that the energy label carries.
void ViewRoleBaseInfo::OnMovePowerChange() {
  if (labPower)
    labPower->SetText(StringUtils::FormatResNum(GlobalData::RoleData()->MovePower.actionenergy()));
}

void ViewRoleBaseInfo::OnMightChange(MightType type) {
  // Changes reported for a single kind of might are ignored; the label is redrawn for All, from
  // the total in the role data.
  if (type == MightType::All)
    SetText(labMight, StringUtils::FormatNum(GlobalData::RoleData()->Might.power()));
}

// Stops the previous loop first, otherwise each scene switch would leave one more loop writing to
// the labels.
void ViewRoleBaseInfo::RestartCount() {
  StopCoroutine(m_count);
  m_count = StartCoroutine(RecoveryCount());
}

// Endless loop that ends through StopCoroutine in RestartCount or with its owner. The role and
// scene are read afresh on each pass, so no reference is held across the wait.
engine::Task ViewRoleBaseInfo::RecoveryCount() {
  while (true) {
    RoleInfo& role = *GlobalData::RoleData();
    const bool kingdom = sceneState == EmSceneState::Kindom;
    const response::EnergyInfo& record = kingdom ? role.MovePower : role.Energy;
    // A reference into the role data, so the recomputed count is stored there for other readers as
    // well as drawn.
    int& current = kingdom ? role.MovePowerCurEnergy : role.EnergyCurEnergy;
    // A count above the maximum is left alone: 120 of 100 is neither recomputed nor redrawn, while
    // 100 of 100 still is.
    if (current <= record.energymax()) {
      current = RecoveredEnergy(record);
      if (kingdom)
        SetText(labPower, StringUtils::FormatDiamon(current));
      else
        SetText(labEnegry,
                StringUtils::FormatDiamon(current) + "/" + StringUtils::FormatDiamon(record.energymax()));
    }
    co_await engine::WaitForSeconds{ticks};
  }
}

// ============================================================================================
// [SECTION] The compact bar
// ============================================================================================

void ViewRoleBaseInfoSmall::Awake() {
  const engine::Transform* self = &transform();
  m_enegry = Group(transform(), "Enegry");
  m_power = Group(transform(), "Power");
  m_diamond = Group(transform(), "Diamond");
  btnEnegry = TsTools::FindChildCom<widgets::UIButton>(self, "Enegry/Btn_Enegry");
  btnPower = TsTools::FindChildCom<widgets::UIButton>(self, "Power/Btn_Power");
  btnAddDmd = TsTools::FindChildCom<widgets::UIButton>(self, "Diamond/Btn_Add_Dmd");
  labDiamond = TsTools::FindChildCom<widgets::UILabel>(self, "Diamond/Lab_Diamond");
  labPower = TsTools::FindChildCom<widgets::UILabel>(self, "Power/Lab_Power");
  labEnegry = TsTools::FindChildCom<widgets::UILabel>(self, "Enegry/Lab_Enegry");
  SetActive(m_enegry, true);
  SetActive(m_power, false);
  SetActive(Group(transform(), "QyrChatBtn"), false);
}

void ViewRoleBaseInfoSmall::Start() {
  if (btnEnegry) btnEnegry->onClick.Add([] { ViewEneryTips::ShowEnergy(0); }).Release();
  if (btnPower)
    btnPower->onClick
        .Add([] {
          // In the compact bar the power button shows only a hint text, where the full HUD opens
          // the energy window.
          if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("LS_003"));
        })
        .Release();
  if (btnAddDmd) btnAddDmd->onClick.Add([] { QyrPayCon::OpenExchangeInforView(); }).Release();
  // Subscribed before the first draw; as in the full HUD, this is the first subscription and
  // OnEnable repeats it after a disable.
  Subscribe();
  OnResourceChange();
  OnEnergyChange();
}

void ViewRoleBaseInfoSmall::Subscribe() {
  isStart = true;
  GlobalData::ResourceChangeCallBack().Add(this, &ViewRoleBaseInfoSmall::OnResourceChange);
  GlobalData::onChgEnergy().Add(this, &ViewRoleBaseInfoSmall::OnEnergyChange);
}

void ViewRoleBaseInfoSmall::OnEnable() {
  if (isStart) Subscribe();
  // The scene is read on each enable, so the bar picks its group when shown and does not follow a
  // scene change while it stays enabled.
  const bool kingdom = CurrentScene() == EmSceneState::Kindom;
  // showEnery switches the whole set: when false, all three groups are hidden; when true, the
  // diamonds appear with either power or energy, never both.
  SetActive(m_power, showEnery && kingdom);
  SetActive(m_enegry, showEnery && !kingdom);
  SetActive(m_diamond, showEnery);
}

// Removes both handlers, so that the next enable can add them again without duplicates.
void ViewRoleBaseInfoSmall::OnDisable() {
  GlobalData::ResourceChangeCallBack().Remove(this, &ViewRoleBaseInfoSmall::OnResourceChange);
  GlobalData::onChgEnergy().Remove(this, &ViewRoleBaseInfoSmall::OnEnergyChange);
}

void ViewRoleBaseInfoSmall::OnEnergyChange() {
  SetText(labEnegry, Plain(GlobalData::RoleData()->Energy));
}

void ViewRoleBaseInfoSmall::OnResourceChange() {
  const auto& role = GlobalData::RoleData();
  // Before the role data is loaded nothing is written, so the labels keep their present text until
  // a later resource event.
  if (!role || !role->Loaded) return;
  SetText(labDiamond, diamondText.Of(role->Diamond, StringUtils::FormatDiamon));
  SetText(labPower, "0");
}
