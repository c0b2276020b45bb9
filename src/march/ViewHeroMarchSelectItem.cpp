/*
 * Shows one hero slot of a march and follows the selection panel's change callback, which a slot
 * listens to while enabled. On an added hero, the first empty slot to be called takes it and sets
 * a shared lock so that the others pass. On a removal, the slot holding that hero empties itself
 * and the other filled ones move to their new places. A slot is empty when its hero id is -1.
 */
#include "march/ViewHeroMarchSelectItem.h"

#include "core/ClientContext.h"
#include "data/CharacterTables.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewSelectMarchHero.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

namespace {

struct MarchSlotState {
  // Set by the slot that takes an added hero and not cleared here, so it has to be false again
  // before the next add, or no empty slot takes the hero.
  bool isLock = false;
  int64_t maxHeroMarch = 0;
};
MarchSlotState& State() {
  return ClientState<MarchSlotState>();
}

constexpr float kSpringAfterAdd = 8.0f;
constexpr float kSpringAfterRemove = 10.0f;

HeroPtr EmptyRecord() {
  // A new record each time: slots replace their record instead of emptying it, so one already
  // handed to the panel on a click keeps its hero.
  auto record = std::make_shared<common::ClientUserHero>();
  record->record.set_heroid(-1);
  return record;
}

}  // namespace

bool& ViewHeroMarchSelectItem::isLock() {
  return State().isLock;
}

int64_t& ViewHeroMarchSelectItem::MaxHeroMarch() {
  return State().maxHeroMarch;
}

void ViewHeroMarchSelectItem::Awake() {
  // RefreshUI, Clear and SetUI call this too, so that the widgets are found before they are used;
  // the flag keeps the click handler from being added twice.
  if (m_awake) return;
  m_awake = true;
  const engine::Transform* root = &transform();
  _labRank = TsTools::FindChildCom<widgets::UILabel>(root, "Select/Lab_Rank");
  _labLev = TsTools::FindChildCom<widgets::UILabel>(root, "Select/Lab_Lev");
  _sprHead = TsTools::FindChildCom<widgets::UISprite>(root, "Select/Spr_Head");
  _sprRank = TsTools::FindChildCom<widgets::UISprite>(root, "Select/Spr_Rank");
  _sprQuality = TsTools::FindChildCom<widgets::UISprite>(root, "Img_Bg");
  m_select = engine::Ref<engine::Transform>(transform().Find("Select"));
  m_bg = engine::Ref<engine::Transform>(transform().Find("Img_Bg"));
  _btnExped = gameObject().GetComponent<widgets::UIButton>();
  if (_btnExped) _btnExped->onClick.Add(this, &ViewHeroMarchSelectItem::ItemOnClick);
  if (!UserHeroData) UserHeroData = EmptyRecord();
}

void ViewHeroMarchSelectItem::OnEnable() {
  ViewSelectMarchHero::SelectHeroCallBack().Add(this, &ViewHeroMarchSelectItem::RefreshUI);
  SetUI();
}

void ViewHeroMarchSelectItem::OnDisable() {
  ViewSelectMarchHero::SelectHeroCallBack().Remove(this, &ViewHeroMarchSelectItem::RefreshUI);
  UserHeroData = EmptyRecord();
  ClientData = nullptr;
}

int ViewHeroMarchSelectItem::HeroId() const {
  return UserHeroData ? UserHeroData->record.heroid() : -1;
}

void ViewHeroMarchSelectItem::MoveTo(int place, float strength) {
  // A place of -1, the value RefreshUI starts with, leaves the slot where it is.
  if (place < 0 || place >= static_cast<int>(posVecArr.size())) return;
  const glm::vec3& position = posVecArr[static_cast<std::size_t>(place)];
  if (strength > 0.0f)
    widgets::SpringPosition::Begin(gameObject(), position, strength);
  else
    transform().SetLocalPosition(position);
}

void ViewHeroMarchSelectItem::RefreshUI() {
  Awake();
  const auto& panel = ViewSelectMarchHero::Instance();
  if (!panel) return;
  int place = -1;
  const int changed = ViewSelectMarchHero::changeHeroID();
  if (ViewSelectMarchHero::isAdd()) {
    if (HeroId() != -1) {
      if (panel->IsSelectHero(HeroId(), place)) MoveTo(place, kSpringAfterAdd);
      return;
    }
    if (isLock()) return;
    isLock() = true;
    auto record = EmptyRecord();
    record->record.set_heroid(changed);
    if (const auto owned = UserHeroManager::GetOwnHero(changed)) {
      record->record.set_level(owned->record.level());
      record->record.set_quality(owned->record.quality());
      record->record.set_rank(owned->record.rank());
      ClientData = owned->ClientData();
    } else {
      ClientData = nullptr;
    }
    UserHeroData = record;
    panel->IsSelectHero(changed, place);
    // The slot was empty until now, so it is put in place at once instead of springing there from
    // an old position.
    MoveTo(place, 0.0f);
    SetUI();
    return;
  }
  if (HeroId() == changed) {
    UserHeroData = EmptyRecord();
    ClientData = nullptr;
  } else if (panel->IsSelectHero(HeroId(), place)) {
    MoveTo(place, kSpringAfterRemove);
  }
  SetUI();
}

void ViewHeroMarchSelectItem::Clear() {
  Awake();
  UserHeroData = EmptyRecord();
  ClientData = nullptr;
  SetUI();
}

void ViewHeroMarchSelectItem::SetUI() {
  Awake();
  // An empty slot and a hero id without a table row look the same: both parts are hidden and the
  // widgets keep their last contents.
  const auto row =
      HeroId() == -1 ? nullptr
                     : TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, HeroId());
  if (m_select) m_select->gameObject().SetActive(row != nullptr);
  if (m_bg) m_bg->gameObject().SetActive(row != nullptr);
  if (!row || !UserHeroData) return;
  const auto& hero = *UserHeroData;
  if (_sprHead) _sprHead->SetSpriteName(row->icon);
  if (_labRank) _labRank->SetText("");
  if (_labLev) _labLev->SetText(std::to_string(hero.record.level()));
  if (_sprRank) _sprRank->SetSpriteName(std::to_string(hero.record.rank()));
  if (_sprQuality) _sprQuality->SetSpriteName(hero.StrQuality());
}

void ViewHeroMarchSelectItem::ItemOnClick() {
  const auto& window = ViewMarchTroops::Instance();
  // Outside hero selection a click asks the window to switch state and leaves the hero in place;
  // during selection the same click hands the hero to the panel for removal.
  if (window && !window->IsSelectHero) {
    window->ChangeState(true);
    return;
  }
  const auto& panel = ViewSelectMarchHero::Instance();
  if (panel && HeroId() != -1) panel->SelectHeroChange(false, UserHeroData);
}
