/*
 * Looks up the widgets that pack cells share and turns a reward row's parallel id and count texts
 * into display items. RewardItems cuts both texts at the bars, reads a number from each piece and
 * fetches the item row for the id.
 */
#include "player/PayCellParts.h"

#include <charconv>

#include "data/ItemTables.h"
#include "data/TableTool.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

void PayCellWidgets::Find(const engine::Transform* cell) {
  labBoxName = TsTools::FindChildCom<widgets::UILabel>(cell, "Lab_BoxName");
  labTitale = TsTools::FindChildCom<widgets::UILabel>(cell, "Lab_Titale");
  labNumber = TsTools::FindChildCom<widgets::UILabel>(cell, "Lab_Number");
  labBoxNumber = TsTools::FindChildCom<widgets::UILabel>(cell, "Lab_BoxNumber");
  labMoney = TsTools::FindChildCom<widgets::UILabel>(cell, "Lab_Money");
  labBuy = TsTools::FindChildCom<widgets::UILabel>(cell, "Lab_Buy");
  sprBox = TsTools::FindChildCom<widgets::UISprite>(cell, "Spr_Box");
  btnBuy = TsTools::FindChildCom<widgets::UIButton>(cell, "Btn_ByBtn");
}

// Empty pieces are kept, so positions still line up: "a||b" gives three pieces, and an empty text
// gives one empty piece.
std::vector<std::string> SplitRewardList(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    pieces.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return pieces;
    start = bar + 1;
  }
}

int RewardNumber(const std::string& piece) {
  int value = 0;
  // from_chars leaves value alone on failure, so the 0 above stands; "12x" reads as 12.
  std::from_chars(piece.data(), piece.data() + piece.size(), value);
  return value;
}

std::vector<ItemNumberData> RewardItems(const RewardClientData& reward) {
  std::vector<ItemNumberData> items;
  // Without this, the empty text's single piece would become an item with id 0.
  if (reward.item.empty()) return items;
  const auto ids = SplitRewardList(reward.item);
  const auto counts = SplitRewardList(reward.num);
  for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i)
    items.push_back(
        {TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, RewardNumber(ids[i])),
         RewardNumber(counts[i])});
  return items;
}
