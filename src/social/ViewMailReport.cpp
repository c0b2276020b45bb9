/*
 * Turns a stored fight report into the battle report window. Init must store the mail and report
 * before the window is shown, since every refresh reads both from shared state. Waking collects
 * the widgets, hides the hero template and builds the two side panels, attacker first. A refresh
 * then fills result, rewards, experience, heroes and panels, and finally lays the blocks out by
 * height. The buttons work on the same stored report: one requests the replay, the other opens the
 * detail window.
 */
#include "social/ViewMailReport.h"

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIGridExtend.h"
#include "social/MailReportTexts.h"
#include "social/MailWidgets.h"
#include "social/ViewMail.h"
#include "social/ViewMailReportDetail.h"

namespace {

// The report has a slot of its own beside the shared mail; Init sets both together so that they
// belong to the same battle.
struct ReportState {
  std::optional<fight::FightReport> report;
};

// Heights of the report's blocks: result, reward (while shown), experience, side panels.
constexpr float kResultHeight = 138;
// Counts only when the reward block is visible; RefreshUI leaves it out otherwise.
constexpr float kRewardHeight = 110;
constexpr float kExpHeight = 155;
constexpr float kPanelsHeight = 470;

// Shortens the many widget lookups below; the path is relative to the given root.
template <class T>
engine::Ref<T> At(const engine::Transform* root, std::string_view path) {
  return TsTools::FindChildCom<T>(root, path);
}

}  // namespace

std::optional<fight::FightReport>& ViewMailReport::m_fightReport() {
  return ClientState<ReportState>().report;
}

void ViewMailReport::Init(const MailCell& mail, const fight::FightReport& report) {
  m_mailCell() = CopyOf(mail);
  m_fightReport() = report;
}

void ViewMailReport::ShowViewBattleReport() {
  ShowWindow<ViewMailReport>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewBattleReport);
}

void ViewMailReport::CloseViewBattleReport() {
  HideDetail(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewBattleReport);
}

// Builds the five texts from the reward of the player's side. Food 500 and wood 20 with nothing
// else give "500", "-", "20", "-", "-".
std::array<std::string, 5> ViewMailReport::GetResourceReward(const fight::FightReport& report,
                                                             const fight::FightMember** ownSide) {
  std::array<std::string, 5> texts{"-", "-", "-", "-", "-"};
  const fight::FightMember* own = mailreport::OwnSide(report);
  // Set before the early return, because the caller needs the side for experience and heroes even
  // when it won no resources.
  if (ownSide) *ownSide = own;
  if (!own || !own->has_reward() || !own->reward().has_resource()) return texts;
  const auto& resource = own->reward().resource();
  // This order decides which reward cell shows which resource, as RefreshUI pairs texts and cells
  // by index.
  const std::array<int64_t, 5> amounts{resource.food(), resource.stone(), resource.wood(), resource.ore(),
                                       resource.silver()};
  for (size_t i = 0; i < amounts.size(); ++i)
    if (amounts[i] > 0) texts[i] = std::to_string(amounts[i]);
  return texts;
}

