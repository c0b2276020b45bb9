/*
 * Shows the lord of a tapped city and offers the actions that fit the player's relation to it.
 * ShowKindomInfo opens the window and passes the owner record to Init, which lets the base class
 * take it, fills the lord panel and turns on one of four button groups. The click handlers then
 * work from m_pointInfo, so they need a completed Init. Rally, scout and attack first check the
 * march limit and then hand over to another window; a rally or attack comes back through a
 * callback with the chosen troops.
 */
#include "world/ViewKindomInfo.h"

#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "march/CMarchManage.h"
#include "march/EmCropsType.h"
#include "march/MapManager.h"
#include "march/UserRallyManager.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewRallOrigin.h"
#include "march/ViewScout.h"
#include "march/ViewTransportRes.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/Debug.h"
#include "player/CUserStateManage.h"
#include "player/RoleInfo.h"
#include "ui/EmSceneState.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewSureOption.h"
#include "world/WorldPointType.h"

namespace {

constexpr float kRemoveTime = 5.0f;
// The toast of an attack on a city of the player's own alliance.
constexpr const char* kAllyAttackKey = "DDTcity_ally_attack";

// A window layout may lack a label: an empty reference is skipped, so Fill can write its texts
// without testing each one.
void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void HudText(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

// Rally, scout and attack share this refusal, and each shows it before opening the next window, so
// no troops are picked for a march that cannot start.
void MarchLimitDialog() {
  ViewSureOption::ShowSureOption({}, LanguageString::GetLang("TS_tip_011"));
}

void ShieldDialog() {
  ViewSureOption::ShowSureOption([] {}, LanguageString::String("TS_tip_000"),
                                 LanguageString::String("TS_tip_003"), LanguageString::String("Button_000"));
}

}  // namespace

// [SECTION] LordPanel ---------------------------------------------------------------------------

void LordPanel::Find(const engine::Transform* root) {
  // Paths are relative to the window's root, so any window with the same "InfoPanel" layout can
  // use this panel. Find has to run before Fill, which skips references that are still empty.
  m_AllianceBtn = TsTools::FindChildCom<widgets::UIButton>(root, "InfoPanel/AllianceBtn");
  m_VipBtn = TsTools::FindChildCom<widgets::UIButton>(root, "InfoPanel/VipBtn");
  m_vipLabel = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/VipBtn/VipLabel");
  m_headIcon = TsTools::FindChildCom<widgets::UISprite>(root, "InfoPanel/HeroIconBG/Spr_Head");
  m_MightLabel = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/MightLabel");
  m_KillLabel = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/KillLabel");
  m_AllianceLabel = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/AllianceLabel");
  m_KingdomLabel = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/KingdomLabel");
}

void LordPanel::Fill(const world::PlayerInfo& player, const world::PointInfo& point,
                     const std::string& kingdomFallback) {
  SetText(m_vipLabel, std::to_string(player.vip()));
  if (m_headIcon) {
    // The general's id is the key into the hero table. The row can be absent, so it is tested
    // before its icon is read.
    const auto hero =
        TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, player.generalid());
    m_headIcon->SetSpriteName(hero ? hero->icon : "");
  }
  SetText(m_MightLabel, StringUtils::Format("{0}{1}", LanguageString::String("TYgjc_001"), player.power()));
  SetText(m_KillLabel,
          StringUtils::Format("{0}{1}", LanguageString::String("DDTcity_001"), player.enemykilled()));
  // The name comes from the player record but the tag from the map point. With tag "ABC" and name
  // "Wolves" the label reads prefix, then "[ABC]Wolves"; without an alliance the text of
  // TS_tip_005 takes their place.
  if (player.alliancename().empty())
    SetText(m_AllianceLabel, StringUtils::Format("{0}{1}", LanguageString::String("DDTcity_002"),
                                                 LanguageString::GetLang("TS_tip_005")));
  else
    SetText(m_AllianceLabel, StringUtils::Format("{0}[{1}]{2}", LanguageString::String("DDTcity_002"),
                                                 point.tag(), player.alliancename()));
  const std::string& kingdom = player.kingdomname().empty() ? kingdomFallback : player.kingdomname();
  SetText(m_KingdomLabel, StringUtils::Format("{0}{1}", LanguageString::String("DDTcity_003"), kingdom));
}

