/*
 * Builds a scrolling breakdown of one battle out of copies of hidden template rows, the attacker's
 * part above the defender's. The report is kept in shared state, so it can be set before the
 * window exists; OnEnable then lets Init pick the two army entries and Refresh rebuild the rows
 * from them. Every copy goes through CloneTr, which notes it in cacheTrList for later removal and,
 * for direct rows of the grid, notes its height in specialHightList. The two lists are therefore
 * emptied together before a rebuild.
 */
#include "social/ViewMailReportDetail.h"

#include <string>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "platform/engine/Physics.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIGridExtend.h"
#include "social/MailReportTexts.h"
#include "social/MailWidgets.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

struct DetailReportState {
  std::optional<fight::FightReport> report;
};

// Soldier kinds 5 to 8 are traps.
bool IsTrap(const SoldierClientData& row) {
  return row.type >= 5 && row.type <= 8;
}

}  // namespace

std::optional<fight::FightReport>& ViewMailReportDetail::m_fightReport() {
  return ClientState<DetailReportState>().report;
}

void ViewMailReportDetail::ShowViewMailReportDetail(const fight::FightReport& report) {
  // Has to be stored before the window is shown, because OnEnable takes the report from here and
  // not from a parameter.
  m_fightReport() = report;
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  const auto shown = registry->GetUINode<ViewMailReportDetail>(UIMANAGE_MUTEX::UIMANAGE_ViewMailReportDetail);
  // Read before ShowUINodes: afterwards the window would be active in either case, and a repeated
  // showing could not be told from a first one.
  const bool wasShown = shown && shown->gameObject().activeInHierarchy();
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewMailReportDetail>(UIMANAGE_MUTEX::UIMANAGE_ViewMailReportDetail,
                                                            ui ? ui->CenterAnchor() : nullptr, 5.0f);
  if (window && wasShown) window->OnEnable();  // already shown: rebuilt from this report
}

void ViewMailReportDetail::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  const auto find = [this](const char* path) {
    auto row = transform().Find(path);
    if (row) row->gameObject().SetActive(false);  // templates stay out of view
    return row;
  };
  m_ArmyGroupTitle = find("CloneParent/ArmyGroupTitle");
  m_HeroParent = find("CloneParent/HeroParent");
  m_ArmyNameTitle = find("CloneParent/ArmyNameTitle");
  m_ArmyDetail = find("CloneParent/ArmyDetail");
  m_AttackDefense = find("CloneParent/AttackDefense");
  m_DefenseTrapTitle = find("CloneParent/DefenseTrapTitle");
  m_TrapNameTitle = find("CloneParent/TrapNameTitle");
  m_TrapDetail = find("CloneParent/TrapDetail");
  m_gridTr = transform().Find("MailScroll/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGridExtend>(&transform(), "MailScroll/Grid");
  m_scrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(&transform(), "ScrollBar");
}

void ViewMailReportDetail::OnEnable() {
  // Init gets a reference to the stored report itself, so its first assignment is a
  // self-assignment here and just the two army entries change.
  if (const auto& report = m_fightReport()) Init(*report);
  Refresh();
}

void ViewMailReportDetail::OnDisable() {
  GlobalData::DestroyItemList(cacheTrList);
}

void ViewMailReportDetail::Init(const fight::FightReport& report) {
  m_fightReport() = report;
  // Both entries are cleared first, so a side absent from this report does not keep the army of
  // the report shown before.
  attackUserArmy.reset();
  defendUserArmy.reset();
  // Each entry with a role other than ATTACKER goes to the defender, and if several entries share
  // a side the last one wins.
  for (const auto& army : report.battlereport())
    (army.role() == fight::ATTACKER ? attackUserArmy : defendUserArmy) = army;
}

// Copies a template under the parent and activates the copy, since the templates are kept
// inactive. The copy is noted in cacheTrList, through which Refresh and OnDisable remove it. Pass
// recordHeight for direct rows of the main grid only, as the grid's layout is fed from those
// heights. The result is empty, and nothing is noted, when the parent, the template or the copy is
// missing.
engine::Ref<engine::Transform> ViewMailReportDetail::CloneTr(engine::Transform* parent,
                                                             const engine::Ref<engine::Transform>& row,
                                                             bool recordHeight) {
  if (!parent || !row) return {};
  auto copy = GlobalData::CloneItem(parent, row.Get());
  if (!copy) return {};
  copy->gameObject().SetActive(true);
  cacheTrList.push_back(copy);
  if (recordHeight) {
    // The row's height is that of its collider cut to whole units, so 57.8 is noted as 57. A row
    // without a collider is noted as 0 rather than left out, which keeps one height for each row.
    const auto collider = copy->gameObject().GetComponent<engine::BoxCollider>();
    specialHightList.push_back(collider ? static_cast<float>(static_cast<int>(collider->size.y)) : 0.0f);
  }
  return copy;
}