void ViewMailReport::Awake() {
  ViewMailDetailBase::Awake();
  const engine::Transform* root = &transform();
  m_playBackBtn = At<widgets::UIButton>(root, "ScrollView/Grid/BG/Btn_Playback");
  m_resultLabel = At<widgets::UILabel>(root, "ScrollView/Grid/BG/Lab_Result");
  m_reward = transform().Find("ScrollView/Grid/Reward");
  m_rewardParent = transform().Find("ScrollView/Grid/Reward/RewardGrid");
  // Takes the cells the window already has, in child order; none are created, and RefreshUI fills
  // no more cells than there are texts.
  if (m_rewardParent)
    for (int i = 0; i < m_rewardParent->childCount(); ++i) {
      const engine::Ref<engine::Transform> cell = m_rewardParent->GetChild(i);
      rewardList.push_back(
          {cell, At<widgets::UISprite>(cell.Get(), "Sprite"), At<widgets::UILabel>(cell.Get(), "Label")});
    }
  m_expLabel = At<widgets::UILabel>(root, "ScrollView/Grid/Exp/Exp/ExpLabel");
  m_heroParent = transform().Find("ScrollView/Grid/Exp/HeroParent");
  m_heroGrid = At<widgets::UIGrid>(root, "ScrollView/Grid/Exp/HeroParent");
  // The first child is the template for the hero cells. It is hidden here, and FillHeroes switches
  // on each copy it makes.
  if (m_heroParent && m_heroParent->childCount() > 0) {
    m_heroItem = m_heroParent->GetChild(0);
    m_heroItem->gameObject().SetActive(false);
  }
  m_gridExtend = At<widgets::UIGridExtend>(root, "ScrollView/Grid");
  m_attackParent = transform().Find("ScrollView/Grid/Other/Attack");
  m_defenseParent = transform().Find("ScrollView/Grid/Other/Defense");
  m_reportDetailBtn = At<widgets::UIButton>(root, "ScrollView/Grid/Other/ReportDetailBtn");
  m_scrollBar = At<widgets::UIProgressBar>(root, "ScrollBar");
  // An entry is added even when a panel is not found, so index 0 stays the attacker and index 1
  // the defender, as RefreshUI expects.
  for (const auto& panel : {m_attackParent, m_defenseParent}) {
    CompareClass compare;
    compare.Find(panel.Get());
    compareList.push_back(compare);
  }
  if (m_playBackBtn) m_playBackBtn->onClick.Add(this, &ViewMailReport::ReplayReportOnClick);
  if (m_reportDetailBtn) m_reportDetailBtn->onClick.Add(this, &ViewMailReport::ReportDetailOnClick);
}

// All paths are relative to the panel, which lets both sides share one layout. Without a panel
// every reference stays unset.
void ViewMailReport::CompareClass::Find(const engine::Transform* panel) {
  if (!panel) return;
  m_bg = At<widgets::UISprite>(panel, "BG");
  m_attackCamp = At<widgets::UILabel>(panel, "Lab_AttackCamp");
  m_heroIcon = panel->Find("Att_HeroIcon");
  m_vipLevel = At<widgets::UILabel>(panel, "Att_HeroIcon/VipBtn/Label");
  m_allianceLevel = At<widgets::UILabel>(panel, "Att_HeroIcon/AllianceLevel");
  m_LeaderLevel = At<widgets::UILabel>(panel, "LeaderLevel");
  m_nameLabel = At<widgets::UILabel>(panel, "Lab_Name");
  m_mightLabel = At<widgets::UILabel>(panel, "MightLabel");
  m_coordinatLabel = At<widgets::UILabel>(panel, "Lab_Att_Coordinate");
  m_lostLabel = At<widgets::UILabel>(panel, "LostLabel");
  m_armyBG = At<widgets::UISprite>(panel, "Army");
  m_armyLabel = At<widgets::UILabel>(panel, "Army/ArmyLabel");
  m_soliderLabel = At<widgets::UILabel>(panel, "Lab_All_Solider/Label");
  m_injuredLabel = At<widgets::UILabel>(panel, "Lab_Injured/Label");
  m_deathLabel = At<widgets::UILabel>(panel, "Lab_Death/Label");
  m_survialLabel = At<widgets::UILabel>(panel, "Lab_Survival/Label");
  m_moreInfoTr = panel->Find("MoreInfo");
  m_trapLabel = At<widgets::UILabel>(panel, "MoreInfo/Lab_Trap/Label");
  m_waitRepair = At<widgets::UILabel>(panel, "MoreInfo/Lab_WaitRepair/Label");
  m_beDestroy = At<widgets::UILabel>(panel, "MoreInfo/Lab_BeDestroy/Label");
  m_surplus = At<widgets::UILabel>(panel, "MoreInfo/Lab_Surplus/Label");
  m_defenseWall = panel->Find("DefenseWall");
  m_durability = At<widgets::UILabel>(panel, "DefenseWall/Lab_Durability/Label");
  m_wallDestroy = At<widgets::UILabel>(panel, "DefenseWall/Lab_Destroy/Label");
  m_wallSurpluse = At<widgets::UILabel>(panel, "DefenseWall/Lab_Survival/Label");
  m_attackEmpty = panel->Find("Empty");
}

