/*
 * Turns the JSON content of a scouting mail into a column of titled rows about the scouted target,
 * or into a reason why the scouting failed. RefreshUI decodes the report, fills the fixed target
 * block and hands over to ShowSuccess or ShowFailure, which append their rows through AddRow. Each
 * appended row adds its height to specialHightList, and Layout gives that list to the grid once
 * all rows exist. The heights therefore have to be pushed in the order of the blocks on screen,
 * beginning with the target block. The decoded report is kept as a member because GotoXy needs its
 * coordinates on a later click.
 */
#include "social/ViewMailScout.h"

#include <array>
#include <cstdint>

#include "city/CScienceCell.h"
#include "city/CScienceManage.h"
#include "core/GlobalData.h"
#include "core/JsonRecord.h"
#include "core/ManagerScene.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "data/SkillTables.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGridExtend.h"
#include "social/MailWidgets.h"
#include "social/ViewMail.h"
#include "ui/UIManager.h"
#include "world/WorldMap.h"

namespace {

constexpr int kScoutScience = 310050;  // the technology group that shows what scouts miss
constexpr int kScoutScienceLevel = 10;
constexpr int kPercentValueType = 10000;  // an effect value kept in hundredths of a percent
constexpr float kTargetHeight = 140, kResourceHeight = 150, kHeroHeight = 100, kRowHeight = 50,
                kFailHeight = 80;

std::string Lang(const std::string& key) {
  return LanguageString::String(key);
}

// "-" for nothing, else the short amount.
std::string ResourceText(int64_t amount) {
  return amount <= 0 ? "-" : StringUtils::FormatResNum(amount);
}

// A count of soldiers: estimated, or "0", or grouped digits.
std::string TroopsText(bool isApprox, int64_t count) {
  if (isApprox) return StringUtils::FormatTroopsNum(true, count);
  return count <= 0 ? "0" : StringUtils::FormatNum(count);
}

// The wall's state: its points when they are estimated or there is no maximum, else the share
// left in whole percent (computed in 64 bits, so large walls do not overflow).
std::string WallText(const ScoutMail::Wall& wall) {
  if (wall.isApprox || wall.maxHealth < 1) return StringUtils::Format("{0}/{1}", wall.health, wall.maxHealth);
  // The division drops the fraction: 999 of 1000 points give 99900 / 1000 = 99, so a wall just
  // short of full never shows as "100%".
  return std::to_string(static_cast<int64_t>(wall.health) * 100 / wall.maxHealth) + "%";
}

// The name of one army of a group: its soldier's name, or the key of its soldier type.
std::string ArmyName(const ScoutMail::Army& army) {
  // The id takes precedence over the type, and an id without a table row gives an empty name
  // without falling back to the type.
  if (army.id >= 1) {
    const auto row = mailui::SoldierRow(army.id);
    return row ? row->name : std::string();
  }
  // Types count from 1 but their keys from 0, padded to three digits: type 1 gives "SBtype_000"
  // and type 12 gives "SBtype_011".
  if (army.type > 0) return StringUtils::Format("SBtype_{0:000}", army.type - 1);
  return {};
}

std::optional<ScoutMail::ScoutReport> DecodeReport(const MailCell& mail) {
  const JsonValue& content = mail.JsonData();
  if (!content.is_object()) return std::nullopt;
  ScoutMail::ScoutRoot root;
  try {
    json_record::ReadValue(content, root);
  } catch (const JsonRecordError&) {
    // Content that does not fit the record ends up as an absent report, which RefreshUI handles,
    // instead of an exception leaving the window half filled.
    return std::nullopt;
  }
  return root.ScoutReport;
}

int ScoutScienceLevel() {
  const CScienceCell* science = CScienceManage::SearchScienceCell(kScoutScience);
  // A technology without a cell counts as level 0, which is below the level that removes the hint
  // at the end of the report.
  return science ? science->Level() : 0;
}

}  // namespace

// Text keys for the titles of army groups, by group type. Types 1 and 12 share a key. A type
// without an entry, such as 8, is allowed: AddArmyGroup then starts from an empty title.
const std::map<int, std::string>& ViewMailScout::SoldierTitleDic() {
  static const std::map<int, std::string> titles = {
      {1, "scout_015"}, {2, "scout_017"},      {3, "scout_022"},  {4, "scout_023"},  {5, "scout_014"},
      {6, "trap_022"},  {7, "JZdata100500_2"}, {10, "scout_020"}, {12, "scout_015"},
  };
  return titles;
}

