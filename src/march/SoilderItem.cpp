/*
 * Turns a slider position into a whole number of soldiers used; UpdateUseNum keeps UseNum and
 * LeftNum adding up to OwnNum and writes both labels. InitData has to come before Init, because
 * Init computes the soldiers left from the OwnNum that InitData stored.
 */
#include "march/SoilderItem.h"

#include <string>

#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "ui/TsTools.h"

void SoilderItem::Awake() {
  const engine::Transform* root = &transform();
  _barNum = TsTools::FindChildCom<widgets::UISlider>(root, "Bar_Num");
  _labUseNum = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_UseNum");
  _labOwnNum = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_OwnNum");
  _labType = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Type");
  _sprSoliderPhoto = TsTools::FindChildCom<widgets::UISprite>(root, "Soilder");
}

void SoilderItem::Start() {
  if (_barNum) {
    _barNum->Set(0.0f, false);
    _barNum->onChange.Add(this, &SoilderItem::SliderChange);
  }
  if (_labOwnNum) _labOwnNum->SetText(std::to_string(LeftNum));
}

void SoilderItem::SliderChange() {
  // The product is cut, not rounded: a slider at 0.5 over 25 soldiers uses 12 and leaves 13.
  if (_barNum)
    UpdateUseNum(static_cast<int64_t>(static_cast<double>(_barNum->value()) * static_cast<double>(OwnNum)));
}

void SoilderItem::InitData(const response::UserArmy& army) {
  Army = army;
  OwnNum = army.freecount();
}

void SoilderItem::Init(const std::shared_ptr<SoldierClientData>& soldier) {
  SoliderData = soldier;
  if (soldier) {
    if (_labType) _labType->SetText(LanguageString::GetLang(soldier->name));
    if (_sprSoliderPhoto) _sprSoliderPhoto->SetSpriteName(std::to_string(soldier->id));
  }
  UpdateUseNum(0);
}

void SoilderItem::UpdateUseNum(int64_t n) {
  UseNum = n;
  LeftNum = OwnNum - n;
  if (_labOwnNum) _labOwnNum->SetText(std::to_string(LeftNum));
  if (_labUseNum) _labUseNum->SetText(std::to_string(UseNum));
}

bool SoilderItem::HasValue() const {
  // The slider alone is not enough: at 0.25 over 3 soldiers it stands above 0, yet 0.75 is cut to
  // 0 used.
  return _barNum && _barNum->value() > 0.0f && UseNum > 0;
}

void SoilderItem::All() {
  if (OwnNum <= 0) return;
  if (_barNum) _barNum->Set(1.0f, false);
  UpdateUseNum(OwnNum);
}

void SoilderItem::Reset() {
  if (_barNum) _barNum->Set(0.0f, false);
  UpdateUseNum(0);
}
