/*
 * Draws the alliance gift window and its chest cells, runs the countdowns and sends the open and
 * clear requests. ShowGifts stores the server's list and level figures, Start does the first
 * drawing, and the loop list calls OnRefreshItem, which copies one chest into a cell. Cells work
 * on these copies and report changes by gift id to the window found through Shown, whose
 * allianceGiftList feeds the next refill. Replies come later, so their handlers look the window up
 * again instead of holding on to it.
 */
#include "alliance/QyrAlianceGift.h"

#include <cmath>
#include <cstdio>
#include <glm/vec4.hpp>
#include <utility>

#include "alliance/AllPopTips.h"
#include "alliance/AllianceWindowTools.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/AllianceTables.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "ui/LoopListFill.h"
#include "ui/TipsView.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"

namespace {

using namespace alliancewindows;
using Cmd = Network::TCPGameServerCmds;
// ShowGifts opens the window under this key and Shown finds it by the same one.
constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_QyrGift;

// Null when the table lacks the id, so callers test the row before reading the item, keys or
// experience from it.
std::shared_ptr<LeagueGift> GiftRow(int id) {
  return TableTool<LeagueGift>::GetTableDataRow(TableType::LeagueGift, id);
}

std::shared_ptr<ItemClientData> ItemRow(int id) {
  return TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, id);
}

// The integer constant; 0 with one warning when the constant table lacks it.
int Constant(const char* key) {
  // An entry that is present but empty counts as missing too and yields 0.
  if (Global::getConstantConfigParam(key).empty()) {
    engine::Debug::LogWarning(std::string("QyrAlianceGift: no constant ") + key);
    return 0;
  }
  return Global::getIntConstantConfigParam(key);
}

// Accepts any widget handle; one that was not found in the prefab is skipped.
void Show(const auto& widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// ---- One cell ----

std::string QyrAlianceGiftItem::TimeText(double seconds) {
  // Fractions are dropped and negative input counts as 0, so the -1 of an expired chest reads
  // 00:00:00. For example 90061.7 becomes 90061, which is 1 day and 3661 seconds, giving
  // "1:01:01:01"; 3725 gives "01:02:05".
  const auto whole = static_cast<long long>(std::max(0.0, std::floor(seconds)));
  const long long days = whole / 86400;
  char text[64];
  if (days >= 1) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld:%02lld", days, whole % 86400 / 3600,
                  whole % 3600 / 60, whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole % 3600 / 60, whole % 60);
  }
  return text;
}

void QyrAlianceGiftItem::Find() {
  // Both Awake and Refresh come through here. Without the flag the second pass would add the click
  // handlers again, and one tap would send its request twice.
  if (std::exchange(m_found, true)) return;
  const engine::Transform* root = &transform();
  IconSprite = TsTools::FindChildCom<widgets::UISprite>(root, "IconSprite");
  GiftLevelLabel = TsTools::FindChildCom<widgets::UILabel>(root, "GiftLevelLabel");
  GiftTypeLabel = TsTools::FindChildCom<widgets::UILabel>(root, "GiftTypeLabel");
  giftNumLabel1 = TsTools::FindChildCom<widgets::UILabel>(root, "giftNumLabel1");
  giftNumLabel2 = TsTools::FindChildCom<widgets::UILabel>(root, "giftNumLabel2");
  giftNumSprite2 = TsTools::FindChildCom<widgets::UISprite>(root, "giftNumSprite2");
  btnLabel = TsTools::FindChildCom<widgets::UILabel>(root, "btnLabel");
  getBtn = TsTools::FindChildCom<widgets::UIButton>(root, "getBtn");
  delBtn = TsTools::FindChildCom<widgets::UIButton>(root, "delBtn");
  gotLabel = TsTools::FindChildCom<widgets::UILabel>(root, "gotLabel");
  timeLable = TsTools::FindChildCom<widgets::UILabel>(root, "timeLable");
  timeSprite = TsTools::FindChildCom<widgets::UISprite>(root, "timeSprite");
  if (getBtn) getBtn->onClick.Add(this, &QyrAlianceGiftItem::OnGetBtnClick);
  if (delBtn) delBtn->onClick.Add(this, &QyrAlianceGiftItem::OnDelBtnClick);
}

