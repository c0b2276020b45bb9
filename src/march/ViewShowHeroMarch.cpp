/*
 * Fills a tips panel for one hero: Init draws the head cell and has ViewSkillMarchInfoItem build
 * the skill rows from two hidden templates.
 */
#include "march/ViewShowHeroMarch.h"

#include "hero/UserHeroExt.h"
#include "hero/ViewSkillMarchInfoItem.h"
#include "march/ViewMarchHeroItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UITable.h"
#include "ui/TsTools.h"

void ViewShowHeroMarch::Awake() {
  // Init calls this method too, so the flag keeps a second run from adding another close handler.
  if (m_awake) return;
  m_awake = true;
  HeroView = TsTools::FindChildCom<ViewMarchHeroItem>(&transform(), "ViewMarchHeroItem");
  _tabMarchSkill = TsTools::FindChildCom<widgets::UITable>(&transform(), "Tab_MarchSkill");
  _objMarchSkillItem = engine::Ref<engine::Transform>(transform().Find("ViewSkillMarchInfoItem_Small"));
  _objMarchSkillItemBig = engine::Ref<engine::Transform>(transform().Find("ViewSkillMarchInfoItem_Big"));
  for (const auto& row : {_objMarchSkillItem, _objMarchSkillItemBig})
    if (row) row->gameObject().SetActive(false);
  BtnClose = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Close");
  if (BtnClose) BtnClose->onClick.Add([this] { gameObject().SetActive(false); }).Release();
}

void ViewShowHeroMarch::Init(const HeroPtr& hero) {
  // The widgets must be found before use, even if the engine has not yet woken the panel. A null
  // hero then leaves the former content standing.
  Awake();
  if (!hero) return;
  if (HeroView) {
    HeroView->Init(hero);
    HeroView->RefreshUI();
  }
  if (_tabMarchSkill)
    ViewSkillMarchInfoItem::FillRows(*hero, _tabMarchSkill->transform(), _objMarchSkillItemBig.Get(),
                                     _objMarchSkillItem.Get());
}
