/*
 * Fills two windows that are opened for an activity. Each Show first puts a copy of the activity
 * into state kept by ClientState and then opens its window, whose OnEnable writes the labels. The
 * ranking window walks the activity's rank ranges and adds heading, special row and items for
 * each, while the introduction shows two fixed language texts.
 */
#include "quest/ViewActivityRankingAward.h"

#include "core/ClientContext.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "net/proto/activity.pb.h"
#include "quest/ActivityWidgets.h"

using activitywidgets::Hide;
using activitywidgets::SetLabel;
using activitywidgets::SetShown;
using activitywidgets::ShowCentred;

namespace {

// Each window has its own slot, so opening the introduction leaves the activity of the ranking
// window in place.
struct RankingState {
  std::shared_ptr<activity::ActivityInfo> ranking;
  std::shared_ptr<activity::ActivityInfo> introduction;
};

RankingState& State() {
  return ClientState<RankingState>();
}

}  // namespace

std::shared_ptr<activity::ActivityInfo>& ViewActivityRankingAward::m_activityInfo() {
  return State().ranking;
}

void ViewActivityRankingAward::Show(const activity::ActivityInfo& activityInfo) {
  // Has to be stored before the window opens, because OnEnable reads it. The copy keeps the window
  // independent of the caller's object.
  m_activityInfo() = std::make_shared<activity::ActivityInfo>(activityInfo);
  ShowCentred<ViewActivityRankingAward>(UIMANAGE_MUTEX::UIMANAGE_ViewActivityRankingAward);
}

void ViewActivityRankingAward::CloseView() {
  Hide(UIMANAGE_MUTEX::UIMANAGE_ViewActivityRankingAward);
}

std::string ViewActivityRankingAward::RankText(const activity::ActivityRankRewardPart& part) {
  // Start 1 with end 0 gives "第1名"; start 2 with end 3 gives "第2~3名".
  if (part.rankend() < 1) return StringUtils::Format("第{0}名", part.rankstart());
  return StringUtils::Format("第{0}~{1}名", part.rankstart(), part.rankend());
}

void ViewActivityRankingAward::Awake() {
  m_awardRows.Find(transform(), "TitleItem", "AwardScrollView/Grid");
}

void ViewActivityRankingAward::OnEnable() {
  // Runs ahead of the null check, so rows of an earlier activity do not stay when none is stored.
  m_awardRows.Clear();
  SetLabel(&transform(), "Top/DescriptLabel", LanguageString::String("event_solo_hell_013"));
  const auto info = m_activityInfo();
  if (!info) return;
  // Takes the first ranges in message order: of 7 parts 5 are shown, of 3 all 3.
  const int shown = std::min(info->activityrankrewardpart_size(), kShownRanges);
  for (int i = 0; i < shown; ++i) {
    const auto& part = info->activityrankrewardpart(i);
    const ActivityAward award = ActivityAwardAnalysis::GetAward(part.rewardid());
    if (auto row = m_awardRows.AddHeading()) SetLabel(row.Get(), "Title", RankText(part));
    // One positive amount is enough for the special row; an award with worth but no diamonds gets
    // the row with its diamond part hidden.
    if (award.diamond > 0 || award.noWorth > 0 || award.totalWorth > 0) {
      if (auto row = m_awardRows.AddSpecial()) {
        SetShown(row.Get(), "Diamond", award.diamond > 0);
        SetLabel(row.Get(), "Diamond/Count", StringUtils::Format("x{0}", award.diamond));
        SetLabel(row.Get(), "Worth",
                 StringUtils::Format(LanguageString::String("event_solo_hell_008"), award.totalWorth));
        SetLabel(row.Get(), "NoWorth",
                 StringUtils::Format(LanguageString::String("event_solo_hell_009"), award.noWorth));
      }
    }
    m_awardRows.AddItems(award, 4);
  }
  // Called once, after the rows of all shown ranges have been added.
  m_awardRows.Apply();
}

std::shared_ptr<activity::ActivityInfo>& ViewActivityIntroduction::m_activityInfo() {
  return State().introduction;
}

void ViewActivityIntroduction::Show(const activity::ActivityInfo& activityInfo) {
  m_activityInfo() = std::make_shared<activity::ActivityInfo>(activityInfo);
  ShowCentred<ViewActivityIntroduction>(UIMANAGE_MUTEX::UIMANAGE_ViewActivityIntroduction);
}

void ViewActivityIntroduction::CloseView() {
  Hide(UIMANAGE_MUTEX::UIMANAGE_ViewActivityIntroduction);
}

void ViewActivityIntroduction::OnEnable() {
  SetLabel(&transform(), "Top/DescriptLabel", LanguageString::String("event_solo_hell_011"));
  SetLabel(&transform(), "ScrollView/Grid/Label", LanguageString::String("event_solo_hell_013"));
}
