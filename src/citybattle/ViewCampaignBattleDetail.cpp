/*
 * Builds a report of an area's defenders as rows cloned from hidden templates. ShowMarchDetailInfo
 * opens the window and Init stores the table rows and the answer; Awake finds the templates, and
 * Start builds the whole report once. Init therefore has to come before Start, since a later call
 * changes the stored data but not the rows already made. The wall's current strength, traps and
 * soldiers come from the answer, while the advice, the wall's full strength and the heroes come
 * from the battle's table row.
 */
#include "citybattle/ViewCampaignBattleDetail.h"

#include <cstdint>
#include <vector>

#include "citybattle/ViewCampaignBattle.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/BuildingTables.h"
#include "data/CampaignTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SoldierTables.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITable.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// Replaces only the current wall strength; the full strength still comes from the table. With a
// wall_hp of 5000 and no answer, the wall row shows 1000 out of 5000.
constexpr int kWallWithoutAnswer = 1000;

// The soldier row's name key (the row adds translate it).
std::string SoldierName(int armyId) {
  // An id without a table row gives an empty name key, and the row is still added with its count.
  const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, armyId);
  return row ? row->name : std::string();
}

int64_t Total(const google::protobuf::RepeatedPtrField<common::ArmyInfo>& armies) {
  // The sum is 64 bits wide so that several large counts can add up past the 32-bit range; an
  // empty list gives 0.
  int64_t total = 0;
  for (const auto& army : armies) total += army.armynum();
  return total;
}

// A hero text "hero id|rank|quality": a hero, or an empty entry (hero id 0) unless it has
// exactly three whole-number fields.
common::UserHero HeroEntry(std::string_view text) {
  // For example "1001|5|3" gives hero 1001 with rank 5 and quality 3, while "1001|5" has two
  // fields and gives the empty entry.
  common::UserHero hero;
  const auto fields = SplitListText(text, '|');
  if (fields.size() != 3) return hero;
  // The numbers are collected here first, so a bad third field cannot leave a hero with only its
  // id and rank set.
  int values[3] = {};
  for (size_t i = 0; i < 3; ++i)
    if (!ListPieceIntOrSkip(fields[i], "black_hero", values[i])) return common::UserHero();
  hero.set_heroid(values[0]);
  hero.set_rank(values[1]);
  hero.set_quality(values[2]);
  return hero;
}

}  // namespace

engine::Ref<ViewCampaignBattleDetail> ViewCampaignBattleDetail::ShowMarchDetailInfo(
    const std::shared_ptr<CityAreaData>& battleConfig,
    const std::optional<response::CityAreaBattleResp>& march) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewCampaignBattleDetail>(UIMANAGE_MUTEX::ShowMarchDetailInfo,
                                                                ui ? ui->CenterAnchor() : nullptr, 0.0f);
  if (window) window->Init(battleConfig, march);
  return window;
}

void ViewCampaignBattleDetail::Init(const std::shared_ptr<CityAreaData>& battleData,
                                    const std::optional<response::CityAreaBattleResp>& marchInfo) {
  _cityAreaData = battleData;
  _battleData = battleData ? battleData->BattleData() : nullptr;
  if (marchInfo) {
    _campaignInfo = *marchInfo;
  } else {
    // Starts from a blank answer so that traps or soldiers of an earlier Init do not remain.
    _campaignInfo = response::CityAreaBattleResp();
    _campaignInfo.set_wallhealth(kWallWithoutAnswer);
  }
  // The nullptr replaces that window's onSure with an empty callback.
  if (_battleBaseInfo) _battleBaseInfo->Init(battleData, _campaignInfo, nullptr);
}

void ViewCampaignBattleDetail::Awake() {
  const engine::Transform* root = &transform();
  _gridSectionItem = TsTools::FindChildCom<StatisticsGridContent>(root, "StatisticsGridContent");
  _gridSectionTittle = TsTools::FindChildCom<StatisticsGridContent>(root, "StatisticsGridTittle");
  _gridHeroItem = TsTools::FindChildCom<StatisticsHeroContent>(root, "StatisticsHeroContent");
  _grid = TsTools::FindChildCom<widgets::UITable>(root, "ScrollView/Grid");
  _gridHeroLst = TsTools::FindChildCom<widgets::UIGrid>(root, "StatisticsHeroLst/Grid");
  _labTips = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Tips");
  // The templates stay hidden and only their copies are switched on. The casts give the three
  // forms one common type for the loop, and a form that was not found is skipped.
  for (const auto* form : {static_cast<engine::Behaviour*>(_gridSectionItem.Get()),
                           static_cast<engine::Behaviour*>(_gridSectionTittle.Get()),
                           static_cast<engine::Behaviour*>(_gridHeroItem.Get())})
    if (form) form->gameObject().SetActive(false);
}

// Lets Start place the advice label and the hero grid, which are existing objects and not cloned
// rows, among the rows of the table.
void ViewCampaignBattleDetail::MoveIntoTable(engine::Transform& child) {
  if (!_grid) return;
  child.SetParent(&_grid->transform(), false);
  _grid->Reposition();
}