void ViewMailScout::ShowViewMailScout(const MailCell& mail) {
  ShowDetail<ViewMailScout>(UIMANAGE_MUTEX::UIMANAGE_ViewMailScout, mail);
}

void ViewMailScout::CloseViewMailScout() {
  HideDetail(UIMANAGE_MUTEX::UIMANAGE_ViewMailScout);
}

void ViewMailScout::Awake() {
  ViewMailDetailBase::Awake();
  const engine::Transform* root = &transform();
  m_gridTr = transform().Find("ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGridExtend>(root, "ScrollView/Grid");
  m_headSprite = TsTools::FindChildCom<widgets::UISprite>(root, "ScrollView/Grid/BG/Target/Spr_Head");
  m_nameLabel = mailui::LabelAt(root, "ScrollView/Grid/BG/Target/Lab_Name");
  m_positionBtn = TsTools::FindChildCom<widgets::UIButton>(root, "ScrollView/Grid/BG/Target/Position");
  m_positionLabel = mailui::LabelAt(root, "ScrollView/Grid/BG/Target/Position/Label");
  m_rewardResource = transform().Find("ScrollView/Grid/RewardResource");
  if (const auto cells = transform().Find("ScrollView/Grid/RewardResource/RewardResourceGrid"))
    for (int i = 0; i < cells->childCount(); ++i) {
      const engine::Ref<engine::Transform> cell = cells->GetChild(i);
      rewardList.push_back({cell, TsTools::FindChildCom<widgets::UISprite>(cell.Get(), "Sprite"),
                            mailui::LabelAt(cell.Get(), "Label")});
    }
  m_heroParent = transform().Find("HeroParent");
  m_soldierTitle = transform().Find("SoldierTitle");
  m_soldierItem = transform().Find("SoldierItem");
  m_scoutFail = transform().Find("ScoutFail");
  for (const auto& rowTemplate : {m_heroParent, m_soldierTitle, m_soldierItem, m_scoutFail})
    if (rowTemplate) rowTemplate->gameObject().SetActive(false);
  m_scrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(root, "ScrollBar");
  if (m_positionBtn) m_positionBtn->onClick.Add(this, &ViewMailScout::GotoXy);
}

void ViewMailScout::OnDisable() {
  GlobalData::DestroyItemList(m_itemTrList);
  if (m_grid) m_grid->Reposition();
}

bool ViewMailScout::RefreshUI() {
  // Done before the base refresh, so that a refresh which fails does not leave the rows of the
  // mail shown before.
  GlobalData::DestroyItemList(m_itemTrList);
  if (!ViewMailDetailBase::RefreshUI()) return false;
  specialHightList.clear();
  scoutReoprt = DecodeReport(*m_mailCell());
  // Without a report the refresh ends early but still returns true, since the base part has
  // succeeded. No rows are made and the grid is not arranged again.
  if (!scoutReoprt) {
    engine::Debug::LogError("ScoutReport is null");
    return true;
  }
  mailui::ResetScroll(m_scrollBar);
  // The target block is a fixed child of the grid and not a row made by AddRow, so its height has
  // to be pushed by hand, ahead of all others.
  specialHightList.push_back(kTargetHeight);
  const ScoutMail::ScoutReport& report = *scoutReoprt;
  // Either level of the general may be absent. The head then gets an empty sprite name, so it does
  // not keep the picture from an earlier mail.
  const bool hasGeneral = report.general && report.general->general;
  mailui::SetSprite(m_headSprite, hasGeneral ? mailui::HeroIcon(report.general->general->id) : std::string());
  // The target's name is a text key or a name the server took from a player: shown as written.
  mailui::SetText(m_nameLabel, LanguageString::GetServerLang(report.name));
  mailui::SetText(m_positionLabel,
                  StringUtils::Format("[u]K:{0} X {1},Y {2}[-]", report.k, report.x, report.y));
  // An empty error text is what marks a scouting as successful; there is no separate flag.
  if (report.error.empty())
    ShowSuccess(report);
  else
    ShowFailure(report);
  Layout();
  mailui::ResetScroll(m_scrollBar);
  return true;
}

void ViewMailScout::ShowSuccess(const ScoutMail::ScoutReport& report) {
  // The resource block is shown or hidden on each refresh, as the same object serves every mail.
  // Its height is pushed only when it is shown, which keeps the list in step with the visible
  // blocks.
  mailui::SetActive(m_rewardResource, report.resource.has_value());
  if (report.resource) {
    specialHightList.push_back(kResourceHeight);
    const auto& res = *report.resource;
    const std::array<int64_t, 5> amounts{res.food, res.stone, res.wood, res.ore, res.silver};
    // The loop stops at the shorter of the two lists, so a layout with fewer than five cells shows
    // the first amounts only.
    for (size_t i = 0; i < amounts.size() && i < rewardList.size(); ++i)
      mailui::SetText(rewardList[i].m_rewardLabel, ResourceText(amounts[i]));
  }
  if (report.defendHeroes && !report.defendHeroes->empty()) AddHeroes(*report.defendHeroes, "scout_016");
  if (report.effects && !report.effects->empty()) {
    AddTitle(Lang("scout_039"), {});
    for (const auto& effect : *report.effects) {
      const auto row =
          TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, effect.id);
      if (!row) continue;
      // A value of the percent type is divided down for display, so 1500 becomes " 15%". The space
      // belongs to the text because name and value are joined below with nothing in between.
      const std::string value = row->value_type == kPercentValueType
                                    ? StringUtils::Format(" {0}%", effect.val / 100)
                                    : std::to_string(effect.val);
      // The time left is counted from when the mail was sent, not from now, so the report reads
      // the same whenever it is opened. An effect ending at 10000 in a mail sent at 6400 shows
      // 3600 seconds, one hour.
      const int64_t left = static_cast<int64_t>(effect.endTime) - m_mailCell()->SendTime();
      const std::string time =
          TimeUtil::GetDDHHMMSS(text::TimeSpan::FromSeconds(static_cast<double>(left)), ':');
      AddItem(Lang(row->name) + value, time);
    }
  }
  if (report.wall) {
    AddTitle(Lang("scout_013"), {});
    AddItem(Lang("effect_906003"), WallText(*report.wall));
  }
  if (report.armyGroup)
    for (const auto& group : *report.armyGroup) AddArmyGroup(group);
  if (report.garrisonGroup) {
    const auto& garrison = *report.garrisonGroup;
    if (garrison.heroes && !garrison.heroes->empty()) AddHeroes(*garrison.heroes, "scout_019");
    if (garrison.armyGroup) AddArmyGroup(*garrison.armyGroup);
    if (!garrison.name.empty()) {
      AddTitle(Lang("scout_021"), {});
      AddItem(Lang(garrison.name), {});
    }
  }
  if (report.buildings && !report.buildings->empty()) {
    AddTitle(Lang("scout_029"), {});
    for (const auto& building : *report.buildings) {
      // The last two digits of the id are cleared to reach the row that holds the name: 100307 /
      // 100 * 100 gives 100300. The level shown comes from the report, not from that row.
      const auto row =
          TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, building.id / 100 * 100);
      if (row) AddItem(Lang(row->name), StringUtils::Format("Lv.{0}", building.level));
    }
  }
  // The hint closes the report while the player's technology is below level 10: it appears at
  // level 9 and is gone at level 10. It uses the title row's second name label alone.
  if (ScoutScienceLevel() < kScoutScienceLevel) AddTitle({}, {}, Lang("scout_012"));
}

