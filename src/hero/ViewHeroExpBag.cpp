/*
 * Lists the player's heroes as cells and spends experience items on a tapped one. The window
 * clones a template cell for each hero in short timed steps, and _loadIndex remembers how far it
 * got. In a cell, a tap computes how many items can be used, the picker returns the chosen number,
 * UseItems sends the request, and OnUseReply animates the bar and updates the hero record. The
 * same maxNeed is carried through that chain, so the gain is capped by the need measured at the
 * tap.
 */
#include "hero/ViewHeroExpBag.h"

#include <algorithm>
#include <cmath>

#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/CharacterTables.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/CalculateExp.h"
#include "hero/UserHeroExt.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemManage.h"
#include "player/ViewMultipleSelectExpItem.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// The experience one item gives, 0 without an item row.
float ItemExp(int itemId) {
  const auto item = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, itemId);
  return item ? item->para2 : 0.0f;
}

float Fill(int64_t exp, int64_t need) {
  return static_cast<float>(exp) / static_cast<float>(need);
}

}  // namespace

// ---- [SECTION] The window ---------------------------------------------------------------------

engine::Ref<ViewHeroExpBag> ViewHeroExpBag::ShowHeroExpBag(int itemId) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewHeroExpBag>(UIMANAGE_MUTEX::ViewHeroExpBag,
                                                      ui ? ui->CenterAnchor() : nullptr, 0.0f, 0.0f, 0.0f);
  // LoadCell reads ItemId at the moment it makes a cell, so cells made from now on get this item.
  if (window) window->ItemId = itemId;
  return window;
}

void ViewHeroExpBag::Awake() {
  if (auto cell = transform().Find("ViewHeroExpBagItem"))
    _itemHeroData = cell->gameObject().GetComponent<ViewHeroExpBagItem>();
  _grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Panel/Grid");
}

void ViewHeroExpBag::Start() {
  PopupPanel::Start();
  _lstHeros = GlobalData::GetAllUserHero();
  _loadIndex = 0;
  m_started = true;
  LoadFrom(0);
}

void ViewHeroExpBag::OnEnable() {
  // The cell tasks stop while the window is hidden; a new show goes on where they stopped.
  if (m_started && _loadIndex < static_cast<int>(_lstHeros.size())) LoadFrom(_loadIndex);
}

void ViewHeroExpBag::LoadFrom(int first) {
  for (int i = first; i < static_cast<int>(_lstHeros.size()); ++i) StartCoroutine(LoadCell(i));
}

engine::Task ViewHeroExpBag::LoadCell(int index) {
  // Spreads the cloning over time: hero 0 waits 0 s, hero 50 waits 0.05 s. The delay follows the
  // absolute index, so a load resumed at 50 also waits 0.05 s before its first cell.
  co_await engine::WaitForSeconds{static_cast<float>(index) * 0.001f};
  if (!_itemHeroData || !_grid || static_cast<std::size_t>(index) >= _lstHeros.size()) co_return;
  auto copy = GlobalData::CloneItem(&_grid->transform(), &_itemHeroData->transform());
  if (!copy) co_return;
  m_cells.push_back(copy);
  // Init comes before the cell is activated, so that Start finds its hero; without one Start draws
  // nothing.
  if (auto cell = copy->gameObject().GetComponent<ViewHeroExpBagItem>())
    cell->Init(_lstHeros[static_cast<std::size_t>(index)], ItemId);
  copy->gameObject().SetActive(true);
  _grid->Reposition();
  // Raised only once the cell stands in the grid, so a cell whose task was cut short is not
  // counted and OnEnable starts it again.
  ++_loadIndex;
}

// ---- [SECTION] One hero -----------------------------------------------------------------------

ViewHeroExpBagItem::~ViewHeroExpBagItem() = default;

void ViewHeroExpBagItem::Awake() {
  _btnSelect = gameObject().GetComponent<widgets::UIButton>();
  if (_btnSelect) _btnSelect->onClick.Add(this, &ViewHeroExpBagItem::OnClickSelect);
  _sprHead = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Head");
  _labLev = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Lev");
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _barExp = TsTools::FindChildCom<widgets::UIProgressBar>(&transform(), "ExpSlider");
}

void ViewHeroExpBagItem::Init(HeroPtr data, int itemId) {
  UserHeroData = std::move(data);
  ItemId = itemId;
}

void ViewHeroExpBagItem::SetId(int id) {
  _id = id;
  if (_sprHead) _sprHead->SetSpriteName("Hero_" + StringUtils::Format("{0:000}", id));
}

void ViewHeroExpBagItem::Start() {
  if (!UserHeroData) return;
  _lev = UserHeroData->record.level();
  if (const auto& row = UserHeroData->ClientData()) {
    if (_sprHead) _sprHead->SetSpriteName(row->icon);
    if (_labName) _labName->SetText(LanguageString::GetLang(row->name));
  }
  UpdateUI(_lev, Fill(UserHeroData->record.heroexp(), UserHeroManager::GetUpLevNeedExp(_lev)));
}

void ViewHeroExpBagItem::OnDestroy() {
  Stop();  // no step may reach a destroyed cell
}