void ViewCampaignBattleDetail::AddRow(const engine::Ref<StatisticsGridContent>& form, const std::string& key,
                                      const std::string& value) {
  // A missing template or table drops the row without an error, so an incomplete layout gives a
  // shorter report.
  if (!form || !_grid) return;
  auto copy = GlobalData::CloneItem(&_grid->transform(), &form->transform());
  if (!copy) return;
  // The template is inactive, so its copy has to be switched on to be seen.
  copy->gameObject().SetActive(true);
  if (auto row = copy->gameObject().GetComponent<StatisticsGridContent>()) {
    // Only the key is translated here. The value is written as given, so callers pass text that is
    // already translated or formatted.
    row->SetKey(LanguageString::GetLang(key));
    row->SetValue(value);
  }
  _grid->Reposition();
}

void ViewCampaignBattleDetail::AddTitle(const std::string& key) {
  AddRow(_gridSectionTittle, key, "");
}

void ViewCampaignBattleDetail::AddRow(const std::string& key, const std::string& valueKey,
                                      const widgets::Color& color) {
  AddRow(_gridSectionItem, key, LanguageString::GetLang(valueKey));
  // The other AddRow returns nothing, so the new row is picked up again as the table's last child.
  if (_grid && _grid->transform().childCount() > 0)
    if (auto row = _grid->transform()
                       .GetChild(_grid->transform().childCount() - 1)
                       ->gameObject()
                       .GetComponent<StatisticsGridContent>())
      row->SetColor(color);
}

void ViewCampaignBattleDetail::Start() {
  // The sections below are added in display order; moving a block moves its section in the report.
  PopupPanel::Start();
  const auto& info = _campaignInfo;
  // Advice with the enemy leader.
  AddTitle("ui_battle_105");
  if (_labTips) {
    // The translated advice is a format pattern that takes the leader's name.
    _labTips->SetText(
        StringUtils::Format(LanguageString::GetLang(_battleData ? _battleData->advise : ""),
                            LanguageString::GetLang(_battleData ? _battleData->LeaderName() : "")));
    MoveIntoTable(_labTips->transform());
  }
  // The wall.
  AddTitle("JZname100100");
  AddRow(_gridSectionItem, "effect_906003",
         StringUtils::Format(
             "{0}/{1}", StringUtils::FormatNum(static_cast<int64_t>(info.wallhealth())),
             StringUtils::FormatNum(static_cast<int64_t>(_battleData ? _battleData->wall_hp : 0))));
  // Traps.
  if (const int64_t traps = Total(info.trap()); info.trap_size() > 0 && traps > 0) {
    // Entries whose counts add up to 0 show no trap section. Counts of 30 and 20 give a title with
    // 50 and two rows.
    AddRow(_gridSectionTittle, "scout_014",
           StringUtils::Format(LanguageString::GetLang("scout_025"), StringUtils::FormatNum(traps)));
    for (const auto& trap : info.trap())
      AddRow(_gridSectionItem, SoldierName(trap.armyid()),
             StringUtils::FormatNum(static_cast<int64_t>(trap.armynum())));
  }
  // Heroes: the leader, then the others.
  std::vector<common::UserHero> heroes;
  // key_black_hero holds a single hero text, black_hero a comma-separated list of them. The leader
  // is added first and so gets the first box.
  if (_battleData) {
    if (!_battleData->key_black_hero.empty()) heroes.push_back(HeroEntry(_battleData->key_black_hero));
    if (!_battleData->black_hero.empty())
      for (const auto part : SplitListText(_battleData->black_hero, ',')) heroes.push_back(HeroEntry(part));
  }
  AddRow(_gridSectionTittle, "ui_battle_106",
         StringUtils::Format(LanguageString::GetLang("ui_battle_107"), static_cast<int>(heroes.size())));
  if (_gridHeroLst) {
    for (const auto& hero : heroes) {
      // Empty entries from HeroEntry get no box, though the title's number counts them.
      if (hero.heroid() <= 0 || !_gridHeroItem) continue;
      auto copy = GlobalData::CloneItem(&_gridHeroLst->transform(), &_gridHeroItem->transform());
      if (!copy) continue;
      copy->gameObject().SetActive(true);
      if (auto box = copy->gameObject().GetComponent<StatisticsHeroContent>()) box->Init(hero);
    }
    // The boxes are laid out before the grid joins the table, so the table places a grid whose
    // contents are already arranged.
    _gridHeroLst->Reposition();
    MoveIntoTable(_gridHeroLst->transform());
  }
  // Soldiers.
  if (info.army_size() > 0) {
    // This section depends on the number of entries alone, so unlike the traps it also appears
    // when the counts add up to 0.
    AddRow(_gridSectionTittle, "XJGL_ui_009",
           StringUtils::Format("{0}{1}", LanguageString::GetLang("XJGL_ui_002"),
                               StringUtils::FormatNum(Total(info.army()))));
    for (const auto& army : info.army())
      AddRow(_gridSectionItem, SoldierName(army.armyid()),
             StringUtils::FormatNum(static_cast<int64_t>(army.armynum())));
  }
}
