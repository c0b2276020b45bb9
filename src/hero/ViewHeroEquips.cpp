/*
 * Draws a hero's trophy slots and handles taps on them. Init takes the trophy list for a style and
 * resets the worn count; Refresh then walks the list, works out the state of each slot and passes
 * it to the cell, which picks its look from state and style. A tap either opens the hero detail
 * window and subscribes the strip to its notices, or opens the trophy tips. On an EquipItem notice
 * UpdateHero runs Init again, so the strip redraws and recounts.
 */
#include "hero/ViewHeroEquips.h"

#include "data/HeroTables.h"
#include "data/ItemTables.h"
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

// A dark yellow tint at full opacity. The same cell is redrawn for other states, so the worn state
// has to set the icon back to white.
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
  if (auto green = transform().Find("Spr_Green"))
    SprGreen = engine::Ref<engine::GameObject>(&green->gameObject());
}

void ViewRpgEquipItem::InitData(const HeroPtr& hero, const std::shared_ptr<ItemClientData>& client,
                                const std::shared_ptr<TrophieData>& equipData, int pos, EmEquipState state,
                                EmEquipStyle style) {
  // A redraw of the same hero and trophy keeps the pointers it holds.
  if (_userHeroData != hero) _userHeroData = hero;
  if (ClientData != client) ClientData = client;
  if (EquipData != equipData) EquipData = equipData;
  _pos = pos;
  State = state;
  EquipStyle = style;
  // Before Awake has run the widget references are empty and this draws nothing; Start calls
  // Refresh again, which then draws from the values stored here.
  Refresh();
}

void ViewRpgEquipItem::Refresh() {
  // Without an item row the cell keeps whatever it drew last.
  if (!ClientData) return;
  widgets::UISprite* item = SprItem.Get();
  widgets::UIButton* button = BtnItem.Get();
  widgets::UISprite* background = SprQualityBg.Get();
  widgets::UISprite* add = SprAdd.Get();
  widgets::UILabel* label = LabState.Get();
  engine::GameObject* green = SprGreen.Get();
  if (item) item->SetSpriteName(ClientData->icon);
  // The look of a slot not worn: the empty frame, a dim icon, the plus mark when it can be filled.
  auto notWorn = [&](const char* addSprite, const char* colour, const char* key, bool showGreen) {
    if (button) button->normalSprite = "0";
    if (background) background->SetSpriteName("0_bg");
    if (item) item->SetColor(kNotWorn);
    if (add) {
      // A null addSprite hides the plus mark, as for the two NoGood states.
      add->gameObject().SetActive(addSprite != nullptr);
      if (addSprite) add->SetSpriteName(addSprite);
    }
    if (label) label->SetText(std::string(colour) + LanguageString::GetLang(key));
    if (green) green->SetActive(showGreen);
  };
  switch (State) {
    case EmEquipState::LevelLimitButOwn:
    case EmEquipState::LevelLimitButCanGet:
      notWorn("img_dropitem01", "[FFFF00FF]", "YXzlp_002", false);
      break;
    case EmEquipState::LevelLimitAndNoGood:
    case EmEquipState::LevelEnoughButNoGood: notWorn(nullptr, "[FFFF00FF]", "YXzlp_003", false); break;
    case EmEquipState::LevelEnoughAndOwn:
    case EmEquipState::LevelEnoughAndCanGet:
      notWorn("img_dropitem02", "[00FF00FF]", "YXzlp_001", true);
      break;
    case EmEquipState::Equip: {
      const std::string quality = std::to_string(ClientData->quality);
      if (background) background->SetSpriteName(quality + "_bg");
      if (button) button->normalSprite = quality;
      if (item) item->SetColor(widgets::kWhite);
      if (add) add->gameObject().SetActive(false);
      if (label) label->SetText("");
      if (green) green->SetActive(false);
      break;
    }
    case EmEquipState::None: break;
  }
  // The hero bag part runs after the switch because it overrides what the switch has set: label
  // and green mark go in every state, and a slot not worn loses its icon and frame too.
  if (EquipStyle != EmEquipStyle::HeroBag) return;
  // The hero bag shows worn trophies only.
  if (label) label->SetText("");
  if (green) green->SetActive(false);
  if (State != EmEquipState::Equip) {
    if (item) item->SetSpriteName("");
    if (button) button->normalSprite = "None";
  }
}

// ---- [SECTION] The strip ----------------------------------------------------------------------

void ViewHeroEquips::Init(const HeroPtr& userHero, EmEquipStyle style) {
  if (UserHeroData != userHero) UserHeroData = userHero;
  LstEquips = UserHeroData ? UserHeroData->LstEquipItem(style) : nullptr;
  EquipStyle = style;
  // Refresh only adds to the count, so it has to start from 0 before a recount.
  equipCount = 0;
  Refresh();
}