// Keeps a copy of the chest and works out the seconds left by the server's clock, not the
// device's. A chest due now or earlier gets -1, which keeps Tick from counting it. No widget
// changes until Refresh.
void QyrAlianceGiftItem::InitLMGiftItem(const alliance::AllianceGift& gift) {
  allianceGift = gift;
  timeLeft =
      (TimeUtil::ConverIntToDateTime(gift.expiretime()) - GlobalData::GetServerDateTime()).TotalSeconds();
  if (timeLeft <= 0.0) timeLeft = -1.0;
}

// Draws one of two faces: a closed chest with its countdown and open button, or a finished one
// with its content, keys and clear button. InitLMGiftItem has to run first, since the choice
// depends on timeLeft.
void QyrAlianceGiftItem::Refresh() {
  Find();
  if (!allianceGift) return;
  const alliance::AllianceGift& gift = *allianceGift;
  Show(btnLabel, true);
  const auto kind = GiftRow(gift.packageid());
  if (kind) {
    if (const auto item = ItemRow(kind->item_id)) {
      if (IconSprite) IconSprite->SetSpriteName(item->icon);
      SetText(GiftLevelLabel, GlobalData::GetGoodsQualityStr(item->quality));
      SetText(GiftTypeLabel, LanguageString::GetLang(item->name));
    }
  }
  // Both conditions must hold: an unopened chest with 30 seconds left is closed, while the same
  // chest at -1 already gets the clear button.
  const bool closed = gift.openflag() == 0 && timeLeft > 0.0;
  Show(getBtn, closed);
  Show(delBtn, !closed);
  Show(timeSprite, closed);
  Show(timeLable, closed);
  if (closed) {
    Show(giftNumLabel1, false);
    Show(giftNumLabel2, false);
    Show(giftNumSprite2, false);
    Show(gotLabel, false);
    SetText(btnLabel, LanguageString::GetLang("alliance_gift_009"));
    return;
  }
  Show(giftNumSprite2, true);
  // The content comes from the gift itself, not from the chest kind. When its row exists, its icon
  // replaces the chest icon set above.
  const auto content = ItemRow(gift.itemid());
  Show(giftNumLabel1, content != nullptr);
  if (content) {
    SetText(giftNumLabel1, LanguageString::GetLang(content->name) + "x" + std::to_string(gift.itemcount()));
    if (IconSprite) IconSprite->SetSpriteName(content->icon);
  }
  // The key sprite and the key count go together: a kind without keys, or without a table row,
  // hides the sprite that was switched on above.
  const bool keys = kind && kind->key >= 1;
  Show(giftNumLabel2, keys);
  if (!keys) Show(giftNumSprite2, false);
  if (keys) SetText(giftNumLabel2, "+" + std::to_string(kind->key));
  Show(gotLabel, true);
  // Chosen by time alone: a chest opened before its expiry gets the first text, one that has run
  // out gets the second.
  SetText(gotLabel, LanguageString::GetLang(timeLeft > 0.0 ? "alliance_gift_007" : "alliance_gift_008"));
  SetText(btnLabel, LanguageString::GetLang("Button_005"));
}

void QyrAlianceGiftItem::Update() {
  Tick(engine::Time::deltaTime());
}

