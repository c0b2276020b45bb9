/*
 * Registers the hero windows, pages and cells under string names and then fills hook slots, so
 * that code which knows only the hooks can open the tips and the hero window. Pages take a route
 * of their own because their tab type is read from a template property. RegisterHeroSubsystem
 * calls this after registering its own windows and cells.
 */
#include "hero/HeroWindows.h"

#include "hero/HeroTipsHooks.h"
#include "hero/PageBaseRpgHero.h"
#include "hero/ViewHeroBag.h"
#include "hero/ViewHeroDetail.h"
#include "hero/ViewHeroDetailEquipInfo.h"
#include "hero/ViewHeroDetailPropInfo.h"
#include "hero/ViewHeroDetailSkillInfo.h"
#include "hero/ViewHeroEquips.h"
#include "hero/ViewHeroMedals.h"
#include "hero/ViewRpgHero.h"
#include "hero/ViewSelectDiamonOrFree.h"
#include "hero/ViewShowSkillTips.h"
#include "hero/ViewSkillMarchInfoItem.h"
#include "hero/ViewTrophieGoodTips.h"
#include "hero/ViewUserOrSaleGoodTips.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/OptionMenuActions.h"
#include "ui/UIComponentTypes.h"

void RegisterHeroWindows() {
  using engine::ComponentRegistry;
  // The string is the name a class is registered under and is separate from the C++ identifier, so
  // renaming a class must leave the string alone unless whatever uses that name changes too.
  RegisterWindowType<ViewRpgHero>("ViewRpgHero");
  RegisterWindowType<ViewHeroDetail>("ViewHeroDetail");
  RegisterWindowType<ViewSelectDiamonOrFreeUpRank>("ViewSelectDiamonOrFreeUpRank");
  RegisterWindowType<ViewSelectDiamonOrFreeUpQuality>("ViewSelectDiamonOrFreeUpQuality");
  RegisterWindowType<ViewHeroUpRank>("ViewHeroUpRank");
  RegisterWindowType<ViewGetPathInLevelMedal>("ViewGetPathInLevelMedal");
  RegisterWindowType<ViewGotNewHero>("ViewGotNewHero");
  RegisterWindowType<ViewTrophieGoodTips>("ViewTrophieGoodTips");
  RegisterWindowType<ViewUserOrSaleGoodTips>("ViewUserOrSaleGoodTips");

  // A page the template gives no class of its own.
  RegisterHeroPage<PageBaseRpgHero>("PageBaseRpgHero");
  // RegisterHeroPage adds the PageType property to the plain registration. Without it a page would
  // keep EmTabType::None, and CollectHeroPages, which files pages by that value, would keep only
  // the first such page of a window.
  RegisterHeroPage<ViewHeroBag>("ViewHeroBag");
  RegisterHeroPage<ViewHeroFragBag>("ViewHeroFragBag");
  RegisterHeroPage<ViewHeroDetailEquipInfo>("ViewHeroDetailEquipInfo");
  RegisterHeroPage<ViewHeroDetailPropInfo>("ViewHeroDetailPropInfo");
  RegisterHeroPage<ViewHeroDetailSkillInfo>("ViewHeroDetailSkillInfo");

  // Plain registration reads no PageType, so a new tab page belongs in the group above.
  ComponentRegistry::Register<ViewHeroBagItem>("ViewHeroBagItem");
  ComponentRegistry::Register<ViewNewHeroBagItem>("ViewNewHeroBagItem");
  ComponentRegistry::Register<ViewRpgEquipItem>("ViewRpgEquipItem");
  ComponentRegistry::Register<ViewHeroEquips>("ViewHeroEquips");
  ComponentRegistry::Register<ViewHeroDetailBaseInfo>("ViewHeroDetailBaseInfo");
  ComponentRegistry::Register<ViewHeroPropItem>("ViewHeroPropItem");
  ComponentRegistry::Register<ViewHeroDetailPropItem>("ViewHeroDetailPropItem");
  ComponentRegistry::Register<ViewShowPropTips>("ViewShowPropTips");
  ComponentRegistry::Register<ViewHeroDetailEquipBaseInfo>("ViewHeroDetailEquipBaseInfo");
  ComponentRegistry::Register<ViewHeroFragBagItem>("ViewHeroFragBagItem");
  ComponentRegistry::Register<ViewHeroMetalNumItem>("ViewHeroMetalNumItem");
  ComponentRegistry::Register<ViewHeroDetailEquipMetalInfo>("ViewHeroDetailEquipMetalInfo");
  ComponentRegistry::Register<ViewRpgItemDetailTipMedal>("ViewRpgItemDetailTipMedal");
  ComponentRegistry::Register<ViewTrophieComposeTips>("ViewTrophieComposeTips");
  ComponentRegistry::Register<ViewSkillMarchInfoItem>("ViewSkillMarchInfoItem");
  ComponentRegistry::Register<ViewRpgSkillInfoItem>("ViewRpgSkillInfoItem");
  ComponentRegistry::Register<ViewShowMarchSkillTips>("ViewShowMarchSkillTips");
  ComponentRegistry::Register<ViewShowSkillTips>("ViewShowSkillTips");

  // The slots are filled in the shared hook object itself; with auto in place of auto& they would
  // go to a local copy and be lost.
  auto& tips = HeroTipsHooks::Current();
  tips.ShowTrophieTips = [](int heroId, int heroLev, const std::shared_ptr<ItemClientData>& item,
                            const std::shared_ptr<TrophieData>& trophy, int pos, int ownNum, EmRpgGood kind,
                            EmEquipState state, EmEquipStyle style) {
    // heroId, heroLev, pos and ownNum are all int, so a swapped pair would compile without notice.
    ViewTrophieGoodTips::ShowTrophieTips(heroId, heroLev, item, trophy, pos, ownNum, kind, state, style);
  };
  tips.TogShowTrophieTips = [](bool show) { ViewTrophieGoodTips::TogShow(show); };
  HeroItemHooks::Current().ShowUseOrSaleTips = [](const std::shared_ptr<ItemClientData>& item, int ownNum,
                                                  EmRpgGood kind) {
    ViewUserOrSaleGoodTips::ShowUseOrSaleTips(item, ownNum, kind);
  };

  OptionMenuActions::Current().ShowRpgHeroBag = [] { ViewRpgHero::ShowRpgHeroBag(); };
}
