/*
 * Draws one hero cell and turns taps into choose or take-out calls on the handler given to Init.
 * The chosen mark follows ViewSelectMarchHero: while enabled, the cell listens to its callback and
 * RefreshUI asks the panel again whether the hero is chosen. Init only stores the data; drawing
 * comes from Start, the callback or a direct RefreshUI.
 */
#include "march/ViewMarchHeroItem.h"

#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "hero/UserHeroExt.h"
#include "march/ViewSelectMarchHero.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

namespace {

void Hud(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

}  // namespace

void ViewMarchHeroItem::Awake() {
  // Init and RefreshUI call Awake themselves, as they may run before the engine does. Without this
  // guard the tap handlers would be bound twice, and one tap would choose the hero and take it out
  // again.
  if (m_awake) return;
  m_awake = true;
  _labLev = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Lev");
  _sprHeroIcon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Head");
  _labLeadType = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_LeadType");
  _labLeadNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_LeadNum");
  _sprLeadType = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_LeadType");
  _sprQuality = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Quality");
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _sprRank = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Rank");
  _tsSelect = engine::Ref<engine::Transform>(transform().Find("Select"));
  _btnSelf = gameObject().GetComponent<widgets::UIButton>();
  if (_btnSelf) _btnSelf->onClick.Add(this, &ViewMarchHeroItem::ItemOnClick);
  _btnHeroDetail = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Spr_Head");
  if (_btnHeroDetail)
    _btnHeroDetail->onClick
        .Add([this] {
          // Reads the hero at tap time, so a cell given another hero by Init shows the tips of the
          // new one.
          if (UserHeroData) onShowDetail.Invoke(true, UserHeroData);
        })
        .Release();
}

void ViewMarchHeroItem::Start() {
  RefreshUI();
}

void ViewMarchHeroItem::OnEnable() {
  ViewSelectMarchHero::SelectHeroCallBack().Add(this, &ViewMarchHeroItem::RefreshUI);
}

void ViewMarchHeroItem::OnDisable() {
  ViewSelectMarchHero::SelectHeroCallBack().Remove(this, &ViewMarchHeroItem::RefreshUI);
}

void ViewMarchHeroItem::ItemOnClick() {
  if (!UserHeroData) return;
  const auto& panel = ViewSelectMarchHero::Instance();
  // The maximum blocks only a new choice; a hero already chosen can still be taken out of a full
  // panel.
  if (panel && panel->IsSelectMaxCount() && !_isExped) {
    Hud("[ff0000]出战人数已达到上限[-]");
    return;
  }
  // Only state 1 counts as idle. The check comes before the flip, so a refused tap leaves flag and
  // mark unchanged.
  if (UserHeroData->record.state() != 1) {
    Hud("该英雄处于忙碌状态！");
    return;
  }
  _isExped = !_isExped;
  if (_tsSelect) _tsSelect->gameObject().SetActive(_isExped);
  onSelectHero.Invoke(_isExped, UserHeroData);
}

void ViewMarchHeroItem::Init(HeroPtr hero, const OnSelectHero& onSelect) {
  Awake();
  UserHeroData = std::move(hero);
  // Reads the member, since the parameter has just been moved from. A null hero gives no row and
  // id 0, and RefreshUI then draws nothing.
  ClientData = UserHeroData ? UserHeroData->ClientData() : nullptr;
  _id = UserHeroData ? UserHeroData->record.heroid() : 0;
  onSelectHero = onSelect;
}

// Sets the same mark as _isExped but not that flag, so the next full RefreshUI overwrites the mark
// with the chosen state.
void ViewMarchHeroItem::SetIsSelect(bool select) {
  _isSelect = select;
  if (_tsSelect) _tsSelect->gameObject().SetActive(select);
}

void ViewMarchHeroItem::RefreshUI() {
  Awake();
  if (!UserHeroData || !ClientData) return;
  // Comes before the visibility check, so an inactive cell still learns whether its hero is
  // chosen. Without a panel the last value stays.
  if (const auto& panel = ViewSelectMarchHero::Instance()) _isExped = panel->IsSelectHero(Id(), m_index);
  if (!gameObject().activeInHierarchy()) return;
  auto& hero = *UserHeroData;
  if (_sprHeroIcon) _sprHeroIcon->SetSpriteName(ClientData->icon);
  if (_labLev) _labLev->SetText(std::to_string(hero.record.level()));
  if (_labLeadType) _labLeadType->SetText(hero.LeadArmyType());
  if (_labLeadNum) _labLeadNum->SetText(std::to_string(hero.LeadArmyNum()));
  if (_sprQuality) _sprQuality->SetSpriteName(hero.StrQuality());
  if (_sprRank) _sprRank->SetSpriteName(std::to_string(hero.record.rank()));
  if (_labName) _labName->SetText(LanguageString::GetLang(ClientData->name));
  if (_tsSelect) _tsSelect->gameObject().SetActive(_isExped);
}