bool LordPanel::IsOwnAlliance(const world::PlayerInfo& player, const world::PointInfo& point) {
  const auto& role = GlobalData::RoleData();
  // Without the test for an empty name, two players who are both outside any alliance could each
  // give "[]" below and would count as allies.
  if (player.alliancename().empty() || !role || !role->my_AllianceUserInfo) return false;
  const auto& basic = role->my_AllianceUserInfo->basic();
  // The brackets keep tag and name apart: tag "AB" with name "C" gives "[AB]C", while tag "A" with
  // name "BC" gives "[A]BC", so the two do not match.
  return StringUtils::Format("[{0}]{1}", basic.tag(), basic.name()) ==
         StringUtils::Format("[{0}]{1}", point.tag(), player.alliancename());
}

// [SECTION] ViewKindomInfo ----------------------------------------------------------------------

void ViewKindomInfo::ShowKindomInfo(const std::shared_ptr<world::PlayerInfo>& player) {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  if (auto window = registry->ShowUINodes<ViewKindomInfo>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewKindomInfo,
                                                          ui ? ui->CenterAnchor() : nullptr, kRemoveTime))
    window->Init(player);
}

void ViewKindomInfo::CloseViewKindomInfo() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewKindomInfo, kRemoveTime);
}

void ViewKindomInfo::Awake() {
  ViewWorldPointBase::Awake();
  const engine::Transform* root = &transform();
  lord.Find(root);
  typeTrList = {transform().Find("Type0"), transform().Find("Type1"), transform().Find("Type2"),
                transform().Find("Type3")};
  // Binds a button by path and passes over one that the layout does not have. PlayerInfoOnClick is
  // bound three times because the groups Type1, Type2 and Type3 each have their own button for it.
  auto bind = [this, root](const char* path, void (ViewKindomInfo::*method)()) {
    if (auto button = TsTools::FindChildCom<widgets::UIButton>(root, path)) button->onClick.Add(this, method);
  };
  bind("Type0/EnterManor", &ViewKindomInfo::EnterManorOnClick);
  bind("Type1/PlayerInfoBtn", &ViewKindomInfo::PlayerInfoOnClick);
  bind("Type1/AssemblyBtn", &ViewKindomInfo::AssemblyOnClick);
  bind("Type1/ScoutBtn", &ViewKindomInfo::ScoutOnClick);
  bind("Type1/AttackBtn", &ViewKindomInfo::AttackOnClick);
  bind("Type2/PlayerInfoBtn", &ViewKindomInfo::PlayerInfoOnClick);
  bind("Type2/StationedBtn", &ViewKindomInfo::StationedOnClick);
  bind("Type2/TransportBtn", &ViewKindomInfo::TransportOnClick);
  bind("Type2/ReinforceBtn", &ViewKindomInfo::ReinforceOnClick);
  bind("Type3/PlayerInfoBtn", &ViewKindomInfo::PlayerInfoOnClick);
}

void ViewKindomInfo::Init(const std::shared_ptr<world::PlayerInfo>& player) {
  // Leaves before anything is changed, so a null record keeps whatever the window showed until
  // now.
  if (!player) {
    engine::Debug::Log("PlayerInfo is null");
    return;
  }
  // Has to come first: the point read on the next line, and by the click handlers later, is the
  // base class's member.
  ViewWorldPointBase::Init(player);
  const world::PointInfo& point = m_pointInfo;
  // The own city is the player's city by owner, not by coordinates: another kingdom viewed has
  // its own city at the player's X and Y.
  isSelfCity = GlobalData::IsOwnCity(point);
  SetText(m_nameLabel, point.name());
  lord.Fill(*player, point, {});
  // The group number is the index into typeTrList. It starts at 1, another player's city; the own
  // city gives 0, and an ally's record gives 2 for a player city or 3 for any other point type.
  // The own city is tested first because its alliance also matches the player's.
  shownGroup = 1;
  if (isSelfCity)
    shownGroup = 0;
  else if (LordPanel::IsOwnAlliance(*player, point))
    shownGroup = point.pointtype() == static_cast<int>(WorldPointType::PLAYER_CITY) ? 2 : 3;
  // Sets all four groups, not just the chosen one, so a window shown again for another city does
  // not keep the earlier buttons.
  for (std::size_t i = 0; i < typeTrList.size(); ++i)
    if (typeTrList[i]) typeTrList[i]->gameObject().SetActive(static_cast<int>(i) == shownGroup);
}

void ViewKindomInfo::PlayerInfoOnClick() {
  HudText("[ff0000]" + LanguageString::String("LS_003") + "[-]");
}

void ViewKindomInfo::EnterManorOnClick() {
  if (auto ui = UIManager::Instance()) ui->ChangeToMap("Main", EmSceneState::Castle, true);
  Close();
}

