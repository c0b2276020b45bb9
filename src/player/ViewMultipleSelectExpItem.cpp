/*
 * Previews the level a hero reaches when fed the chosen number of experience items.
 * ShowMutiSelectExpItem hands over the hero and calls the inherited Init, which starts the count
 * picker; the picker then reports each count to SelectChange, which redraws the preview. Start
 * fills in the parts that depend on the hero alone. The hero's record is only read here.
 */
#include "player/ViewMultipleSelectExpItem.h"

#include <algorithm>

#include "core/StringUtils.h"
#include "data/CharacterTables.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "net/proto/common.pb.h"
#include "platform/text/NumberFormat.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// The fill of a level bar; a level that needs nothing shows empty rather than dividing by 0.
float Fill(int64_t exp, int64_t need) {
  return need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.0f;
}

}  // namespace

engine::Ref<ViewMultipleSelectExpItem> ViewMultipleSelectExpItem::ShowMutiSelectExpItem(
    int itemID, std::shared_ptr<common::ClientUserHero> heroData, int maxCount, CancelAction cancleBack,
    SureAction sureBack) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewMultipleSelectExpItem>(UIMANAGE_MUTEX::ViewMultipleSelectExpItem,
                                                                 ui ? ui->CenterAnchor() : nullptr, 0.0f);
  if (!window) return {};
  // The hero must be in place before Init, because the picker started there reports its count at
  // once and SelectChange draws nothing without a hero.
  window->HeroData = std::move(heroData);
  // The empty last argument makes RefreshUI fall back to the standard confirm caption.
  window->Init(itemID, maxCount, 1, maxCount, std::move(cancleBack), std::move(sureBack), {});
  return window;
}

void ViewMultipleSelectExpItem::Awake() {
  ViewMultipleSelectItemBase::Awake();
  _labTips = TsTools::FindChildCom<widgets::UILabel>(tr, labTipsPath);
  _labExpState = TsTools::FindChildCom<widgets::UILabel>(tr, labExpStatePath);
  _sprHead = TsTools::FindChildCom<widgets::UISprite>(tr, sprHeadPath);
  _sprQuality = TsTools::FindChildCom<widgets::UISprite>(tr, sprQualityPath);
}

void ViewMultipleSelectExpItem::Start() {
  if (!HeroData) return;
  const auto row =
      TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, HeroData->record.heroid());
  if (_labTips)
    _labTips->SetText(StringUtils::Format(LanguageString::GetLang("Increase_HeroExp"),
                                          row ? LanguageString::GetLang(row->name) : std::string()));
  if (_sprHead && row) _sprHead->SetSpriteName(row->icon);
  if (_sprQuality) _sprQuality->SetSpriteName(std::to_string(HeroData->record.quality()));
}

void ViewMultipleSelectExpItem::SelectChange(int64_t p_selectCount) {
  m_selectCount = p_selectCount;
  if (!m_itemData || !HeroData) return;
  const int level = HeroData->record.level();
  const int64_t heroExp = HeroData->record.heroexp();
  maxLev = UserHeroManager::GetMaxLevLimit();
  // The experience the hero already holds is taken off: a need of 5000 with 200 in hand leaves
  // 4800.
  maxNeed = UserHeroManager::GetMaxExpNeed(level, maxLev) - heroExp;
  const int64_t levelNeed = UserHeroManager::GetUpLevNeedExp(level);
  const float offered = static_cast<float>(p_selectCount * static_cast<int64_t>(m_itemData->para2));
  // Experience beyond the cap is not counted: 3 items of 500 offer 1500, but with a maxNeed of
  // 1200 the preview works with 1200.
  const auto upExp = static_cast<int64_t>(std::min(offered, static_cast<float>(maxNeed)));
  // A separate variable, because heroExp must keep its value for the fill on the left of the
  // arrow, while exp goes with the level reached on the right.
  int64_t exp = heroExp;
  const int curlev = UserHeroManager::GetTargetLev(level, exp, upExp);
  if (!_labExpState) return;
  if (curlev < UserHeroManager::MaxLev()) {
    // A target above the lord's cap leaves the label with its last text.
    if (curlev > maxLev) return;
    _labExpState->SetText(
        StringUtils::Format("Lv.{0}({1}){2}Lv.{3}({4})", level, FormatPercent(Fill(heroExp, levelNeed)), "->",
                            curlev, FormatPercent(Fill(exp, UserHeroManager::GetUpLevNeedExp(curlev)))));
    return;
  }
  _labExpState->SetText(StringUtils::Format("Lv.{0}({1})", curlev, LanguageString::GetLang("已满级")));
}

std::string ViewMultipleSelectExpItem::FormatPercent(float per) {
  return text::ToString((per - 0.004999f) * 100.0f, "n0") + "%";
}
