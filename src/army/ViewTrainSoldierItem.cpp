/*
 * Fills one row of a soldier list from a soldier table entry and updates its count, lock and
 * selection markers. The widgets are found in Awake, so an Init that runs earlier has nothing to
 * draw on.
 */
#include "army/ViewTrainSoldierItem.h"

#include <string>

#include "data/LanguageString.h"
#include "ui/TsTools.h"

namespace {
const widgets::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const widgets::Color kColour{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void ViewTrainSoldierItem::Awake() {
  _sprSoliderPhoto = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Type");
  Lab_Name = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Des");
  Lab_Num = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_OwnNum");
  if (auto selected = transform().Find("selected"))
    selectedObj = engine::Ref<engine::GameObject>(&selected->gameObject());
}

// A marker that was found is kept; a failed search is repeated on the next call.
engine::Ref<engine::GameObject> ViewTrainSoldierItem::LockObj() {
  if (!_lock)
    if (auto lock = transform().Find("Lock")) _lock = engine::Ref<engine::GameObject>(&lock->gameObject());
  return _lock;
}

void ViewTrainSoldierItem::Init(std::shared_ptr<SoldierClientData> data) {
  SoliderData = std::move(data);
  if (_sprSoliderPhoto && SoliderData) _sprSoliderPhoto->SetSpriteName(std::to_string(SoliderData->id));
  // The count reads 0 until InitNum is called, so the real number has to be set after Init.
  InitNum(0);
}

void ViewTrainSoldierItem::Init(std::shared_ptr<SoldierClientData> data, bool unLocked) {
  Init(std::move(data));
  // Set before the marker and the tint, which both read it. The shorter Init leaves all three as
  // they were.
  unLock = unLocked;
  if (Lab_Name && SoliderData) Lab_Name->SetText(LanguageString::GetLang(SoliderData->name));
  if (auto lock = LockObj()) lock->SetActive(!unLock);
  if (_sprSoliderPhoto) _sprSoliderPhoto->SetColor(unLock ? kColour : kGrey);
}

void ViewTrainSoldierItem::InitNum(int64_t num) {
  if (Lab_Num) Lab_Num->SetText(std::to_string(num));
}

void ViewTrainSoldierItem::SetSelected(bool selected) {
  if (selectedObj && selectedObj->activeSelf() != selected) selectedObj->SetActive(selected);
}