// Two independent facts steer the panel: its number tells attacker from defender, while ownership
// picks the colours and the added own-side text. A player who was attacked therefore has the own
// colours on panel 1.
void ViewMailReport::CompareClass::Fill(const fight::FightReport& report, const fight::FightMember& member,
                                        int panel) {
  using mailui::SetText;
  const bool own = mailreport::IsOwn(member);
  mailui::SetSprite(m_bg, own ? "colour_youjian_biao1" : "colour_youjian_biao2");
  mailui::SetSprite(m_armyBG, own ? "zhanbao_lan_1" : "zhanbao_hong_1");
  SetText(m_attackCamp,
          StringUtils::Format("{0}{1}", LanguageString::GetLang(panel == 0 ? "YJzb_011" : "YJzb_012"),
                              own ? LanguageString::GetLang("YJzb_013") : std::string()));
  // The brackets belong to the tag, so a player without an alliance gets the bare name and no
  // empty "[]".
  const std::string tag = member.alliancetag().empty()
                              ? std::string()
                              : StringUtils::Format("[{0}]", mailreport::Plain(member.alliancetag()));
  SetText(m_nameLabel, StringUtils::Format("{0}{1}", tag, mailreport::Plain(member.name())));
  SetText(m_mightLabel, mailreport::LostMightText(mailreport::LostMight(report, member, false)));
  const auto& point = member.citypoint();
  SetText(m_coordinatLabel, StringUtils::Format("K:{0} X{1}: Y{2}", point.k(), point.x(), point.y()));
  SetText(m_vipLevel, std::to_string(member.vip()));
  mailui::SetActive(m_allianceLevel, !member.alliancetag().empty());
  if (!member.alliancetag().empty()) SetText(m_allianceLevel, std::to_string(member.alliancerank()));
  // With no heroes in the report only the caption and a colon appear, without a level.
  if (member.heroes_size() == 0) {
    SetText(m_LeaderLevel, StringUtils::Format("{0}:", LanguageString::GetLang("TS_tip_016")));
  } else {
    for (const auto& hero : member.heroes())
      if (hero.isgeneral()) {
        SetText(m_LeaderLevel,
                StringUtils::Format("{0}:{1}", LanguageString::GetLang("TS_tip_016"), hero.level()));
        break;
      }
  }
  const auto& stat = member.stat();
  // Losses are wounded and dead together: 30 wounded and 12 dead show 42. The two also have labels
  // of their own below.
  SetText(m_lostLabel, std::to_string(stat.wounded() + stat.dead()));
  SetText(m_armyLabel, LanguageString::GetLang(own ? "YJzb_015" : "YJzb_016"));
  SetText(m_soliderLabel, std::to_string(stat.soldiers()));
  SetText(m_injuredLabel, std::to_string(stat.wounded()));
  SetText(m_deathLabel, std::to_string(stat.dead()));
  SetText(m_survialLabel, std::to_string(stat.survived()));
  // Wall and trap figures exist only for a defender whose report carries a wall. The empty block
  // and the two wall blocks are switched in opposition, so a panel reused for another report shows
  // the right one.
  const bool wall = panel == 1 && member.has_wall();
  mailui::SetActive(m_attackEmpty, !wall);
  mailui::SetActive(m_defenseWall, wall);
  mailui::SetActive(m_moreInfoTr, wall);
  if (!wall) return;
  const auto& defence = member.wall();
  // The report lists traps in groups, so the three states are added up over all of them: groups
  // with 3 and 4 wounded show 7. The total comes ready from the report.
  int64_t wounded = 0, killed = 0, survived = 0;
  for (const auto& trap : defence.traps()) {
    wounded += trap.wounded();
    killed += trap.killed();
    survived += trap.survived();
  }
  SetText(m_trapLabel, std::to_string(defence.totaltraps()));
  SetText(m_waitRepair, std::to_string(wounded));
  SetText(m_beDestroy, std::to_string(killed));
  SetText(m_surplus, std::to_string(survived));
  SetText(m_durability, std::to_string(defence.wallhealth()));
  SetText(m_wallDestroy, std::to_string(defence.damaged()));
  // What is left of the wall is derived: 1000 health with 250 damage shows 750.
  SetText(m_wallSurpluse, std::to_string(defence.wallhealth() - defence.damaged()));
}