// Collects frame times and moves the countdown only once more than a second has gathered. The
// whole sum is subtracted, not a flat 1, so no time is lost: with frames of 0.4 the third brings
// 1.2, and 10 seconds left become 8.8, shown as 00:00:08.
void QyrAlianceGiftItem::Tick(float dt) {
  if (!allianceGift || timeLeft <= 0.0) return;
  bigSecond += dt;
  if (bigSecond <= 1.0f) return;
  timeLeft -= bigSecond;
  // The chest ran out while on show. Its copy is marked opened and passed to the window with no
  // keys and no experience, so that the list entry carries the flag ClearGotGift looks for.
  // Setting the time to 0 then makes later ticks return at once.
  if (timeLeft < 0.0) {
    if (const auto window = QyrAlianceGift::Shown()) {
      allianceGift->set_openflag(1);
      window->SetOpenedGift(*allianceGift, 0, 0);
    }
    timeLeft = 0.0;
  }
  bigSecond = 0.0f;
  SetText(timeLable, TimeText(timeLeft));
}

void QyrAlianceGiftItem::OnGetBtnClick() {
  if (!allianceGift) return;
  alliance::AllianceReq req;
  req.set_intparam(allianceGift->giftid());
  // The reply handler holds this handle rather than a bare pointer, because the cell may be gone
  // by the time the answer comes.
  const engine::Ref<QyrAlianceGiftItem> self(this);
  Global::SendData(req, Cmd::QYR_GIFT_OPEN,
                   Network::MessageHandlers::Typed<alliance::AllianceGift>(
                       "OnReceiveGiftOpen", [self](const alliance::AllianceGift& opened) {
                         QyrAlianceGiftItem* cell = self.Get();
                         if (!cell) return;
                         cell->allianceGift = opened;
                         if (const auto window = QyrAlianceGift::Shown()) {
                           // The reply names only the chest kind; keys and experience are read
                           // from its table row, and a missing row credits 0 of both.
                           const auto kind = GiftRow(opened.packageid());
                           window->SetOpenedGift(opened, kind ? kind->key : 0, kind ? kind->exp : 0);
                         }
                         cell->Refresh();
                       }));
}

// The handler takes only the gift id by value, so it does not depend on the cell still existing or
// still showing this chest.
void QyrAlianceGiftItem::OnDelBtnClick() {
  if (!allianceGift) return;
  const int giftId = allianceGift->giftid();
  alliance::AllianceReq req;
  req.set_intparam(giftId);
  // ClearGotGift sends the same command; a gift id in the request picks one chest, the immediate
  // flag there asks for all opened ones.
  Global::SendData(req, Cmd::QYR_GIFT_CLEAR,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       "OnReceiveGiftClear", [giftId](const alliance::AllianceResp& reply) {
                         // A refusal cleared nothing on the server: the chest stays.
                         if (reply.statuscode() != 0) return;
                         if (const auto window = QyrAlianceGift::Shown()) window->ClearTheGift(giftId);
                       }));
}

// ---- The window ----

engine::Ref<QyrAlianceGift> QyrAlianceGift::ShowGifts(const alliance::AllianceGiftList& gifts,
                                                      int giftCount) {
  const auto& registry = UINodeManager::Instance();
  if (!registry) return {};
  auto window = registry->ShowUINodes<QyrAlianceGift>(kId, CenterAnchor(), 5.0f);
  if (!window) return {};
  // These two calls only store the data; drawing is left to Start. The chest count comes from the
  // caller and is not the length of the list.
  window->SetAllianceGifts({gifts.gift().begin(), gifts.gift().end()});
  window->InitLMAlicanceGift(gifts.giftlevel(), gifts.giftexp(), gifts.giftkeyamount(), giftCount,
                             gifts.giftid());
  return window;
}

engine::Ref<QyrAlianceGift> QyrAlianceGift::Shown() {
  const auto& registry = UINodeManager::Instance();
  auto window = registry ? registry->GetUINode<QyrAlianceGift>(kId) : engine::Ref<QyrAlianceGift>();
  // A window that exists but is inactive counts as absent, so late replies and pushes leave it
  // alone.
  return window && window->gameObject().activeInHierarchy() ? window : engine::Ref<QyrAlianceGift>();
}

