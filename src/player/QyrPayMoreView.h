// The contents window of a shop pack (id 213): its name, store price, brief text, purchase limit,
// countdown to the next full hour, base diamonds, and one content cell per bonus and reward item;
// its buy button starts the store purchase of the pack.
#pragma once

#include <optional>
#include <vector>

#include "net/proto/response.pb.h"
#include "platform/text/DateTime.h"
#include "player/ItemNumberData.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace widgets

class QyrPayMoreView : public PopupPanel {
 public:
  QyrPayMoreView() = default;
  QyrPayMoreView(const QyrPayMoreView& other) : PopupPanel(other) {}

  // Opens the window under the centre anchor with remove time 5 and shows the pack.
  static engine::Ref<QyrPayMoreView> ShowPayMoreView(const response::ExchangeInfo& pack);
  // Shows the pack (nothing more for none), replacing the cells of the pack shown before.
  void Init(const response::ExchangeInfo* pack);

  engine::Ref<widgets::UISprite> SprBoxSprite;  // "Spr_Box": its atlas is the bonus cell's
  engine::Ref<widgets::UILabel> Lab_Titale, Lab_TTLE, Lab_BoxNumber;  // by their names
  engine::Ref<widgets::UILabel> limitBuyTimesLable;                   // "Limit/Lab_Limit"
  engine::Ref<widgets::UILabel> timeLable;                            // "Time/Lab_Time"
  engine::Ref<widgets::UILabel> costDiamondLabel;                     // "Lab_Money": the store price
  engine::Ref<widgets::UILabel> buyBtnLabel;                          // "Btn_ByBtn/Label"
  engine::Ref<widgets::UIButton> buyBtn;                              // "Btn_ByBtn"
  engine::Ref<widgets::UIScrollView> rewardScrollView;                // "ScrollView"
  engine::Ref<widgets::UIGrid> rewardGrid;                            // "ScrollView/Grid"
  engine::Ref<engine::Transform> cellTemplate;                        // "ScrollView/Grid/Cell", kept hidden
  std::optional<response::ExchangeInfo> Cell_Data;                    // the pack shown
  std::vector<ItemNumberData> rewardItemList;                         // its reward row's items and counts
  text::DateTime Time;                                                // the server time last read
  bool hasCountDownTime = false;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnBuy();
  // A copy of the cell template below the template's parent, active, with its three widgets.
  struct ContentCell {
    engine::Ref<widgets::UISprite> box;
    engine::Ref<widgets::UILabel> name, number;
  };
  std::optional<ContentCell> NewCell();
  void ClearCells();

  std::vector<engine::Ref<engine::Transform>> m_contentCells;  // the cells made for the pack shown
};
