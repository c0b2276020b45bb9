/*
 * Draws the two skill tabs of a hero page and opens the tips of a tapped skill. ShowTab switches
 * the active tab object, and Refresh then redraws the active one from UserHeroData and
 * ClientHeroData. The legion tab takes its rows from FillRows, while the battle tab reuses fixed
 * child cells and hands them skill, level and lock through Init. Both tabs give their cells click
 * handlers that lead back to the page's tip methods.
 */
#include "hero/ViewHeroDetailSkillInfo.h"

#include "core/Global.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewShowSkillTips.h"
#include "hero/ViewSkillMarchInfoItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "ui/TsTools.h"

void ViewRpgSkillInfoItem::Awake() {
  // RefreshUI calls Awake itself, so a cell drawn before the engine has woken it still has its
  // widgets; the flag turns the second call into a no-op.
  if (m_awake) return;
  m_awake = true;
  _icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Icon");
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _labLev = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Lev");
  _tsLock = engine::Ref<engine::Transform>(transform().Find("Lock"));
  _labLockLev = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lock/Lab_Rank");
  _btnShowInfo = gameObject().GetComponent<widgets::UIButton>();
}

void ViewRpgSkillInfoItem::Start() {
  // From here on Init draws by itself. An Init that came earlier only stored its values, and the
  // next line draws them.
  isEnable = true;
  if (_skillData) RefreshUI();
  if (_btnShowInfo)
    _btnShowInfo->onClick
        .Add([this] {
          // Runs a copy, because a handler that led to a page refresh would replace onClickSkill
          // while it is being executed. Skill and level are read at the click, so a later Init
          // needs no new registration.
          const auto click = onClickSkill;
          if (click && _skillData) click(_skillData, _lev);
        })
        .Release();
}

void ViewRpgSkillInfoItem::Init(std::shared_ptr<SkillData> skillData, int lev, int skillLock) {
  _skillData = std::move(skillData);
  // A null skill leaves the previous SkillId in place, and RefreshUI then returns without touching
  // the labels.
  SkillId = _skillData ? _skillData->id : SkillId;
  _lev = lev;
  _skillLock = skillLock;
  if (isEnable) RefreshUI();
}

void ViewRpgSkillInfoItem::RefreshUI() {
  Awake();
  if (!_skillData) return;
  if (_labName)
    _labName->SetText(_skillData->name.empty() ? "none" : LanguageString::GetLang(_skillData->name));
  if (_labLev) _labLev->SetText("Lv." + std::to_string(_lev));
  if (_icon) _icon->SetSpriteName(_skillData->icon);
  // A lock of 20 shows the Lock object with "Lev.20"; -1 hides it, and with it the "Lev.-1"
  // written below, as that label is a child of Lock.
  if (_tsLock) _tsLock->gameObject().SetActive(_skillLock > 0);
  if (_labLockLev) _labLockLev->SetText("Lev." + std::to_string(_skillLock));
}

void ViewHeroDetailSkillInfo::Awake() {
  // Refresh calls Awake each time. Without the flag it would switch back to the legion tab and
  // hide the battle tab before that could be drawn.
  if (m_awake) return;
  m_awake = true;
  _btnRpgSkill = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_RpgSkill");
  _btnMarchSkill = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_MarchSkill");
  _tsMarchInfo = engine::Ref<engine::Transform>(transform().Find("MarchSkillInfo"));
  _tabMarchSkill = TsTools::FindChildCom<widgets::UITable>(_tsMarchInfo, "Tab_MarchSkill");
  _labCtrlNum = TsTools::FindChildCom<widgets::UILabel>(_tsMarchInfo, "Lab_CtrlNum");
  _labCtrlType = TsTools::FindChildCom<widgets::UILabel>(_tsMarchInfo, "Lab_CtrlType");
  _objMarchSkillItem = engine::Ref<engine::Transform>(transform().Find("ViewSkillMarchInfoItem_Small"));
  _objMarchSkillItemBig = engine::Ref<engine::Transform>(transform().Find("ViewSkillMarchInfoItem_Big"));
  _tsRpgSkill = engine::Ref<engine::Transform>(transform().Find("RpgSkillInfo"));
  _tsShowSkillTips = TsTools::FindChildCom<ViewShowSkillTips>(&transform(), "ViewShowSkillTips");
  _tsShowLegionSkillTips =
      TsTools::FindChildCom<ViewShowMarchSkillTips>(&transform(), "ViewShowMarchSkillTips");
  for (const auto& row : {_objMarchSkillItem, _objMarchSkillItemBig})
    if (row) row->gameObject().SetActive(false);
  if (_tsShowLegionSkillTips) _tsShowLegionSkillTips->gameObject().SetActive(false);
  if (_tsRpgSkill) _tsRpgSkill->gameObject().SetActive(false);
  if (_tsMarchInfo) _tsMarchInfo->gameObject().SetActive(true);
}

