// The window that shows what a new headquarters level grants (id 107): the level, a row per
// resource and a row per item of the reward record; closing it tells the reward queue.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/PopupPanel.h"

namespace response {
class RewardInfo;
}
namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

class ViewCastleUpAward : public PopupPanel {
 public:
  using CloseAction = std::function<void(int rewardType)>;

  // Keeps the record and the callback, then shows window 107 (centre anchor, remove time 5); a
  // window already shown is filled again with the new record.
  static void ShowViewCastleUpAward(const response::RewardInfo& rewardInfo, CloseAction closeCallBack);
  // Hides window 107 with remove time 5; reports nothing.
  static void CloseViewCastleUpAward();

  static std::shared_ptr<response::RewardInfo>& m_RewardInfo();  // the record shown
  static CloseAction& CloseCallBack();                           // told the record's type on closing

  // The resources of the record worth showing (above 0), in the order wood, stone, ore, food,
  // silver, diamonds.
  void Init();
  // The level and both lists, made anew from the record.
  void RefreshUI();
  // The popup's close, then the callback with the record's type.
  void Close() override;

  // Sprite names of the resources by kind (food, wood, stone, ore, silver, diamonds).
  static constexpr const char* resIcon[] = {"liangshi", "mutou", "shitou", "tiekuang", "chaopiao", "zuanshi"};

  engine::Ref<engine::Transform> tr;  // the child "ViewCastleUpAward"
  engine::Ref<widgets::UILabel> m_levelLabel;
  engine::Ref<engine::Transform> m_itemGridTr, m_itemCloneTr, m_resGridTr, m_resCloneTr;
  engine::Ref<widgets::UIGrid> m_itemGrid, m_resGrid;
  std::vector<std::pair<int, int64_t>> rewardResList;      // (resource kind, amount)
  std::vector<engine::Ref<engine::Transform>> itemTrList;  // the rows made from the two templates

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
