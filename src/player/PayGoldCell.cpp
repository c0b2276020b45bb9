/*
 * Fills a plain diamond pack row and sends its purchase. Awake finds the widgets and hooks the buy
 * button, Init copies the pack and writes its texts, and OnBuy passes on the two ids that Init
 * stored. The reward box is drawn last and needs a reward row with exactly one item.
 */
#include "player/PayGoldCell.h"

#include "data/ItemClientDataExtent.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/PayCellParts.h"
#include "player/QyrPayCon.h"
#include "social/QyrChatController.h"
#include "ui/TsTools.h"

void PayGoldCell::Awake() {
  const engine::Transform* self = &transform();
  m_widgets.Find(self);
  if (m_widgets.btnBuy) m_widgets.btnBuy->onClick.Add(this, &PayGoldCell::OnBuy);
}

void PayGoldCell::Init(const response::ExchangeInfo* pack) {
  if (!pack) {
    Cell_Data.reset();
    return;
  }
  Cell_Data = *pack;
  if (m_widgets.labTitale)
    m_widgets.labTitale->SetText(std::to_string(pack->gold()) + LanguageString::GetLang("TYgjc_007"));
  if (m_widgets.labNumber) m_widgets.labNumber->SetText(std::to_string(pack->gold()));
  if (auto chat = QyrChatController::Instance(); chat && m_widgets.labMoney)
    m_widgets.labMoney->SetText(chat->GetPriceById(pack->productid()));
  // Both ids are stored before the reward lookup, so buying does not depend on that row being
  // found.
  product_id = pack->productid();
  puches_id = std::to_string(pack->id());

  const auto reward =
      TableTool<RewardClientData>::GetTableDataRow(TableType::RewardClientData, pack->reward());
  // An empty list must stop here: split, it would count as one piece and pass the size test below
  // with item number 0.
  if (!reward || reward->item.empty()) return;
  const auto ids = SplitRewardList(reward->item);
  if (ids.size() != 1) {
    engine::Debug::LogError("PayGoldCell: pack " + puches_id + " lists " + std::to_string(ids.size()) +
                            " reward items, one is shown");
    return;
  }
  const auto item =
      TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, RewardNumber(ids[0]));
  if (!item) return;
  if (m_widgets.sprBox) m_widgets.sprBox->SetSpriteName(item->icon);
  if (m_widgets.labBoxName) m_widgets.labBoxName->SetText(ItemClientDataExtent::GetName(item.get()));
  // The count text goes in as the table has it, unparsed.
  if (m_widgets.labBoxNumber) m_widgets.labBoxNumber->SetText(reward->num);
}

void PayGoldCell::OnBuy() {
  QyrPayCon::Player().Pay(product_id, puches_id);
}

void PayGoldTitle::Awake() {}
