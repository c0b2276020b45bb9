// The ranking rewards of an activity (205): a title row per rank range with the range's
// special row and items; and the activity's introduction (209).
#pragma once

#include <memory>
#include <string>

#include "quest/ActivityAwardRows.h"
#include "ui/PopupPanel.h"

namespace activity {
class ActivityInfo;
class ActivityRankRewardPart;
}  // namespace activity

class ViewActivityRankingAward : public PopupPanel {
 public:
  static constexpr int kShownRanges = 5;

  ViewActivityRankingAward() = default;
  ViewActivityRankingAward(const ViewActivityRankingAward& other) : PopupPanel(other) {}

  static void Show(const activity::ActivityInfo& activityInfo);
  static void CloseView();
  static std::shared_ptr<activity::ActivityInfo>& m_activityInfo();
  // "第{0}名" for a single rank (rankEnd below 1), else "第{0}~{1}名".
  static std::string RankText(const activity::ActivityRankRewardPart& part);

  ActivityAwardRows m_awardRows;

 protected:
  void Awake() override;
  void OnEnable() override;
};

class ViewActivityIntroduction : public PopupPanel {
 public:
  ViewActivityIntroduction() = default;
  ViewActivityIntroduction(const ViewActivityIntroduction& other) : PopupPanel(other) {}

  static void Show(const activity::ActivityInfo& activityInfo);
  static void CloseView();
  static std::shared_ptr<activity::ActivityInfo>& m_activityInfo();

 protected:
  void OnEnable() override;
};