void QyrAlianceGift::RefreshShown() {
  if (!Shown()) return;
  alliance::AllianceReq req;
  req.set_allianceid(1);  // the server asks for 1 here, not the alliance's id
  Global::SendData(req, Cmd::QYR_GIFTLIST_REQ,
                   Network::MessageHandlers::Typed<alliance::AllianceGiftList>(
                       "OnReceiveGiftListAgain", [](const alliance::AllianceGiftList& gifts) {
                         // Looked up again because the window may have closed while the request
                         // was under way. Only the chest list is replaced; level, experience and
                         // keys keep their values.
                         const auto window = Shown();
                         if (!window) return;
                         window->SetAllianceGifts({gifts.gift().begin(), gifts.gift().end()});
                         window->RefreshScrolView();
                       }));
}

// A child that is not found leaves an empty handle, which the later code tests before use. The
// clear button and the three tip buttons get their handlers in Start.
void QyrAlianceGift::Awake() {
  const engine::Transform* root = &transform();
  GiftPackBtn = TsTools::FindChildCom<widgets::UIButton>(root, "GiftPackBtn");
  GiftPictureBtn = TsTools::FindChildCom<widgets::UIButton>(root, "GiftPictureBtn");
  DesSpriteBtn = TsTools::FindChildCom<widgets::UIButton>(root, "DesSpriteBtn");
  ClearGiftsBtn = TsTools::FindChildCom<widgets::UIButton>(root, "ClearGiftsBtn");
  GiftPackLev = TsTools::FindChildCom<widgets::UILabel>(root, "GiftPackLev");
  LevValueLabel = TsTools::FindChildCom<widgets::UILabel>(root, "LevValueLabel");
  MaxGiftNumLabel = TsTools::FindChildCom<widgets::UILabel>(root, "MaxGiftNumLabel");
  GetGiftNeedLabel = TsTools::FindChildCom<widgets::UILabel>(root, "GetGiftNeedLabel");
  GiftPromptLabel1 = TsTools::FindChildCom<widgets::UILabel>(root, "GiftPromptLabel1");
  GiftPromptLabel2 = TsTools::FindChildCom<widgets::UILabel>(root, "GiftPromptLabel2");
  GiftPackProcess = TsTools::FindChildCom<widgets::UIProgressBar>(root, "GiftPackProcess");
  PanelClipProcess = TsTools::FindChildCom<widgets::UIPanel>(root, "PanelClipProcess");
  GetGiftSprite = TsTools::FindChildCom<widgets::UISprite>(root, "PanelClipProcess/GetGiftSprite");
  loopScrollView = TsTools::FindChildCom<widgets::LoopScrollView>(root, "loopScrollView/grid");
  grid = TsTools::FindChildCom<widgets::UIGrid>(root, "loopScrollView/grid");
  if (const auto tips = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Tips"))
    tips->onClick.Add(this, &QyrAlianceGift::PopTips);
}

void QyrAlianceGift::Start() {
  PopupPanel::Start();
  // Measured before RefreshData, because the key bar's clip is computed from this size. Without
  // the sprite the defaults 212 and 64 from the header stay.
  if (GetGiftSprite) {
    getGiftLen = GetGiftSprite->width();
    getGiftWidth = GetGiftSprite->height();
  }
  if (ClearGiftsBtn) ClearGiftsBtn->onClick.Add(this, &QyrAlianceGift::ClearGotGift);
  RefreshScrolView();
  RepositionGrid();
  RefreshData(3);
  // Each handler captures its own button by value, since ShowTip needs to know which one was
  // pressed after the loop variable is gone.
  for (const auto& button : {GiftPackBtn, GiftPictureBtn, DesSpriteBtn})
    if (button) button->onClick.Add([this, button] { ShowTip(button); }).Release();
}

void QyrAlianceGift::ShowTip(const engine::Ref<widgets::UIButton>& button) {
  const auto& registry = UINodeManager::Instance();
  if (!registry || !button) return;
  // All three buttons show the same title and text; just the place of the tip differs, taken from
  // the pressed button.
  const glm::vec3 at = button->transform().localPosition();
  if (const auto tip = registry->ShowUINodes<TipsView>(UIMANAGE_MUTEX::UIMANAGE_TipsView, CenterAnchor(),
                                                       -1.0f, at.x, at.y)) {
    tip->InitTipsContent(LanguageString::GetLang("alliance_gift_001"),
                         LanguageString::GetLang("alliance_gift_011"), 1);
    tip->ResetLoacalPos();
  }
}

// Replaces the list without drawing it; RefreshScrolView has to follow for the cells to change.
void QyrAlianceGift::SetAllianceGifts(std::vector<alliance::AllianceGift> gifts) {
  allianceGiftList = std::move(gifts);
}

void QyrAlianceGift::InitLMAlicanceGift(int giftLev, int giftLevExp, int keyAmount, int currentGiftNum,
                                        int giftID) {
  m_giftLev = giftLev;
  m_giftLevExp = giftLevExp;
  // The row of the next level holds the experience needed to reach it: at level 3 row 4 is read.
  // If there is no such row, the previous requirement stays.
  if (const auto need = TableTool<LeagueGiftExp>::GetTableDataRow(TableType::LeagueGiftExp, giftLev + 1))
    m_giftLevupExp = need->exp;
  // Goes from the gift id to the chest kind and on to its item. If either row is missing, itemName
  // is left as it was, and while it is unset RefreshData does not touch the second prompt.
  if (const auto kind = GiftRow(giftID))
    if (const auto item = ItemRow(kind->item_id)) itemName = LanguageString::GetLang(item->name);
  m_keyAmount = keyAmount;
  m_maxKeyAmount = Constant("league_key");
  m_currentGiftNum = currentGiftNum;
}

// The cells get list positions, not chests, so this must run after entries are added or removed.
void QyrAlianceGift::RefreshScrolView() {
  FillLoopList(loopScrollView, grid, static_cast<int>(allianceGiftList.size()),
               [this](engine::GameObject& cell, int index) { OnRefreshItem(cell, index); });
}

// Grows linearly with the share of keys held, plus 1 so that the clip never shrinks to nothing.
// With a sprite length of 212, 50 of 100 keys give 2 * 212 * 0.5 + 1 = 213 and a full bar 425;
// surplus keys add nothing. A maximum of 0 or less returns 1 and avoids the division.
float QyrAlianceGift::KeyClipWidth() const {
  if (m_maxKeyAmount <= 0) return 1.0f;
  const double share = std::clamp(static_cast<double>(m_keyAmount) / m_maxKeyAmount, 0.0, 1.0);
  return static_cast<float>(2.0 * getGiftLen * share + 1.0);
}

void QyrAlianceGift::RefreshData(int refreshLev) {
  // A negative value skips the drawing; any other value redraws everything below.
  if (refreshLev < 0) return;
  SetText(GiftPackLev, "Lv." + std::to_string(m_giftLev));
  SetText(LevValueLabel, std::to_string(m_giftLevExp) + "/" + std::to_string(m_giftLevupExp));
  // 30 of 120 experience sets the bar to 0.25. A requirement of 0 shows an empty bar instead of
  // dividing by it.
  if (GiftPackProcess)
    GiftPackProcess->SetValue(m_giftLevupExp > 0
                                  ? std::clamp(static_cast<float>(m_giftLevExp) / m_giftLevupExp, 0.0f, 1.0f)
                                  : 0.0f);
  SetText(MaxGiftNumLabel,
          StringUtils::Format(LanguageString::GetLang("alliance_gift_006"), std::to_string(m_currentGiftNum),
                              std::to_string(Constant("league_gift_max"))));
  SetText(GetGiftNeedLabel, std::to_string(m_keyAmount) + "/" + std::to_string(m_maxKeyAmount));
  if (PanelClipProcess) {
    // The region's first two components are kept; only width and height are replaced.
    const glm::vec4 region = PanelClipProcess->baseClipRegion();
    PanelClipProcess->SetBaseClipRegion(
        glm::vec4(region.x, region.y, KeyClipWidth(), static_cast<float>(getGiftWidth)));
  }
  SetText(GiftPromptLabel1, LanguageString::GetLang("alliance_gift_005"));
  if (itemName) SetText(GiftPromptLabel2, *itemName);
}

// Takes over an opened or expired chest: credits keys and experience, handles a level gain and
// replaces the list entry with the given gift.
void QyrAlianceGift::SetOpenedGift(const alliance::AllianceGift& gift, int keyNum, int expNum) {
  // Searches from the back, so the last entry wins if an id occurs twice. A chest no longer in the
  // list credits nothing.
  auto found = allianceGiftList.end();
  for (auto it = allianceGiftList.end(); it != allianceGiftList.begin();)
    if ((--it)->giftid() == gift.giftid()) {
      found = it;
      break;
    }
  if (found == allianceGiftList.end()) return;
  m_keyAmount += keyNum;
  m_giftLevExp += expNum;
  if (m_giftLevExp > m_giftLevupExp) {
    // The surplus carries over. At level 3 with 90 of 100, a gain of 25 makes 115, so level 4
    // starts with 15. Row old + 2 is then row 5, the same one InitLMAlicanceGift would read for
    // level 4.
    m_giftLevExp -= m_giftLevupExp;
    const int old = m_giftLev++;
    if (const auto need = TableTool<LeagueGiftExp>::GetTableDataRow(TableType::LeagueGiftExp, old + 2))
      m_giftLevupExp = need->exp;
  }
  // Redraws the level, experience and key displays; the list cells are not refilled here.
  RefreshData(1);
  *found = gift;
}

void QyrAlianceGift::ClearTheGift(int giftID) {
  for (auto it = allianceGiftList.end(); it != allianceGiftList.begin();)
    if ((--it)->giftid() == giftID) {
      // Erasing invalidates the iterator, so the loop has to end here; one entry at most is
      // removed.
      allianceGiftList.erase(it);
      break;
    }
  RefreshScrolView();
}

void QyrAlianceGift::ClearGotGift() {
  alliance::AllianceReq req;
  req.set_isimmediately(true);
  Global::SendData(req, Cmd::QYR_GIFT_CLEAR,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       "OnReceiveGiftClearAll", [](const alliance::AllianceResp& reply) {
                         // Only what the server cleared leaves the list.
                         if (reply.statuscode() != 0) return;
                         const auto window = Shown();
                         if (!window) return;
                         // Works on the flags in the window's own list, which SetOpenedGift keeps
                         // up to date for opened and expired chests.
                         std::erase_if(window->allianceGiftList,
                                       [](const auto& gift) { return gift.openflag() == 1; });
                         window->RefreshScrolView();
                       }));
}

void QyrAlianceGift::OnRefreshItem(engine::GameObject& cell, int index) {
  const auto item = cell.GetComponent<QyrAlianceGiftItem>();
  if (!item) return;
  // The loop list may ask for a position past the end, for example when the list has become
  // shorter; that cell is hidden and gets no new chest.
  const bool inList = index >= 0 && index < static_cast<int>(allianceGiftList.size());
  cell.SetActive(inList);
  if (inList) item->InitLMGiftItem(allianceGiftList[static_cast<std::size_t>(index)]);
  item->Refresh();
}

void QyrAlianceGift::RepositionGrid() {
  if (!grid) return;
  // Start calls this after RefreshScrolView, so that the grid has its cells when it is laid out.
  grid->Reposition();
  grid->repositionNow = true;
}

void QyrAlianceGift::PopTips() {
  AllPopTips::ShowPopTips(AllPopTips_type::Alaince_Gift);
}
