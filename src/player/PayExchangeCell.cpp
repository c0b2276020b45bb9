/*
 * Draws one pack with bonus contents and passes its button clicks on. Awake looks up the widgets
 * and slot transforms and hooks the buttons, so it has to run before Init can fill anything. Init
 * keeps a copy of the pack and its two ids, writes the texts and spreads the bonus and the reward
 * items over the slots through FillSlot. Update rewrites the countdown from the server time while
 * the flag set by Init is on, and the click handlers read the ids and the copy.
 */
#include "player/PayExchangeCell.h"

#include <cmath>

#include "assets/AssetPool.h"
#include "assets/HandlerParam.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/ItemClientDataExtent.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "player/PayCellParts.h"
#include "player/QyrPayCon.h"
#include "player/QyrPayMoreView.h"
#include "social/QyrChatController.h"
#include "ui/TsTools.h"

namespace {

// A label that the cell does not have is skipped, so callers need no check of their own.
void Show(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
// Shows or hides the parent of a label.
void ShowParent(const engine::Ref<widgets::UILabel>& label, bool show) {
  if (label && label->transform().parent()) label->transform().parent()->gameObject().SetActive(show);
}

}  // namespace

void PayExchangeCell::Awake() {
  const engine::Transform* self = &transform();
  m_widgets.Find(self);
  labMore = TsTools::FindChildCom<widgets::UILabel>(self, "Lab_more");
  labTtle = TsTools::FindChildCom<widgets::UILabel>(self, "Lab_TTLE");
  labPurchase = TsTools::FindChildCom<widgets::UILabel>(self, "Bg_Purchase/Lab_Purchase");
  labTime = TsTools::FindChildCom<widgets::UILabel>(self, "Bg_Time/Lab_Time");
  labExtra = TsTools::FindChildCom<widgets::UILabel>(self, "Bg_Extra/Lab_Extra");
  labTips = TsTools::FindChildCom<widgets::UILabel>(self, "Lab_Tips");
  btnMore = TsTools::FindChildCom<widgets::UIButton>(self, "Btn_More");
  const char* slots[GiftNumber] = {"EX1", "EX2", "EX3"};
  for (int i = 0; i < GiftNumber; ++i) PosTisa[i] = transform().Find(slots[i]);
  if (m_widgets.btnBuy) m_widgets.btnBuy->onClick.Add(this, &PayExchangeCell::OnBuy);
  if (btnMore) btnMore->onClick.Add(this, &PayExchangeCell::OnMore);
}

void PayExchangeCell::Init(const response::ExchangeInfo* pack) {
  // A null pack also drops the old copy, after which OnMore opens nothing.
  if (pack)
    Cell_Data = *pack;
  else
    Cell_Data.reset();
  const std::string art = pack ? pack->art() : std::string();
  auto texture = GetComponent<widgets::UITexture>();
  // The callback captures the texture widget rather than the cell, and checks both it and the
  // loaded asset, since either can be null when the load reports back.
  AssetPool::Instance().Image.LoadAsset<engine::Texture2D>(
      art, [texture](const std::shared_ptr<HandlerParam>& param) {
        if (auto loaded = param->assetObj.As<engine::Texture2D>(); loaded && texture)
          texture->SetMainTexture(loaded);
      });
  if (!pack) return;

  Show(m_widgets.labTitale, LanguageString::GetServerLang(pack->name()));
  product_id = pack->productid();
  puches_id = std::to_string(pack->id());
  if (auto chat = QyrChatController::Instance())
    Show(m_widgets.labMoney, chat->GetPriceById(pack->productid()));
  Show(labTips, LanguageString::GetServerLang(pack->desc()));
  Show(labTtle, LanguageString::GetServerLang(pack->briefdesc()));

  ShowParent(labPurchase, pack->buytimes() != 0);
  if (pack->buytimes() != 0)
    Show(labPurchase, StringUtils::Format(LanguageString::GetLang("pay_exchange_003"), pack->buytimes()));
  hasCountDownTime = pack->countdowntime() != 0;
  ShowParent(labTime, hasCountDownTime);

  Show(m_widgets.labNumber, LanguageString::GetServerLang(pack->slogan()));
  Show(m_widgets.labBoxNumber, LanguageString::GetLang(std::to_string(pack->defaultgold())));

  const auto reward =
      TableTool<RewardClientData>::GetTableDataRow(TableType::RewardClientData, pack->reward());
  if (!reward) return;
  rewardItemList = RewardItems(*reward);

  // start is the first slot for reward items. With no bonus it becomes 0 and three items fit;
  // otherwise slot 0 shows the bonus and two are left.
  int start = 1;
  if (pack->defaultgold() == pack->gold()) {
    auto first = TsTools::FindChildCom<widgets::UISprite>(PosTisa[0], "Spr_Box");
    auto second = TsTools::FindChildCom<widgets::UISprite>(PosTisa[1], "Spr_Box");
    // FillSlot sets just a sprite name, so slot 0 first takes the atlas of slot 1, whose box shows
    // items in either case.
    if (first && second) first->SetAtlas(second->atlas());
    ShowParent(labExtra, false);
    start = 0;
  } else {
    const int bonus = pack->gold() - pack->defaultgold();
    Show(TsTools::FindChildCom<widgets::UILabel>(PosTisa[0], "Lab_BoxName"), std::to_string(bonus));
    Show(TsTools::FindChildCom<widgets::UILabel>(PosTisa[0], "Lab_BoxNumber"),
         "[00ff00]" + LanguageString::GetLang("pay_exchange_011") + "[-]");
    // The share is taken of gold, not of defaultgold: 1200 against 1000 gives a bonus of 200 and a
    // share of 16.67, shown as +17%. The zero test avoids a division whose result could not be
    // turned into a whole number.
    const double share = pack->gold() == 0 ? 0.0 : static_cast<double>(bonus) * 100.0 / pack->gold();
    Show(labExtra, "+" + std::to_string(static_cast<int64_t>(std::nearbyint(share))) + "%");
  }
  for (int slot = start; slot < GiftNumber; ++slot) {
    // With start 1, slots 1 and 2 take entries 0 and 1; a slot past the end of the list is hidden.
    const std::size_t entry = static_cast<std::size_t>(slot - start);
    if (entry >= rewardItemList.size()) {
      if (PosTisa[slot]) PosTisa[slot]->gameObject().SetActive(false);
      continue;
    }
    FillSlot(slot, rewardItemList[entry]);
  }
}

void PayExchangeCell::FillSlot(int slot, const ItemNumberData& entry) {
  // An item id without a display row leaves the slot untouched.
  if (!entry.itemdata || !PosTisa[slot]) return;
  if (auto sprite = TsTools::FindChildCom<widgets::UISprite>(PosTisa[slot], "Spr_Box"))
    sprite->SetSpriteName(entry.itemdata->icon);
  Show(TsTools::FindChildCom<widgets::UILabel>(PosTisa[slot], "Lab_BoxName"),
       ItemClientDataExtent::GetName(entry.itemdata.get()));
  Show(TsTools::FindChildCom<widgets::UILabel>(PosTisa[slot], "Lab_BoxNumber"),
       "[FFFFFFFF]" + std::to_string(entry.number) + "[-]");
}

std::string PayExchangeCell::CountDownText(int minute, int second) {
  auto two = [](int value) {
    value = value < 0 ? 0 : value;
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
  };
  // Minute 20 and second 15 give 00:39:44; minute 59 and second 59 give 00:00:00.
  return "00:" + two(59 - minute) + ":" + two(59 - second);
}

void PayExchangeCell::Update() {
  if (!hasCountDownTime || !labTime) return;
  const auto now = GlobalData::GetServerDateTime();
  labTime->SetText(CountDownText(now.Minute(), now.Second()));
}

void PayExchangeCell::OnBuy() {
  QyrPayCon::Player().Pay(product_id, puches_id);
}

void PayExchangeCell::OnMore() {
  if (Cell_Data) QyrPayMoreView::ShowPayMoreView(*Cell_Data);
}
