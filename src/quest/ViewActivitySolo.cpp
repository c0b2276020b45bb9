/*
 * Builds one activity's window from a stored copy and keeps its countdown running. Show stores the
 * activity and opens the window; OnEnable then calls Refresh, which clears the old rows and tiles
 * and fills everything again. Update steps the countdown and calls Refresh when it ends, so the
 * change of phase takes the same path as the first show. Quest type tiles report a tap through a
 * callback into the window, which shows their description. The two buttons pass the stored
 * activity on to its ranking and introduction windows.
 */
#include "quest/ViewActivitySolo.h"

#include <utility>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/QuestTables.h"
#include "data/TableTool.h"
#include "net/proto/activity.pb.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "quest/ActivityWidgets.h"
#include "quest/ViewActivityPreview.h"
#include "quest/ViewActivityRankingAward.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

using activitywidgets::SetLabel;
using activitywidgets::SetShown;

namespace {

struct SoloState {
  std::shared_ptr<activity::ActivityInfo> info;
};

// Callers treat a null result as an id without a table row and skip it.
std::shared_ptr<EventQuestTypeData> QuestType(int id) {
  return TableTool<EventQuestTypeData>::GetTableDataRow(TableType::EventQuestTypeData, id);
}

// A path that is not found in the window leaves that button without a handler and is otherwise
// ignored.
void OnClick(engine::Transform& root, std::string_view path, ViewActivitySolo* window,
             void (ViewActivitySolo::*method)(engine::GameObject&)) {
  if (auto button = activitywidgets::Child(&root, path))
    widgets::UIEventListener::Get(*button)->onClick.Add(window, method);
}

}  // namespace

std::shared_ptr<activity::ActivityInfo>& ViewActivitySolo::m_activityInfo() {
  return ClientState<SoloState>().info;
}

void ViewActivitySolo::Show(const activity::ActivityInfo& activityInfo) {
  // Refresh reads this slot when the window is enabled, so it is filled before the window opens.
  m_activityInfo() = std::make_shared<activity::ActivityInfo>(activityInfo);
  activitywidgets::ShowCentred<ViewActivitySolo>(UIMANAGE_MUTEX::UIMANAGE_ViewActivitySolo);
}

void ViewActivitySolo::CloseView() {
  activitywidgets::Hide(UIMANAGE_MUTEX::UIMANAGE_ViewActivitySolo);
}

void ViewActivitySolo::Awake() {
  m_slider = TsTools::FindChildCom<widgets::UISlider>(&transform(), "Score/Slider");
  m_sliderStage = TsTools::FindChildCom<widgets::UISlider>(&transform(), "Score/SliderStage");
  m_typeGrid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "TypeGrid");
  m_typeTemplate = transform().Find("TypeGrid/Item");
  // The template stays off and serves only as the source for the clones in QuestTypeTiles.
  if (m_typeTemplate) m_typeTemplate->gameObject().SetActive(false);
  m_descriptionPanel = activitywidgets::Child(&transform(), "TypeDecriptPanel");
  m_awardRows.Find(transform(), "ScoreItem", "AwardBG/AwardScrollView/Grid");
  OnClick(transform(), "Top/InfoBtn", this, &ViewActivitySolo::OnInfoClick);
  OnClick(transform(), "Title/AwardBtn", this, &ViewActivitySolo::OnAwardClick);
}

void ViewActivitySolo::OnEnable() {
  Refresh();
}

void ViewActivitySolo::Refresh() {
  // Rows and tiles are cleared before the null check, and on each rebuild, since Refresh also runs
  // while the window is open and would otherwise add a second set.
  m_awardRows.Clear();
  GlobalData::DestroyItemList(m_typeItems);
  const auto info = m_activityInfo();
  if (!info) return;
  m_openType = ViewActivityPreview::GetOpenType(*info);
  SetLabel(&transform(), "Top/TitleLabel", LanguageString::String(info->name()));
  SetShown(&transform(), "Top/TimeBG", m_openType != ActivityEnum::Result);
  // Only an opening activity gets a countdown here, and Update steps it under the same condition.
  if (m_openType == ActivityEnum::Opening) {
    m_countdown.Set(int64_t{info->endtime()} - GlobalData::GetServerTimeSecond());
    DrawTime();
  }
  SetLabel(&transform(), "Top/TimeBG/TimeTitleLabel", LanguageString::String("event_solo_hell_001"));
  float value = 0.0f;
  int nextStageScore = 0;
  // The returned list holds the stage scores for the split labels; value and nextStageScore are
  // filled by the same call for the sliders and the next stage label.
  const std::vector<int> stages = ActivitySlider::GetSliderValue(*info, value, nextStageScore);
  if (m_slider) m_slider->SetValue(value);
  if (m_sliderStage) m_sliderStage->SetValue(ActivitySlider::StageValue(value));
  SetLabel(&transform(), "Score/CurrentScore/Score", StringUtils::Format("{0}", info->currentscore()));
  SetLabel(&transform(), "Score/NextStageScore/Score", StringUtils::Format("{0}", nextStageScore));
  // Stops at three labels or at the end of the list, whichever comes first. The names count from
  // 1, so stages[0] goes to "Split1" and stages[2] to "Split3".
  for (std::size_t i = 0; i < 3 && i < stages.size(); ++i)
    SetLabel(&transform(), "Score/SliderStage/Split" + std::to_string(i + 1) + "/Score",
             StringUtils::Format("{0}", stages[i]));
  QuestTypeTiles(*info);
  // The message order of the parts decides the order of the stages on screen.
  for (const auto& part : info->activityscorerewardpart()) StageRewards(part.score(), part.rewardid());
  m_awardRows.Apply();
}

