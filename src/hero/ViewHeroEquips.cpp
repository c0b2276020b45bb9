#include "hero/ViewHeroEquips.h"

#include "data/ItemTables.h"
#include "data/HeroTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/HeroTipsHooks.h"
#include "hero/ViewHeroDetail.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemManage.h"
#include "ui/TsTools.h"

namespace {

constexpr widgets::Color kNotWorn{112.0f / 255.0f, 100.0f / 255.0f, 0.0f, 1.0f};

// The hero's slot field of number pos + 1; -1 outside 0 ... 5.
int WornValue(const common::UserHero& hero, int pos) {
  switch (pos) {
    case 0: return hero.equipslot1();
    case 1: return hero.equipslot2();
    case 2: return hero.equipslot3();
    case 3: return hero.equipslot4();
    case 4: return hero.equipslot5();
    case 5: return hero.equipslot6();
    default: return -1;
  }
}

}  // namespace

// ---- [SECTION] One slot -----------------------------------------------------------------------

void ViewRpgEquipItem::Awake() {
  SprItem = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Item");
  SprQualityBg = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_QualityBg");
  SprAdd = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Add");
  LabState = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_State");
  BtnItem = gameObject().GetComponent<widgets::UIButton>();
  if (auto green = transform().Find("Spr_Green")) SprGreen = engine::Ref<engine::GameObject>(&green->gameObject());
}

void ViewRpgEquipItem::InitData(HeroPtr hero, std::shared_ptr<ItemClientData> client,
                                std::shared_ptr<TrophieData> equipData, int pos, EmEquipState state,
                                EmEquipStyle style) {
  _userHeroData = std::move(hero);
  ClientData = std::move(client);
  EquipData = std::move(equipData);
  _pos = pos;
  State = state;
  EquipStyle = style;
  Refresh();
}

void ViewRpgEquipItem::Refresh() {
  if (!ClientData) return;
  if (SprItem) SprItem->SetSpriteName(ClientData->icon);
  // The look of a slot not worn: the empty frame, a dim icon, the plus mark when it can be filled.
  auto notWorn = [this](const char* addSprite, const char* colour, const char* key, bool green) {
    if (BtnItem) BtnItem->normalSprite = "0";
    if (SprQualityBg) SprQualityBg->SetSpriteName("0_bg");
    if (SprItem) SprItem->SetColor(kNotWorn);
    if (SprAdd) {
      SprAdd->gameObject().SetActive(addSprite != nullptr);
      if (addSprite) SprAdd->SetSpriteName(addSprite);
    }
    if (LabState) LabState->SetText(std::string(colour) + LanguageString::GetLang(key));
    if (SprGreen) SprGreen->SetActive(green);
  };
  switch (State) {
    case EmEquipState::LevelLimitButOwn:
    case EmEquipState::LevelLimitButCanGet: notWorn("img_dropitem01", "[FFFF00FF]", "YXzlp_002", false); break;
    case EmEquipState::LevelLimitAndNoGood:
    case EmEquipState::LevelEnoughButNoGood: notWorn(nullptr, "[FFFF00FF]", "YXzlp_003", false); break;
    case EmEquipState::LevelEnoughAndOwn:
    case EmEquipState::LevelEnoughAndCanGet: notWorn("img_dropitem02", "[00FF00FF]", "YXzlp_001", true); break;
    case EmEquipState::Equip: {
      const std::string quality = std::to_string(ClientData->quality);
      if (BtnItem) BtnItem->normalSprite = quality;
      if (SprQualityBg) SprQualityBg->SetSpriteName(quality + "_bg");
      if (SprItem) SprItem->SetColor(widgets::kWhite);
      if (SprAdd) SprAdd->gameObject().SetActive(false);
      if (LabState) LabState->SetText("");
      if (SprGreen) SprGreen->SetActive(false);
      break;
    }
    case EmEquipState::None: break;
  }
  if (EquipStyle != EmEquipStyle::HeroBag) return;
  // The hero bag shows worn trophies only.
  if (LabState) LabState->SetText("");
  if (SprGreen) SprGreen->SetActive(false);
  if (State != EmEquipState::Equip) {
    if (SprItem) SprItem->SetSpriteName("");
    if (BtnItem) BtnItem->normalSprite = "None";
  }
}

// ---- [SECTION] The strip ----------------------------------------------------------------------

void ViewHeroEquips::Init(HeroPtr userHero, EmEquipStyle style) {
  UserHeroData = std::move(userHero);
  LstEquips = UserHeroData ? UserHeroData->LstEquipItem(style) : nullptr;
  EquipStyle = style;
  equipCount = 0;
  Refresh();
}

void ViewHeroEquips::UpdateHero(EmHeroOption option, const HeroPtr& heroData) {
  UserHeroData = heroData;
  if (option == EmHeroOption::EquipItem) Init(heroData, EmEquipStyle::HeroBag);
}

bool ViewHeroEquips::IsFull() const {
  return LstEquips && equipCount == static_cast<int>(LstEquips->size());
}

void ViewHeroEquips::Refresh() {
  if (!LstEquips || !UserHeroData) return;
  for (const auto& [pos, trophy] : *LstEquips) {
    if (!trophy) continue;
    auto slot = transform().Find(std::to_string(pos));
    auto cell = slot ? TsTools::FindChildCom<ViewRpgEquipItem>(slot, "ViewRpgEquipItem")
                     : engine::Ref<ViewRpgEquipItem>();
    if (!cell) continue;
    auto item = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, trophy->id);
    const int worn = WornValue(UserHeroData->record, pos);
    if (ViewHeroDetail::Preview()) {
      cell->InitData(UserHeroData, item, trophy, pos, EmEquipState::Equip, EquipStyle);
      if (cell->BtnItem) cell->BtnItem->onClick.Clear();
      continue;
    }
    EmEquipState state = EmEquipState::Equip;
    if (EquipStyle == EmEquipStyle::UpRank) {
      state = EmEquipState::Equip;
    } else if (worn < 1) {
      state = EquipManager::GetEquipState(*trophy, UserHeroData->record.level());
    } else {
      ++equipCount;
    }
    cell->InitData(UserHeroData, item, trophy, pos, state, EquipStyle);
    if (!cell->BtnItem) continue;
    cell->BtnItem->onClick.Clear();
    cell->BtnItem->onClick.Add([this, cell] { OnClickSlot(cell); }).Release();
  }
}

void ViewHeroEquips::OnClickSlot(const engine::Ref<ViewRpgEquipItem>& cell) {
  if (!cell || !UserHeroData) return;
  if (EquipStyle == EmEquipStyle::HeroBag) {
    engine::Ref<ViewHeroEquips> self(this);
    ViewHeroDetail::OnUpdateHero() = [self](EmHeroOption option, const HeroPtr& hero) {
      if (self) self->UpdateHero(option, hero);
    };
    ViewHeroDetail::ShowHeroDetailInfo(UserHeroData, false);
    return;
  }
  const auto& show = HeroTipsHooks::Current().ShowTrophieTips;
  if (!show) return;
  const int owned = cell->ClientData ? CItemManage::GetItemCount(cell->ClientData->id) : 0;
  show(UserHeroData->record.heroid(), UserHeroData->record.level(), cell->ClientData, cell->EquipData, cell->_pos,
       owned, EmRpgGood::Trophie, cell->State, EquipStyle);
}
