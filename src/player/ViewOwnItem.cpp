/*
 * Draws one item cell from the item row and owned count last given to Init. Data and widgets may
 * arrive in either order: Redraw does nothing until Awake has looked up the children and GoodData
 * is set, and Start draws again, so an Init before Awake is not lost.
 */
#include "player/ViewOwnItem.h"

#include "core/StringUtils.h"
#include "data/ItemClientDataExtent.h"
#include "data/LanguageString.h"
#include "ui/TsTools.h"

void ViewOwnItem::Awake() {
  _sprBg = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Bg");
  _sprIcon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Icon");
  _labNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Num");
  _labOwnNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Own");
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  m_found = true;
}

void ViewOwnItem::Start() {
  if (GoodData) Redraw();
}

void ViewOwnItem::Init(const std::shared_ptr<ItemClientData>& data, int count) {
  GoodData = data;
  _ownNum = count;
  Redraw();
}

// A missing child leaves the reference empty, so the next call searches again.
engine::Ref<engine::Transform> ViewOwnItem::TsTipPos() {
  if (!_tsTipPos) _tsTipPos = transform().Find("TipPos");
  return _tsTipPos;
}

void ViewOwnItem::Redraw() {
  if (!m_found || !GoodData) return;
  // The frame sprite is named by the quality number: quality 3 picks "3".
  if (_sprBg) _sprBg->SetSpriteName(std::to_string(GoodData->quality));
  if (_sprIcon) _sprIcon->SetSpriteName(GoodData->icon);
  if (_labNum) _labNum->SetText(GoodData->icon_num);
  if (_labName) _labName->SetText(ItemClientDataExtent::GetName(GoodData.get()));
  if (_labOwnNum)
    _labOwnNum->SetText(StringUtils::Format("{0}{1}", LanguageString::GetLang("BB_ui_000"), _ownNum));
}
