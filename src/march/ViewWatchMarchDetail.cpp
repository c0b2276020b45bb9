/*
 * Builds the troop and hero part of the march detail window by cloning hidden templates and
 * filling the copies, with the tower level deciding how much each copy tells.
 * ViewWatchMarchDetail::Init works from top to bottom: it drops the copies made for the previous
 * record, adds title and content lines through Line, then hands heroes to WatchMarchHeroContent
 * cells. Lines and cells share the list m_lines, so one pass clears both kinds at the next Init.
 * Both classes look up their widgets once, on first use, so Init doesn't depend on Awake having
 * run.
 */
#include "march/ViewWatchMarchDetail.h"

#include <set>
#include <string>

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/StatisticsRows.h"
#include "ui/TsTools.h"

namespace {

// Facts of the section by the tower level that reveals them.
constexpr int kSectionLevel = 13;      // totals (approximate)
constexpr int kTroopTypeLevel = 15;    // the troop types
constexpr int kTypeCountLevel = 17;    // approximate count per type
constexpr int kSoldierLevel = 19;      // soldier names, hero cells with levels
constexpr int kExactLevel = 21;        // exact totals and counts
constexpr int kHeroQualityLevel = 23;  // hero quality and troop specialty

void Active(const engine::Component* c, bool value) {
  if (c) c->gameObject().SetActive(value);
}

// Only the mark in front makes the number read as approximate; the amount isn't rounded, so 1234
// comes out as the mark followed by 1234.
std::string About(int64_t amount) {
  return LanguageString::GetLang("～") + std::to_string(amount);
}

}  // namespace

// ---- hero cell ----

void WatchMarchHeroContent::FindWidgets() {
  // The flag is set whether or not a widget is found, so a missing one isn't searched for again
  // and stays null; that is why Init tests the refs before use.
  if (m_found) return;
  m_found = true;
  const engine::Transform* root = &transform();
  SprPhotoIcon = TsTools::FindChildCom<widgets::UISprite>(root, "SprPhotoIcon");
  Spr_RankBg = TsTools::FindChildCom<widgets::UISprite>(root, "TsRank/Spr_RankBg");
  Spr_RankLevel = TsTools::FindChildCom<widgets::UISprite>(root, "TsRank/Spr_RankLevel");
  Spr_Quality = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_Quality");
  Lab_Lev = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Lev");
  Spr_LeadType = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_LeadType");
  TsRank = transform().Find("TsRank");
}

// A null data leaves the portrait and the troop specialty icon as the template had them; quality
// and level still show, since they come from the hero record itself.
void WatchMarchHeroContent::Init(std::shared_ptr<RpgHeroClientData> data, const common::UserHero& hero,
                                 int lev) {
  FindWidgets();
  ClientData = std::move(data);
  DataHero = hero;
  if (SprPhotoIcon && ClientData) SprPhotoIcon->SetSpriteName(ClientData->icon);
  const bool quality = lev >= kHeroQualityLevel;
  if (TsRank) TsRank->gameObject().SetActive(quality);
  // This sprite isn't hidden below level 23 as TsRank and Spr_LeadType are; it gets the sprite
  // name "0" instead.
  if (Spr_Quality) Spr_Quality->SetSpriteName(quality ? std::to_string(hero.quality()) : "0");
  Active(Spr_LeadType.Get(), quality);
  // The key numbers run one below corpsType: a corpsType of 3 asks for number 2 in the "000"
  // format. The looked-up text is itself the sprite name.
  if (quality && Spr_LeadType && ClientData)
    Spr_LeadType->SetSpriteName(
        LanguageString::GetLang("SBtype_" + text::ToString(ClientData->corpsType - 1, "000")));
  if (Lab_Lev)
    Lab_Lev->SetText(LanguageString::GetLang("YXty_005") +
                     (lev >= kSoldierLevel ? std::to_string(hero.level()) : LanguageString::GetLang("?")));
}

// ---- section ----

void ViewWatchMarchDetail::FindWidgets() {
  if (m_found) return;
  m_found = true;
  const engine::Transform* root = &transform();
  _gridSectionTittle = TsTools::FindChildCom<StatisticsGridContent>(root, "_gridSectionTittle");
  _gridSectionItem = TsTools::FindChildCom<StatisticsGridContent>(root, "_gridSectionItem");
  _gridHeroItem = TsTools::FindChildCom<WatchMarchHeroContent>(root, "HeroList/_gridHeroItem");
  _grid = TsTools::FindChildCom<widgets::UIGrid>(root, "_grid");
  _gridHeroLst = TsTools::FindChildCom<widgets::UIGrid>(root, "HeroList/_gridHeroLst");
  Active(_gridSectionTittle.Get(), false);  // the templates stay hidden; their copies show
  Active(_gridSectionItem.Get(), false);
  Active(_gridHeroItem.Get(), false);
}