bool ViewMailReport::RefreshUI() {
  ViewMailDetailBase::RefreshUI();
  // Done before the checks, so the scroll is reset even when a missing mail or report ends the
  // refresh.
  mailui::ResetScroll(m_scrollBar);
  if (!m_mailCell()) {
    engine::Debug::LogError("MailCell is null");
    return false;
  }
  const auto& report = m_fightReport();
  if (!report) {
    engine::Debug::LogError("FightReport is null");
    return false;
  }
  mailui::SetText(m_resultLabel, mailreport::ResultTitle(mailreport::OwnResult(*report)));
  const fight::FightMember* own = nullptr;
  // The call also yields the player's side, which the experience label and the hero list use; it
  // may be null.
  const auto rewards = GetResourceReward(*report, &own);
  for (size_t i = 0; i < rewardList.size() && i < rewards.size(); ++i)
    mailui::SetText(rewardList[i].m_rewardLabel, rewards[i]);
  // Two formatting steps: the signed amount is built first and then placed into the translated
  // sentence. Without an own side it reads "+0".
  mailui::SetText(m_expLabel, StringUtils::Format(LanguageString::GetLang("mail_ui_exp"),
                                                  StringUtils::Format("+{0}", own ? own->playerexp() : 0)));
  FillHeroes(own);
  if (compareList.size() == 2) {
    compareList[0].Fill(*report, report->attacker(), 0);
    compareList[1].Fill(*report, report->defender(), 1);
  }
  const auto result = report->result();
  // The reward block is visible for a victory of either grade and for a draw, and hidden for every
  // other result.
  const bool rewardShown =
      result == fight::VICTORY || result == fight::GLORIOUS_VICTORY || result == fight::DRAW;
  if (m_reward) m_reward->gameObject().SetActive(rewardShown);
  // Heights follow the order of the blocks from top to bottom. With the reward the list is 138,
  // 110, 155, 470; without it 138, 155, 470, so that no gap is kept for the hidden block.
  std::vector<float> heights{kResultHeight};
  if (rewardShown) heights.push_back(kRewardHeight);
  heights.push_back(kExpHeight);
  heights.push_back(kPanelsHeight);
  if (m_gridExtend) {
    // The heights must be set before Reposition, which arranges the blocks for this report.
    m_gridExtend->SetSpecialHeight(heights);
    m_gridExtend->Reposition();
  }
  // Resets once more, now that the blocks have their final places.
  mailui::ResetScroll(m_scrollBar);
  return true;
}

void ViewMailReport::FillHeroes(const fight::FightMember* own) {
  // Runs before the checks, so a report without an own side shows an empty list and not the heroes
  // of the last one.
  GlobalData::DestroyItemList(m_heroItemList);
  if (!own || !m_heroItem || !m_heroParent) return;
  for (const auto& hero : own->heroes()) {
    auto cell = GlobalData::CloneItem(m_heroParent.Get(), m_heroItem.Get());
    if (!cell) continue;
    // The template is inactive, so each copy has to be switched on.
    cell->gameObject().SetActive(true);
    m_heroItemList.push_back(cell);
    mailui::SetSpriteAt(cell.Get(), "Icon", mailui::HeroIcon(hero.heroid()));
    mailui::SetTextAt(cell.Get(), "ExpCountLabel", std::to_string(hero.exp()));
  }
  if (m_heroGrid) m_heroGrid->Reposition();
}

// Sends the report's id, and OnReceiveReplayCmd handles the answer later, when this window may be
// gone. Without a report nothing is sent and both windows stay open.
void ViewMailReport::ReplayReportOnClick() {
  const auto& report = m_fightReport();
  if (!report) {
    engine::Debug::LogError("fightReport is null");
    return;
  }
  request::LongIdReq req;
  req.set_id(report->reportid());
  Global::SendData(req, Network::TCPGameServerCmds::CMD_GET_FIGHT_REPLAY,
                   Network::MessageHandlers::Typed<fight::FightReplayLog>(
                       "OnReceiveReplayCmd", &Network::PlayerNetwork::OnReceiveReplayCmd));
  CloseViewBattleReport();
  ViewMail::CloseUpgradeView();
}

void ViewMailReport::ReportDetailOnClick() {
  // Hands over the stored report itself; with none stored the click has no effect.
  if (const auto& report = m_fightReport()) ViewMailReportDetail::ShowViewMailReportDetail(*report);
}