void ViewKindomInfo::AssemblyOnClick() {
  if (CMarchManage::IsMarchUpperLimit()) {
    MarchLimitDialog();
    return;
  }
  // The callbacks below may run after this window has gone, so they capture a copy of the point
  // and not this.
  const world::PointInfo point = m_pointInfo;
  if (!UserRallyManager::IsCanRallyOrigin(point)) return;
  UserRallyManager::PreRallyStart(point, [point](bool free) {
    if (!free) {
      ViewSureOption::ShowSureOption([] {}, LanguageString::GetLang("联盟已对该目标发起集结！"),
                                     LanguageString::GetLang("提示"));
      return;
    }
    ViewRallOrigin::ShowRallTimeChose(point, [point](const std::vector<common::ArmyInfo>& armys,
                                                     const std::vector<int>& heros, float value) {
      UserRallyManager::ReqRallyStart(point, armys, heros, static_cast<int>(value));
      // The window closes only once the rally request has been made; if the target is taken or no
      // time is chosen, it stays open. The close function is static, so the callback needs no
      // window object.
      CloseViewKindomInfo();
    });
  });
}

void ViewKindomInfo::ScoutOnClick() {
  if (CMarchManage::IsMarchUpperLimit()) {
    MarchLimitDialog();
    return;
  }
  ViewScout::ShowViewScout(m_pointInfo);
  Close();
}

void ViewKindomInfo::AttackOnClick() {
  // The order of the checks decides which message appears: an ally's city is refused first, then a
  // full march count, then a shield. This check goes by the point's tag alone, unlike the
  // comparison of tag and name that picks the button group.
  if (GlobalData::IsInSameAlliance(m_pointInfo.tag())) {
    if (auto panel = ViewMessagePanel::Instance())
      panel->ShowMessage(LanguageString::GetLang(kAllyAttackKey));
    return;
  }
  if (CMarchManage::IsMarchUpperLimit()) {
    MarchLimitDialog();
    return;
  }
  // A remaining time of zero or less counts as no shield, and the attack goes on.
  if (CUserStateManage::ShieldLeftTime(m_pointInfo.shieldtime()) > 0) {
    ShieldDialog();
    return;
  }
  auto window =
      ViewMarchTroops::ShowMarchTroops(EmCropsType::ATTACK_NPC_CITY, m_pointInfo.x(), m_pointInfo.y());
  if (window) {
    // The troop window calls back after Close below has already run, so the callback tests its
    // reference before using this object.
    engine::Ref<ViewKindomInfo> self(this);
    window->onClickMarch = [self](const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                                  float speed) {
      if (self) self->MarchArmy(armys, heros, speed);
    };
  }
  Close();
}

void ViewKindomInfo::MarchArmy(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                               float) {
  common::Position position;
  position.set_x(m_pointInfo.x());
  position.set_y(m_pointInfo.y());
  // The kind of march is settled here from the point type, not from the type given to the troop
  // window: a player city becomes BATTLE, everything else ATTACK_NPC_CITY. The speed argument is
  // not used.
  const EmCropsType crops = m_pointInfo.pointtype() == static_cast<int>(WorldPointType::PLAYER_CITY)
                                ? EmCropsType::BATTLE
                                : EmCropsType::ATTACK_NPC_CITY;
  MapManager::DispatchTroops(crops, &position, armys, heros, -1, 0, nullptr);
}

void ViewKindomInfo::StationedOnClick() {
  if (!m_playerInfo) {
    engine::Debug::Log("PointInfo is null");
    return;
  }
  GarrionController::MarchGarrion(m_pointInfo.owneruid());
  Close();
}

void ViewKindomInfo::TransportOnClick() {
  // Sending resources takes at least one market in the player's own city. With none, only a toast
  // appears; the window closes in both cases.
  if (CBuildingManage::GetBuildCountByType(CObjectType_Market) < 1)
    HudText(LanguageString::String("alliance_transport_001"));
  else
    ViewTransportRes::ShowViewTransportRes(m_pointInfo.owneruid(), m_pointInfo.name(),
                                           m_playerInfo ? m_playerInfo->generalid() : 0);
  Close();
}

void ViewKindomInfo::ReinforceOnClick() {
  // Closing is handed over as a callback instead of being done here, unlike in the garrison and
  // transport handlers.
  UserRallyManager::ReqStartReinfoce(m_pointInfo.owneruid(), &ViewKindomInfo::CloseViewKindomInfo);
}