void ViewMailScout::ShowFailure(const ScoutMail::ScoutReport& report) {
  // The resource block adds no height here, so the list for a failed scouting is the target's 140,
  // the title's 50 and the reason's 80.
  mailui::SetActive(m_rewardResource, false);
  AddTitle({}, {}, Lang("scout_026"));
  // The reason is a text key the server sent: one without a text shows as written.
  if (const auto row = AddRow(m_scoutFail, kFailHeight))
    mailui::SetTextAt(row.Get(), "Name", LanguageString::GetServerLang(report.error));
}

void ViewMailScout::AddHeroes(const std::vector<ScoutMail::DefendHero>& heroes, const std::string& titleKey) {
  // The count covers every hero of the report, including those skipped below because they have no
  // table row.
  AddTitle(Lang(titleKey), StringUtils::Format("{0}{1}", Lang("JZdata100000_007"), heroes.size()));
  const auto block = AddRow(m_heroParent, kHeroHeight);
  if (!block) return;
  const auto heroGrid = block->Find("HeroGrid");
  if (!heroGrid || heroGrid->childCount() == 0) return;
  // The first cell of the copied block is the pattern for the others. It is hidden here, so each
  // copy made from it has to be activated.
  const engine::Ref<engine::Transform> cellTemplate = heroGrid->GetChild(0);
  cellTemplate->gameObject().SetActive(false);
  for (const auto& hero : heroes) {
    const auto row = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, hero.id);
    if (!row) continue;
    auto cell = GlobalData::CloneItem(heroGrid.Get(), cellTemplate.Get());
    if (!cell) continue;
    cell->gameObject().SetActive(true);
    mailui::SetSpriteAt(cell.Get(), "Icon", row->icon);
    mailui::SetSpriteAt(cell.Get(), "Spr_Rank_Star", std::to_string(hero.level));
  }
  if (auto grid = heroGrid->gameObject().GetComponent<widgets::UIGrid>()) grid->Reposition();
}