void ViewActivitySolo::QuestTypeTiles(const activity::ActivityInfo& info) {
  // Cleared together with the old tiles; a type left in the set would get no tile on the next
  // rebuild.
  m_placedTypes.clear();
  if (!m_typeGrid || !m_typeTemplate) return;
  const std::vector<int> ids(info.questtypelist().begin(), info.questtypelist().end());
  for (const int id : ids) {
    const auto row = QuestType(id);
    // The set keeps it to one tile per type: ids whose rows have the types 1, 1, 2 give two tiles.
    // An id without a row is dropped before anything is inserted.
    if (!row || !m_placedTypes.insert(row->type).second) continue;
    auto tile = GlobalData::CloneItem(&m_typeGrid->transform(), m_typeTemplate.Get());
    if (!tile) continue;
    m_typeItems.push_back(tile);
    if (auto item = tile->gameObject().GetComponent<ActivityQuestTypeItem>())
      item->SetQuestTypeData(row->type, ids, [this](const std::string& text) { ShowDescription(text); });
    tile->gameObject().SetActive(true);
  }
  m_typeGrid->Reposition();
}

void ViewActivitySolo::StageRewards(int score, int rewardId) {
  const ActivityAward award = ActivityAwardAnalysis::GetAward(rewardId);
  if (auto row = m_awardRows.AddHeading()) {
    SetLabel(row.Get(), "Score", StringUtils::Format(LanguageString::String("event_solo_hell_007"), score));
    SetLabel(row.Get(), "Worth",
             StringUtils::Format(LanguageString::String("event_solo_hell_008"), award.totalWorth));
  }
  // Unlike the ranking window, total worth does not call for a special row here, as the heading
  // already shows it. In this row the "Worth" label carries noWorth instead, and each part is
  // hidden when its amount is 0.
  if (award.diamond > 0 || award.noWorth > 0) {
    if (auto row = m_awardRows.AddSpecial()) {
      SetShown(row.Get(), "Diamond", award.diamond > 0);
      SetLabel(row.Get(), "Diamond/Count", StringUtils::Format("x{0}", award.diamond));
      SetShown(row.Get(), "Worth", award.noWorth > 0);
      SetLabel(row.Get(), "Worth",
               StringUtils::Format(LanguageString::String("event_solo_hell_009"), award.noWorth));
    }
  }
  m_awardRows.AddItems(award, 3);
}

void ViewActivitySolo::ShowDescription(const std::string& text) {
  SetLabel(&transform(), "TypeDecriptPanel/DecriptLabel", text);
  if (m_descriptionPanel) m_descriptionPanel->SetActive(true);
}

void ViewActivitySolo::Update() {
  if (m_openType == ActivityEnum::Opening) {
    // At the end of the countdown Refresh works out the phase again. If that is Result, the time
    // display is hidden and this branch is no longer entered.
    if (m_countdown.Step(engine::Time::deltaTime())) {
      Refresh();
    } else {
      DrawTime();
    }
  }
  // A touch anywhere closes the description panel, including one on the panel itself, as the
  // position is not looked at.
  if (engine::Input::touchCount() > 0 && m_descriptionPanel) m_descriptionPanel->SetActive(false);
}

void ViewActivitySolo::DrawTime() {
  // SetLabel looks the label up by its path, so the work is done only when the countdown reports a
  // change.
  if (m_countdown.Changed())
    SetLabel(&transform(), "Top/TimeBG/TimeLabel", TimeTransition::GetTime(m_countdown.shownSecond));
}

void ViewActivitySolo::OnInfoClick(engine::GameObject&) {
  // Show takes its own copy, so the opened window does not share this window's activity object.
  if (m_activityInfo()) ViewActivityIntroduction::Show(*m_activityInfo());
}

void ViewActivitySolo::OnAwardClick(engine::GameObject&) {
  if (m_activityInfo()) ViewActivityRankingAward::Show(*m_activityInfo());
}

void ActivityQuestTypeItem::Awake() {
  if (auto bg = activitywidgets::Child(&transform(), "BG"))
    widgets::UIEventListener::Get(*bg)->onClick.Add(this, &ActivityQuestTypeItem::OnBgClick);
}

void ActivityQuestTypeItem::SetQuestTypeData(int type, std::vector<int> questTypeList,
                                             std::function<void(std::string)> CallBack) {
  m_type = type;
  m_questTypeList = std::move(questTypeList);
  m_callBack = std::move(CallBack);
}

void ActivityQuestTypeItem::OnEnable() {
  // The first id in the list with this tile's type supplies the category name; the rest are not
  // looked at. Without a match the label keeps its text.
  for (const int id : m_questTypeList) {
    if (const auto row = QuestType(id); row && row->type == m_type) {
      SetLabel(&transform(), "Name", LanguageString::String(row->category_name));
      return;
    }
  }
}

std::string ActivityQuestTypeItem::Description() const {
  std::string text;
  // A flag rather than a test for empty text decides on the line break, so a first name that is
  // itself empty still takes up a line. Names "A" and "B" give "A", a line break and "B", with
  // none at the end.
  bool first = true;
  for (const int id : m_questTypeList) {
    const auto row = QuestType(id);
    if (!row || row->type != m_type) continue;
    if (!first) text += "\n";
    first = false;
    text += LanguageString::String(row->name);
  }
  return text;
}

void ActivityQuestTypeItem::OnBgClick(engine::GameObject&) {
  // Without ids there is nothing to describe, and calling an empty std::function would throw.
  if (!m_questTypeList.empty() && m_callBack) m_callBack(Description());
}