void ViewHeroExpBagItem::UpdateUI(int level, float fill) {
  // Looks the bar up again when it is missing, so that a call made before Awake still finds it.
  if (!_barExp) _barExp = TsTools::FindChildCom<widgets::UIProgressBar>(&transform(), "ExpSlider");
  if (_barExp) {
    // At the top level there is no next level to fill towards, so the bar is hidden and set to 0.
    const bool shown = level != UserHeroManager::MaxLev();
    _barExp->gameObject().SetActive(shown);
    _barExp->SetValue(shown ? fill : 0.0f);
  }
  if (!_labLev) _labLev = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Lev");
  if (_labLev) _labLev->SetText(std::to_string(level));
}

void ViewHeroExpBagItem::SetExp(int lev, int64_t curExp, int64_t addExp) {
  _lev = lev;
  m_currentExp = curExp;
  m_addExp = addExp;
  // An earlier animation goes on until it ends; both report to this cell.
  std::erase_if(m_earlier, [](const auto& run) { return !run->IsRunning(); });
  // Moved aside first, because assigning the new animation below would destroy the running one.
  // Finished runs were dropped just above, so the list does not grow with each use.
  if (calculateExp && calculateExp->IsRunning()) m_earlier.push_back(std::move(calculateExp));
  calculateExp = std::make_unique<CalculateExp>(UserHeroManager::lstExpLevel());
  engine::Ref<ViewHeroExpBagItem> self(this);
  calculateExp->StartCalculateEx(lev, curExp, addExp, [self](int level, float fill) {
    if (self) self->UpdateUI(level, fill);
  });
}

void ViewHeroExpBagItem::Stop() {
  if (calculateExp) calculateExp->Stop();
  for (auto& run : m_earlier) run->Stop();
}

void ViewHeroExpBagItem::OnClickSelect() {
  if (!UserHeroData) return;
  const common::UserHero& hero = UserHeroData->record;
  const int cap = UserHeroManager::GetMaxLevLimit();
  if (hero.level() >= cap) {
    if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("HeroExp_Full"));
    return;
  }
  // The experience up to the cap, less what the hero already holds. With 1000 missing and 300 per
  // item, byNeed rounds 3.33 up to 4; a player who owns 3 is offered 3. Rounding up lets the last
  // item reach the cap, and OnUseReply cuts off the surplus.
  const int64_t maxNeed =
      static_cast<int64_t>(UserHeroManager::GetMaxExpNeed(hero.level(), cap)) - hero.heroexp();
  const int64_t have = CItemManage::GetItemCount(ItemId);
  const float perItem = ItemExp(ItemId);
  // An item that gives nothing is offered 0 times (and nothing is sent).
  const int64_t byNeed =
      perItem > 0.0f ? static_cast<int64_t>(std::ceil(static_cast<double>(maxNeed) / perItem)) : 0;
  // A negative need ends as 0 here, and the upper bound keeps the cast to int from overflowing.
  const int maxCount = static_cast<int>(std::clamp<int64_t>(std::min(have, byNeed), 0, INT32_MAX));
  engine::Ref<ViewHeroExpBagItem> self(this);
  ViewMultipleSelectExpItem::ShowMutiSelectExpItem(
      ItemId, UserHeroData, maxCount, [] {},
      [self, maxNeed](int64_t num) {
        if (self) self->UseItems(num, maxNeed);
      });
}

void ViewHeroExpBagItem::UseItems(int64_t num, int64_t maxNeed) {
  // The picker answers later, so hero and item are checked again; a count of 0 sends nothing.
  if (num <= 0 || !UserHeroData || ItemExp(ItemId) <= 0.0f) return;
  request::HeroReq req;
  req.set_heroid(UserHeroData->record.heroid());
  req.mutable_item()->set_itemid(ItemId);
  req.mutable_item()->set_itemcount(static_cast<int32_t>(std::min<int64_t>(num, INT32_MAX)));
  engine::Ref<ViewHeroExpBagItem> self(this);
  // The record stays untouched until the reply comes. The handler carries num and maxNeed itself,
  // as the reply's argument is not read.
  Global::SendData(req, Network::TCPGameServerCmds::CMD_USE_EXP_ITEM,
                   [self, num, maxNeed](Network::SocketConnectEventArgs*) {
                     if (self) self->OnUseReply(num, maxNeed);
                   });
}

void ViewHeroExpBagItem::OnUseReply(int64_t num, int64_t maxNeed) {
  if (!UserHeroData) return;
  common::UserHero& hero = UserHeroData->record;
  // Drops any fraction of the item's experience. With maxNeed at 1000, 4 items of 300 make 1200
  // and are cut to 1000.
  const float perItem = std::trunc(ItemExp(ItemId));
  const auto added =
      static_cast<int64_t>(std::min(static_cast<float>(num) * perItem, static_cast<float>(maxNeed)));
  m_currentExp = hero.heroexp();
  m_addExp = added;
  // Has to come before the record changes: the animation starts from the old level and experience.
  SetExp(hero.level(), m_currentExp, m_addExp);
  if (UserHeroManager::OnUpdateHero().IsEmpty()) return;
  int64_t exp = hero.heroexp();
  hero.set_level(UserHeroManager::GetTargetLev(hero.level(), exp, added));
  hero.set_heroexp(exp);
  // Comes last, so that listeners see the record with its new level and experience.
  UserHeroManager::OnUpdateHero().Invoke(EmHeroOption::UpExp, UserHeroData);
}