void ViewMailReportDetail::Refresh() {
  mailui::ResetScroll(m_scrollBar);
  // The heights have to go together with the rows they describe; leftover ones would stand in
  // front of the new rows' heights and be applied to the wrong rows.
  specialHightList.clear();
  GlobalData::DestroyItemList(cacheTrList);
  if (const auto& report = m_fightReport()) {
    // Both calls append to the same grid and the same height list, so their order is the order on
    // screen.
    CreateRoleType(attackUserArmy, report->attacker(), fight::ATTACKER);
    CreateRoleType(defendUserArmy, report->defender(), fight::DEFENDER);
  }
  mailui::ResetScroll(m_scrollBar);
}

void ViewMailReportDetail::CreateRoleType(const std::optional<fight::UserArmyUnit>& army,
                                          const fight::FightMember& member, fight::RoleType role) {
  // A side without an army entry gets no rows at all, not even its heading.
  if (!army) return;
  engine::Transform* grid = m_gridTr.Get();
  const bool own = mailreport::IsOwn(member);
  const bool attacker = role == fight::ATTACKER;
  if (auto heading = CloneTr(grid, m_AttackDefense, true))
    mailui::SetTextAt(heading.Get(), "Name",
                      LanguageString::GetLang(attacker ? "YJzb_011" : "YJzb_012") +
                          (own ? LanguageString::GetLang("YJzb_013") : std::string()));
  if (auto title = CloneTr(grid, m_ArmyGroupTitle, true)) {
    mailui::SetTextAt(title.Get(), "UserNameLabel",
                      own ? LanguageString::GetLang("mail_ui_004") : mailreport::Plain(member.name()));
    std::string kills = StringUtils::Format(LanguageString::GetLang("YJzb_031"), army->enemykilled());
    if (attacker)
      kills += "\n" + StringUtils::Format(LanguageString::GetLang("YJzb_032"), army->trapdestroyed());
    mailui::SetTextAt(title.Get(), "KillLabel", kills);
  }
  if (member.heroes_size() > 0)
    if (auto heroes = CloneTr(grid, m_HeroParent, true)) {
      auto heroGrid = heroes->Find("Grid");
      auto cell = heroes->Find("Grid/HeroExp");
      // This cell belongs to the heroes row just copied and serves as a template in its turn: it
      // is hidden here, and CloneTr activates each copy made from it.
      if (cell) cell->gameObject().SetActive(false);
      for (const auto& hero : member.heroes()) {
        // No height is noted for a hero's cell, because it sits inside the heroes row, whose own
        // height is already in the list.
        auto copy = CloneTr(heroGrid.Get(), cell, false);
        if (!copy) continue;
        if (const std::string icon = mailui::HeroIcon(hero.heroid()); !icon.empty())
          mailui::SetSpriteAt(copy.Get(), "Icon", icon);
      }
      if (auto layout = TsTools::FindChildCom<widgets::UIGrid>(heroes.Get(), "Grid")) layout->Reposition();
    }
  CloneTr(grid, m_ArmyNameTitle, true);
  bool anySoldier = false;
  for (const auto& unit : army->army()) {
    const auto row = mailui::SoldierRow(unit.armyid());
    // The table row supplies both the kind and the name, so a unit without one is skipped. Traps
    // come in the same army list as soldiers and are left to the second loop, which runs for the
    // defender.
    if (!row || IsTrap(*row)) continue;
    // Set before the copy is attempted, so it tells whether the army has such a unit, not whether
    // its row could be made.
    anySoldier = true;
    auto line = CloneTr(grid, m_ArmyDetail, true);
    if (!line) continue;
    mailui::SetTextAt(line.Get(), "Name", LanguageString::GetLang(row->name));
    mailui::SetTextAt(line.Get(), "Survive", std::to_string(unit.survived()));
    mailui::SetTextAt(line.Get(), "Wounded", std::to_string(unit.wounded()));
    mailui::SetTextAt(line.Get(), "Death", std::to_string(unit.killed()));
  }
  // An army without soldiers still gets one line under the column titles, a copy that keeps the
  // template's own texts.
  if (!anySoldier) CloneTr(grid, m_ArmyDetail, true);
  if (!attacker) {
    CloneTr(grid, m_DefenseTrapTitle, true);
    CloneTr(grid, m_TrapNameTitle, true);
    bool anyTrap = false;
    for (const auto& unit : army->army()) {
      const auto row = mailui::SoldierRow(unit.armyid());
      if (!row || !IsTrap(*row)) continue;
      anyTrap = true;
      auto line = CloneTr(grid, m_TrapDetail, true);
      if (!line) continue;
      mailui::SetTextAt(line.Get(), "Name", LanguageString::GetLang(row->name));
      mailui::SetTextAt(line.Get(), "Survive", std::to_string(unit.survived()));
      // Trap rows read the same unit fields as soldier rows but label them differently: the
      // wounded count fills "Salvage" and the killed count fills "Kill".
      mailui::SetTextAt(line.Get(), "Salvage", std::to_string(unit.wounded()));
      mailui::SetTextAt(line.Get(), "Kill", std::to_string(unit.killed()));
    }
    if (!anyTrap) CloneTr(grid, m_TrapDetail, true);
  }
  if (m_grid) {
    // This runs once for each side shown. By the defender's turn the list also holds the
    // attacker's heights, so the last layout covers the whole grid.
    m_grid->SetSpecialHeight(specialHightList);
    m_grid->Reposition();
  }
  mailui::ResetScroll(m_scrollBar);
}
