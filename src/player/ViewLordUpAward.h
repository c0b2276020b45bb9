// The window that announces a new commander (lord) level (id 108): the level, and four lines of
// what it brings (the level, talent points, might and the hero level cap).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/PopupPanel.h"

namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

class ViewLordUpAward : public PopupPanel {
 public:
  struct ItemData {
    std::string icon;
    std::string title;
    std::string content;
  };
  static constexpr int count = 4;
  static constexpr std::array<const char*, count> titleArr = {"TS_tip_016", "TS_tip_017", "TS_tip_018",
                                                              "TS_tip_019"};
  static constexpr std::array<const char*, count> IconArr = {"tongyudengji", "tongyudianshu", "shili",
                                                             "yingxiongdengjishangxian"};

  // Opens the window under the centre anchor with remove time 5; closes it likewise.
  static void ShowViewLordUpAward();
  static void CloseViewLordUpAward();

  engine::Ref<widgets::UILabel> labLevel;                  // "Top/LevelLabel"
  engine::Ref<widgets::UIGrid> grid;                       // "ScrollView/Grid"
  engine::Ref<engine::Transform> lineTemplate;             // the grid's first child
  std::vector<ItemData> dataList;                          // the lines' contents
  std::vector<engine::Ref<engine::Transform>> itemTrList;  // the lines made from the template

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BuildLines();
};
