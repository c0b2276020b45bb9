// What the two pack cells of the pay list share: the widgets both have, and the pieces of their
// reward rows' "|"-separated item and count lists.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "player/ItemNumberData.h"

class RewardClientData;
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

struct PayCellWidgets {
  engine::Ref<widgets::UILabel> labBoxName, labTitale, labNumber, labBoxNumber, labMoney, labBuy;
  engine::Ref<widgets::UISprite> sprBox;  // "Spr_Box"
  engine::Ref<widgets::UIButton> btnBuy;  // "Btn_ByBtn"

  // Finds them below the cell, each by its name.
  void Find(const engine::Transform* cell);
};

// The pieces of a "|"-separated list.
std::vector<std::string> SplitRewardList(const std::string& text);
// The whole number a piece of such a list holds; 0 when it holds none.
int RewardNumber(const std::string& piece);
// The items of a reward row with their counts, position by position of its `item` and `num`
// lists (as far as both reach); an item without a display row has none. Empty for an empty list.
std::vector<ItemNumberData> RewardItems(const RewardClientData& reward);