void ViewHeroDetailSkillInfo::Start() {
  if (_btnRpgSkill) _btnRpgSkill->onClick.Add([this] { ShowTab(true); }).Release();
  if (_btnMarchSkill) _btnMarchSkill->onClick.Add([this] { ShowTab(false); }).Release();
}

void ViewHeroDetailSkillInfo::ShowTab(bool battle) {
  ViewShowSkillTips::CloseView();
  ViewShowMarchSkillTips::CloseView();
  if (_tsRpgSkill) _tsRpgSkill->gameObject().SetActive(battle);
  if (_tsMarchInfo) _tsMarchInfo->gameObject().SetActive(!battle);
  // Must follow the SetActive calls, since Refresh picks the tab to draw by activeSelf.
  Refresh();
}

void ViewHeroDetailSkillInfo::Refresh() {
  Awake();
  if (!ClientHeroData || !UserHeroData) return;
  if (_tsMarchInfo && _tsMarchInfo->gameObject().activeSelf()) RefreshLegion();
  if (_tsRpgSkill && _tsRpgSkill->gameObject().activeSelf()) RefreshBattle();
}

void ViewHeroDetailSkillInfo::RefreshLegion() {
  auto& hero = *UserHeroData;
  if (_labCtrlNum) _labCtrlNum->SetText(std::to_string(hero.LeadArmyNum()));
  if (_labCtrlType) _labCtrlType->SetText(hero.LeadArmyType());
  _lstMarchInfoItems.clear();
  if (!_tabMarchSkill) return;
  _lstMarchInfoItems = ViewSkillMarchInfoItem::FillRows(
      hero, _tabMarchSkill->transform(), _objMarchSkillItemBig.Get(), _objMarchSkillItem.Get());
  for (const auto& row : _lstMarchInfoItems) {
    engine::Ref<ViewSkillMarchInfoItem> item = row;
    // The click's own arguments are ignored: the tips take quality, lock and text from the row.
    // The handler holds its own reference to the row, so it does not depend on the list, which the
    // next refresh clears.
    row->onClickSkill = [this, item](const std::shared_ptr<EffectBuffData>&, int) {
      if (item) ShowLegionSkillTips(*item);
    };
  }
}

void ViewHeroDetailSkillInfo::RefreshBattle() {
  _lstRpgSkillInfoItems.clear();
  auto& hero = *UserHeroData;
  const bool hasRank = static_cast<bool>(hero.RankData());
  for (int index = 1; index <= 4; ++index) {
    const int unlock = Global::getIntConstantConfigParam("hero_rpg_skill_unlock_" + std::to_string(index));
    const int id = ClientHeroData->GetCharacterSkillID(index);
    // Holds the unlock level only while the hero is below it: with unlock 20, level 15 gives 20
    // and level 20 gives -1. A hero without RankData gets -1 at any level.
    const int lock = hasRank && hero.record.level() < unlock ? unlock : -1;
    if (id < 0) continue;
    auto skill = TableTool<SkillData>::GetTableDataRow(TableType::SkillData, id);
    // Skill numbers run from 1 to 4 but the children are named from 0, so skill 1 is drawn in
    // child "0".
    auto cell = TsTools::FindChildCom<ViewRpgSkillInfoItem>(_tsRpgSkill, std::to_string(index - 1));
    if (!skill || !cell) continue;
    cell->gameObject().SetActive(true);
    cell->Init(skill, hero.GetCharacterSkillLev(index), lock);
    engine::Ref<ViewRpgSkillInfoItem> self = cell;
    cell->onClickSkill = [this, self](const std::shared_ptr<SkillData>& data, int lev) {
      // The callback carries only skill and level, so the lock is read from the cell at the click.
      if (self) ShowSkillTips(1, lev, data, self->_skillLock);
    };
    _lstRpgSkillInfoItems.push_back(cell);
  }
}

void ViewHeroDetailSkillInfo::ShowSkillTips(int type, int lev, const std::shared_ptr<SkillData>& data,
                                            int skillLock) {
  if (!_tsShowSkillTips) return;
  _tsShowSkillTips->gameObject().SetActive(true);
  _tsShowSkillTips->InitSkillData(type, lev, data, skillLock);
}

void ViewHeroDetailSkillInfo::ShowLegionSkillTips(const ViewSkillMarchInfoItem& legionSkill) {
  if (!_tsShowLegionSkillTips) return;
  _tsShowLegionSkillTips->gameObject().SetActive(true);
  _tsShowLegionSkillTips->InitSkillData(legionSkill.QualityLev, legionSkill.IsLock, legionSkill.UnLockRank,
                                        legionSkill.LegionSkillData, legionSkill.Desc());
}