void ViewHeroEquips::UpdateHero(EmHeroOption option, const HeroPtr& heroData) {
  UserHeroData = heroData;
  // Other options only swap the hero pointer, without a redraw.
  if (option == EmHeroOption::EquipItem) Init(heroData, EmEquipStyle::HeroBag);
}

bool ViewHeroEquips::IsFull() const {
  // A null list is never full, an empty one is (0 == 0). With six entries of which one is null,
  // the count reaches 5 at most, so the strip is not full. The UpRank style and the preview count
  // nothing.
  return LstEquips && equipCount == static_cast<int>(LstEquips->size());
}

ViewRpgEquipItem* ViewHeroEquips::Cell(int pos) {
  if (pos < 0 || pos >= 6) return nullptr;
  const auto at = static_cast<std::size_t>(pos);
  if (!m_looked[at]) {
    // Marked before the search, so a missing child is remembered too: Cell then keeps returning
    // null without searching again.
    m_looked[at] = true;
    if (auto slot = transform().Find(std::to_string(pos)))
      m_cells[at] = TsTools::FindChildCom<ViewRpgEquipItem>(slot, "ViewRpgEquipItem");
  }
  return m_cells[at].Get();
}

void ViewHeroEquips::Refresh() {
  if (!LstEquips || !UserHeroData) return;
  const bool preview = ViewHeroDetail::Preview();
  for (const auto& [pos, trophy] : *LstEquips) {
    if (!trophy) continue;
    ViewRpgEquipItem* cell = Cell(pos);
    if (!cell) continue;
    // The item row of the trophy the cell already shows is the one it keeps.
    const bool same = cell->EquipData == trophy && cell->ClientData;
    std::shared_ptr<ItemClientData> looked;
    if (!same) looked = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, trophy->id);
    const std::shared_ptr<ItemClientData>& item = same ? cell->ClientData : looked;
    const auto at = static_cast<std::size_t>(pos);
    // The preview shows the trophy as worn whatever the record says, and takes the tap away.
    // Resetting the flag lets a later refresh outside the preview add the handler again.
    if (preview) {
      cell->InitData(UserHeroData, item, trophy, pos, EmEquipState::Equip, EquipStyle);
      if (cell->BtnItem) cell->BtnItem->onClick.Clear();
      m_clickable[at] = false;
      continue;
    }
    EmEquipState state = EmEquipState::Equip;
    // The UpRank style keeps Equip without looking at the record. In the other styles a slot field
    // below 1 means not worn: with equipslot3 at 0, position 2 gets its state from the trophy and
    // the hero's level, while a value of 1 or more keeps Equip and is counted.
    if (EquipStyle != EmEquipStyle::UpRank) {
      if (WornValue(UserHeroData->record, pos) < 1)
        state = EquipManager::GetEquipState(*trophy, UserHeroData->record.level());
      else
        ++equipCount;
    }
    cell->InitData(UserHeroData, item, trophy, pos, state, EquipStyle);
    // One click handler per cell: it acts on what the cell shows at the moment of the click.
    if (m_clickable[at] || !cell->BtnItem) continue;
    cell->BtnItem->onClick.Clear();
    engine::Ref<ViewRpgEquipItem> target(cell);
    cell->BtnItem->onClick.Add([this, target] { OnClickSlot(target); }).Release();
    m_clickable[at] = true;
  }
}

void ViewHeroEquips::OnClickSlot(const engine::Ref<ViewRpgEquipItem>& cell) {
  if (!cell || !UserHeroData) return;
  if (EquipStyle == EmEquipStyle::HeroBag) {
    engine::Ref<ViewHeroEquips> self(this);
    // The assignment replaces the callback set before, so among strips the one tapped last hears
    // from the window. The handler checks self, since the strip can be gone by then.
    ViewHeroDetail::OnUpdateHero() = [self](EmHeroOption option, const HeroPtr& hero) {
      if (self) self->UpdateHero(option, hero);
    };
    ViewHeroDetail::ShowHeroDetailInfo(UserHeroData, false);
    return;
  }
  const auto& show = HeroTipsHooks::Current().ShowTrophieTips;
  if (!show) return;
  const int owned = cell->ClientData ? CItemManage::GetItemCount(cell->ClientData->id) : 0;
  show(UserHeroData->record.heroid(), UserHeroData->record.level(), cell->ClientData, cell->EquipData,
       cell->_pos, owned, EmRpgGood::Trophie, cell->State, EquipStyle);
}