// Without the template or the grid the line is silently dropped, so Init can call this without
// checks of its own.
void ViewWatchMarchDetail::Line(const engine::Ref<StatisticsGridContent>& line, const std::string& key,
                                const std::string& value) {
  if (!line || !_grid) return;
  auto copy = GlobalData::CloneItem(&_grid->transform(), &line->transform());
  if (!copy) return;
  copy->gameObject().SetActive(true);
  // Recorded before the content component is looked up, so a copy lacking one is still destroyed
  // by the next Init.
  m_lines.push_back(copy);
  if (auto content = copy->gameObject().GetComponent<StatisticsGridContent>()) {
    content->SetKey(key);
    content->SetValue(value);
  }
}

// At level 16, for example, the total is approximate, each troop type has one line with "?", the
// hero count is exact and the heroes themselves are a dash line.
void ViewWatchMarchDetail::Init(const world::WatchtowerInfo& info, int level) {
  FindWidgets();
  GlobalData::DestroyItemList(m_lines);
  m_lines.clear();

  std::string total = LanguageString::GetLang("JZdata100000_006");
  if (level < kSectionLevel)
    total += "?";
  else if (level < kExactLevel)
    total += About(info.totalarmyamount());
  else
    total += std::to_string(info.totalarmyamount());
  Line(_gridSectionTittle, LanguageString::GetLang("LWTxx_047"), total);

  if (level < kTroopTypeLevel) {
    Line(_gridSectionItem, "-", "-");
  } else {
    std::set<std::string> types;
    for (const common::ArmyInfo& army : info.army()) {
      // An entry without a table row gets no line at any level, although the name in the row is
      // used only from level 19.
      const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, army.armyid());
      if (!row) continue;
      const std::string type = GlobalData::GetArmyType(army.armyid());
      if (level < kTypeCountLevel) {
        // Several entries of one type share a single line here, as insert reports true only the
        // first time. From level 17 each entry has its own line, so a type can repeat.
        if (types.insert(type).second) Line(_gridSectionItem, type, "?");
      } else if (level < kSoldierLevel) {
        Line(_gridSectionItem, type, About(army.armynum()));
      } else if (level < kExactLevel) {
        Line(_gridSectionItem, LanguageString::GetLang(row->name), About(army.armynum()));
      } else {
        Line(_gridSectionItem, LanguageString::GetLang(row->name), std::to_string(army.armynum()));
      }
    }
  }

  std::string heroes = LanguageString::GetLang("JZdata100000_007");
  // The hero count has no approximate stage: it is "?" below level 13 and exact from there.
  heroes += level < kSectionLevel ? std::string("?") : std::to_string(info.userherolist_size());
  Line(_gridSectionTittle, LanguageString::GetLang("LWTxx_048"), heroes);

  if (level < kSoldierLevel) {
    Line(_gridSectionItem, "-", "-");
  } else if (_gridHeroItem && _gridHeroLst) {
    for (const common::UserHero& hero : info.userherolist()) {
      if (hero.heroid() < 1) continue;
      auto copy = GlobalData::CloneItem(&_gridHeroLst->transform(), &_gridHeroItem->transform());
      if (!copy) continue;
      copy->gameObject().SetActive(true);
      // Cells hang under the hero grid rather than _grid, but they share the lines' list and so
      // their lifetime.
      m_lines.push_back(copy);
      if (auto cell = copy->gameObject().GetComponent<WatchMarchHeroContent>())
        cell->Init(TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, hero.heroid()),
                   hero, level);
    }
    _gridHeroLst->Reposition();
  }
  if (_gridHeroLst && _grid) {
    // The container of the hero grid becomes an item of _grid, so it is laid out with the lines.
    // It isn't in m_lines and survives the clearing, to be reused by the next record. The move
    // changes its path, so the "HeroList/..." lookups rely on having been done once before it.
    if (auto* list = _gridHeroLst->transform().parent()) {
      list->gameObject().SetActive(level >= kSoldierLevel);
      GlobalData::AddChild(&_grid->transform(), list);
    }
  }
  if (_grid) _grid->Reposition();
}