void ViewMailScout::AddArmyGroup(const ScoutMail::ArmyGroup& group) {
  const auto title = SoldierTitleDic().find(group.type);
  std::string name = title != SoldierTitleDic().end() ? Lang(title->second) : std::string();
  if (group.hasGeneral) name += " " + Lang("scout_024");
  AddTitle(name, TroopsText(group.isApprox, group.totalCount));
  // A group without listed armies still gets one row of dashes, so its title does not stand
  // directly above the next one.
  if (!group.armies || group.armies->empty()) {
    AddItem("-", "-");
    return;
  }
  for (const auto& army : *group.armies)
    AddItem(Lang(ArmyName(army)), TroopsText(group.isApprox, army.count));
}

// Adds an active copy of a template to the end of the grid. The copy and its height are recorded
// together, and only once the copy exists, so a failed row leaves no stray height behind. Callers
// have to expect an empty result.
engine::Ref<engine::Transform> ViewMailScout::AddRow(const engine::Ref<engine::Transform>& rowTemplate,
                                                     float height) {
  if (!rowTemplate || !m_gridTr) return {};
  auto row = GlobalData::CloneItem(m_gridTr.Get(), rowTemplate.Get());
  if (!row) return {};
  row->gameObject().SetActive(true);
  m_itemTrList.push_back(row);
  specialHightList.push_back(height);
  return row;
}

void ViewMailScout::AddTitle(const std::string& name, const std::string& count, const std::string& name2) {
  const auto row = AddRow(m_soldierTitle, kRowHeight);
  if (!row) return;
  // All three labels are written even when their text is empty, because a fresh copy still carries
  // the texts of the template.
  mailui::SetTextAt(row.Get(), "Name", name);
  mailui::SetTextAt(row.Get(), "Count", count);
  mailui::SetTextAt(row.Get(), "Name2", name2);
}

void ViewMailScout::AddItem(const std::string& name, const std::string& count) {
  const auto row = AddRow(m_soldierItem, kRowHeight);
  if (!row) return;
  mailui::SetTextAt(row.Get(), "Name", name);
  mailui::SetTextAt(row.Get(), "Count", count);
}

void ViewMailScout::Layout() {
  if (!m_grid) return;
  // The heights have to reach the grid before Reposition, which places the rows by them.
  m_grid->SetSpecialHeight(specialHightList);
  m_grid->Reposition();
}

void ViewMailScout::GotoXy() {
  if (!scoutReoprt) return;
  // The coordinates are copied out before the window closes. The callback below captures these
  // copies, so it does not depend on this window or its report when the map opens later.
  const int x = scoutReoprt->x, y = scoutReoprt->y;
  Close();
  ViewMail::CloseUpgradeView();
  // On the map already, the view can move at once, and no scene change is needed.
  if (ManagerScene::CurrentSceneState() == EmSceneState::Kindom) {
    if (auto map = WorldMap::Instance()) map->MoveScreenToPointXY(x, y, true);
    return;
  }
  // The callback is set before the scene change is requested, so it is in place when the map is
  // entered. It asks for the map instance only when it runs, as the map need not exist yet at this
  // point.
  WorldMap::OnEnterMap() = [x, y] {
    if (auto map = WorldMap::Instance()) map->MoveScreenToPointXY(x, y, true);
  };
  GlobalData::WantToServer() = -1;
  if (auto ui = UIManager::Instance()) ui->ChangeToMap("Kindom", EmSceneState::Kindom, true);
}
