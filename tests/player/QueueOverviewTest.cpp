// The main screen's queue list over the UI root: the queue-slot check, the idle-queue tip, the
// fold, and the bars of an ending queue finishing together wherever they are shown.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "city/CBuildingManage.h"
#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "core/TimeUtil.h"
#include "data/BuildingId.h"
#include "data/LanguageString.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "player/QueIdleTipsItem.h"
#include "player/QueueListManage.h"
#include "player/UpgradeProcessManageView.h"
#include "player/ViewSpeedUp.h"
#include "tests/data/TableFixture.h"
#include "tests/ui/UIFixture.h"
#include "ui/HudText.h"
#include "ui/ProgressBars.h"
#include "ui/ProgressBase.h"

namespace {

response::UserQueue Running(int qid, int type, int left) {
  const auto now = static_cast<int>(GlobalData::GetServerTimeSecond());
  response::UserQueue queue;
  queue.set_qid(qid);
  queue.set_type(type);
  queue.set_starttime(now - 100);
  queue.set_finishtime(now + left);
  queue.set_endtime(now + left);
  return queue;
}

response::UserQueue Ended(int qid, int type) {
  response::UserQueue queue;
  queue.set_qid(qid);
  queue.set_type(type);
  queue.set_pushstate(2);
  return queue;
}

class QueueOverviewTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  QueueOverviewTest() {
    tabletest::LoadSampleTables();
    LanguageString::languageType() = LANGUAGE_TYPE::EN;
    StartUIRoot();
  }
  engine::Ref<UpgradeProcessManageView> Open() {
    SceneServices::Run(SceneService::OpenUpgradeProcess);
    Frame();
    return UpgradeProcessManageView::Instance();
  }
  std::vector<std::string> HudTexts() const {
    std::vector<std::string> out;
    for (int i = 0; ui->m_hudTextPanel && i < ui->m_hudTextPanel->childCount(); ++i)
      if (auto text = ui->m_hudTextPanel->GetChild(i)->gameObject().GetComponent<HudText>())
        out.push_back(text->LabText()->text());
    return out;
  }
  // The list's bars under "ProcessParent", the tip row excluded.
  static int ListBars(const UpgradeProcessManageView& view) {
    int bars = 0;
    for (int i = 0; i < view.m_processParent->childCount(); ++i)
      if (view.m_processParent->GetChild(i)->gameObject().GetComponent<ProgressBase>()) ++bars;
    return bars;
  }
  // Ends a run of pushes: the queues and the list gone, a frame for their ends, the clock let go.
  void EndRun() {
    QueueListManage::ClearAllQueueList();
    UpgradeProcessManageView::CloseUpgradeProcessView();
    Frame();
    engine::WallClock::Unpin();
  }
  // Runs the pushes as they come and then with the run's variant (true), and expects the list
  // shown the same at every step.
  template <class Run>
  static void ExpectTheSameViews(const Run& run) {
    const auto asTheyCome = run(false);
    const auto variant = run(true);
    ASSERT_EQ(asTheyCome.size(), variant.size());
    for (size_t i = 0; i < asTheyCome.size(); ++i) EXPECT_EQ(asTheyCome[i], variant[i]);
  }
};

// What the list shows, object by object in the order of its tree: each object's name, whether it
// is shown, its place, and its widgets' texts, sprites, alphas, slider values and button states.
std::string ViewShown(const engine::Transform& node, int depth = 0) {
  std::ostringstream out;
  const engine::GameObject& go = node.gameObject();
  const glm::vec3 p = node.localPosition();
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << go.name() << (go.activeSelf() ? " on" : " off")
      << (go.IsDestroyed() ? " destroyed" : "") << " @" << p.x << ',' << p.y;
  for (const auto& label : go.GetComponents<widgets::UILabel>())
    out << " label '" << label->text() << "' a" << label->alpha();
  for (const auto& sprite : go.GetComponents<widgets::UISprite>())
    out << " sprite " << sprite->spriteName() << " a" << sprite->alpha();
  for (const auto& bar : go.GetComponents<widgets::UIProgressBar>()) out << " value " << bar->value();
  for (const auto& button : go.GetComponents<widgets::UIButton>())
    out << " button " << static_cast<int>(button->state());
  for (const auto& item : go.GetComponents<ProgressBase>())
    out << " state " << static_cast<int>(item->StateSpeed());
  out << '\n';
  for (int i = 0; i < node.childCount(); ++i) out << ViewShown(*node.GetChild(i), depth + 1);
  return out.str();
}

TEST_F(QueueOverviewTest, OnlyTheLimitedKindsAreRefusedWhileOneRuns) {
  for (int kind : {1, 3, 16})
    EXPECT_TRUE(UpgradeProcessManageView::CanUseTheProcess(static_cast<PROCESS_TYPE>(kind)));
  for (int kind : {1, 3, 16}) QueueListManage::UpdateUserQue(Running(kind, kind, 600));
  struct Case {
    int kind;
    bool allowed;
    bool text;
  };
  for (const Case& c :
       {Case{1, false, true}, Case{3, true, false}, Case{16, true, false}, Case{17, false, false}}) {
    SCOPED_TRACE(c.kind);
    const auto before = HudTexts().size();
    EXPECT_EQ(UpgradeProcessManageView::CanUseTheProcess(static_cast<PROCESS_TYPE>(c.kind)), c.allowed);
    const auto texts = HudTexts();
    ASSERT_EQ(texts.size(), before + (c.text ? 1 : 0));
    if (c.text) {
      EXPECT_EQ(texts.back(), "[ff0000]队列[-]已经满了");
    }
  }
}

TEST_F(QueueOverviewTest, TheTipNamesTheIdleBuildingQueueUntilOneRuns) {
  auto view = Open();  // no college: no research queue
  ASSERT_TRUE(view && view->_tipsQueIdleItem);
  auto& tip = *view->_tipsQueIdleItem;
  EXPECT_TRUE(tip.gameObject().activeSelf());
  EXPECT_EQ(tip.m_stateArr[0], LanguageString::GetLang("ZJMdl_030"));
  EXPECT_EQ(tip.m_icon->spriteName(), "queue_icon_1");
  for (int i = 0; i < 3; ++i) Frame(0.02);  // the blink shows the new text at once
  EXPECT_EQ(tip.m_content_Label->text(), LanguageString::GetLang("ZJMdl_030"));

  QueueListManage::UpdateUserQue(Running(1, 1, 600));
  EXPECT_FALSE(tip.gameObject().activeSelf());
  EXPECT_EQ(ListBars(*view), 1);
}

TEST_F(QueueOverviewTest, TheTipNamesTheIdleResearchQueueOnlyWithABuiltCollege) {
  const int college = BuildingId::Of(CObjectType_College, 3);
  const int barracks = BuildingId::Of(CObjectType_Barracks, 2);
  struct Placed {
    int position;
    int id;
  };
  struct Case {
    const char* name;
    std::vector<Placed> records;  // in the order they arrive; a later one for a position replaces it
  };
  const Case cases[] = {
      {"no building", {}},
      {"a barracks only", {{2, barracks}}},
      {"a college entered last", {{2, barracks}, {3, college}}},
      {"a college entered first", {{3, college}, {2, barracks}}},
      {"the college's position emptied", {{3, college}, {2, barracks}, {3, 0}}},
      {"an empty position built as a college", {{3, 0}, {2, barracks}, {3, college}}},
  };
  int qid = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Placed> records = {{2, 0}, {3, 0}};  // both positions emptied first
    records.insert(records.end(), c.records.begin(), c.records.end());
    for (const Placed& placed : records) {
      response::UserBuilding record;
      record.set_position(placed.position);
      record.set_itemid(placed.id);
      ASSERT_TRUE(CBuildingManage::UpdateAddBuilding(record));
    }
    bool built = false;  // the last record of each position tells what stands there
    for (const Placed& placed : c.records)
      if (placed.position == 3) built = placed.id == college;
    auto view = Open();
    ASSERT_TRUE(view && view->_tipsQueIdleItem);
    QueueListManage::UpdateUserQue(Running(++qid, 3, 600));  // a push with no building or research
    const auto& tip = *view->_tipsQueIdleItem;
    EXPECT_TRUE(tip.gameObject().activeSelf());
    EXPECT_EQ(tip.m_stateArr[0], LanguageString::GetLang(built ? "ZJMdl_032" : "ZJMdl_030"));
  }
}

TEST_F(QueueOverviewTest, FoldingShowsTheCountOnlyWhileQueuesRun) {
  auto view = Open();
  view->OpenAndCloseProcess(true);
  EXPECT_FALSE(view->m_processParent->gameObject().activeSelf());
  EXPECT_FALSE(view->m_tips->activeSelf());
  EXPECT_TRUE(view->m_closeArrow->gameObject().activeSelf());

  QueueListManage::UpdateUserQue(Running(1, 1, 600));
  QueueListManage::UpdateUserQue(Running(2, 2, 300));
  EXPECT_TRUE(view->m_tips->activeSelf());
  EXPECT_EQ(view->m_queueCountLabel->text(), "2");
  view->OpenCloseProcess();  // the arrow unfolds it
  EXPECT_TRUE(view->m_processParent->gameObject().activeSelf());
  EXPECT_FALSE(view->m_tips->activeSelf());
  EXPECT_TRUE(view->m_openArrow->gameObject().activeSelf());
  EXPECT_EQ(ListBars(*view), 2);  // two changes, one bar per queue
}

TEST_F(QueueOverviewTest, AnEndingQueueFinishesAndDestroysEveryBarOfIt) {
  auto view = Open();
  QueueListManage::UpdateUserQue(Running(1, 1, 600));
  QueueListManage::UpdateUserQue(Running(2, 8, 600));
  auto speedUp = ViewSpeedUp::ShowSpeedUp(Running(1, 1, 600));
  Frame();
  ASSERT_TRUE(speedUp && speedUp->bar);
  ASSERT_EQ(UpgradeProcessManageView::allProgressBaseDic()[1].size(), 2u);  // the list's and the window's
  int finished = 0;
  for (const auto& bar : UpgradeProcessManageView::allProgressBaseDic()[1])
    bar->onFinish.Add([&] { ++finished; }).Release();
  engine::Ref<ProgressBase> listBar = UpgradeProcessManageView::progressBaseDic()[1];

  QueueListManage::UpdateUserQue(Ended(1, 1));
  EXPECT_EQ(finished, 2);
  Frame();
  EXPECT_FALSE(listBar);
  EXPECT_FALSE(speedUp);  // it closed itself on its bar's finish
  EXPECT_EQ(ListBars(*view), 1);
  EXPECT_EQ(UpgradeProcessManageView::progressBaseDic().count(1), 0u);
}

// A push of one queue binds only that queue's bar again (hidden and shown, with its new record);
// the other bars stay shown as they are, their countdowns drawn for the moment of the push.
TEST_F(QueueOverviewTest, AQueuePushBindsOnlyItsOwnBarAgain) {
  engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'500)));
  auto view = Open();
  QueueListManage::UpdateUserQue(Running(1, 1, 600));
  QueueListManage::UpdateUserQue(Running(2, 8, 600));
  Frame();
  auto first = UpgradeProcessManageView::progressBaseDic()[1].As<ProgressCityItem>();
  auto second = UpgradeProcessManageView::progressBaseDic()[2].As<ProgressCityItem>();
  ASSERT_TRUE(first && second);
  // Held apart from the test's frame: the bars raise their hides again when the scene goes.
  auto firstHidden = std::make_shared<int>(0), secondHidden = std::make_shared<int>(0);
  first->hideCallBack.Add([firstHidden] { ++*firstHidden; }).Release();
  second->hideCallBack.Add([secondHidden] { ++*secondHidden; }).Release();

  engine::WallClock::Advance(std::chrono::seconds(5));  // no tick in between
  QueueListManage::UpdateUserQue(Running(2, 8, 900));
  EXPECT_EQ(*firstHidden, 0);
  EXPECT_EQ(*secondHidden, 1);
  EXPECT_EQ(first->m_timeLabel->text(), TimeTransition::GetTime(int64_t{595}));
  EXPECT_EQ(second->m_timeLabel->text(), TimeTransition::GetTime(int64_t{900}));
  EXPECT_TRUE(first->gameObject().activeSelf() && second->gameObject().activeSelf());

  QueueListManage::UpdateUserQue(Running(1, 2, 300));  // the same queue, another kind
  EXPECT_EQ(*firstHidden, 1);
  EXPECT_EQ(*secondHidden, 1);
  EXPECT_EQ(first->m_icon->spriteName(), "queue_icon_2");
  EXPECT_EQ(first->m_timeLabel->text(), TimeTransition::GetTime(int64_t{300}));
  EXPECT_EQ(ListBars(*view), 2);
  engine::WallClock::Unpin();
}

// A bar drawn again at other queues' pushes shows the countdown of each push's moment, within the
// same second and across seconds, and a bar bound again shows the icon of each new kind.
TEST_F(QueueOverviewTest, ABarDrawnAgainShowsTheSecondsAndKindOfEachPush) {
  engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'500)));
  Open();
  QueueListManage::UpdateUserQue(Running(1, 1, 600));
  QueueListManage::UpdateUserQue(Running(2, 8, 600));
  Frame();
  auto first = UpgradeProcessManageView::progressBaseDic()[1].As<ProgressCityItem>();
  ASSERT_TRUE(first);
  int64_t elapsedMs = 0;
  int left = 900;
  for (const int64_t stepMs : {0, 300, 700, 5000, 0, 400}) {
    SCOPED_TRACE(stepMs);
    engine::WallClock::Advance(std::chrono::milliseconds(stepMs));
    elapsedMs += stepMs;
    QueueListManage::UpdateUserQue(Running(2, 8, ++left));
    const auto seconds =
        static_cast<int64_t>(std::ceil((600'000.0 - 500.0 - static_cast<double>(elapsedMs)) / 1000.0));
    EXPECT_EQ(first->m_timeLabel->text(), TimeTransition::GetTime(seconds));
  }
  for (const int kind : {2, 2, 1, 5}) {
    SCOPED_TRACE(kind);
    QueueListManage::UpdateUserQue(Running(1, kind, 300));
    EXPECT_EQ(first->m_icon->spriteName(), "queue_icon_" + std::to_string(kind));
    EXPECT_EQ(first->m_timeLabel->text(), TimeTransition::GetTime(int64_t{300}));
  }
  engine::WallClock::Unpin();
}

// A push draws a new record of the same kind into its bar as it stands and lays the list out
// once: after every kind of push the list shows what binding the pushed bar again (hiding and
// showing it) and laying the list out twice shows. The same pushes run twice, once as they come
// and once with a hide handler on every bar and a layout handler on the grid, which make every
// push bind its bar again and lay the list out a second time; the two lists are compared right
// after each push and after a frame, and a further layout right after the push moves nothing.
TEST_F(QueueOverviewTest, APushShowsWhatBindingItsBarAgainShows) {
  struct Step {
    const char* what;
    int64_t advanceMs;
    response::UserQueue record;
    int fold = 0;  // 1: the list folded before the push, -1: unfolded
  };
  const auto run = [&](bool hideHandlers) {
    engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'500)));
    UpgradeProcessManageView::ShowUpgradeProcessView();
    Frame();
    auto view = UpgradeProcessManageView::Instance();
    EXPECT_TRUE(view);
    const auto layouts = std::make_shared<int>(0);
    if (hideHandlers)
      UpgradeProcessManageView::m_progressUIGrid()->onReposition.Add([layouts] { ++*layouts; }).Release();
    const auto hides = std::make_shared<int>(0);
    const auto handle = [&] {
      if (!hideHandlers) return;
      for (const auto& [qid, bar] : UpgradeProcessManageView::progressBaseDic())
        if (bar && bar->hideCallBack.IsEmpty()) bar->hideCallBack.Add([hides] { ++*hides; }).Release();
    };
    for (const auto& record : {Running(1, 1, 600), Running(2, 8, 600), Running(3, 3, 900)}) {
      QueueListManage::UpdateUserQue(record);
      handle();
    }
    Frame();
    const std::vector<Step> steps = {
        {"a time change", 1300, Running(2, 8, 800)},
        {"a time change within the second", 200, Running(3, 3, 500)},
        {"the same record again", 0, Running(3, 3, 500)},
        {"a new queue", 700, Running(4, 5, 300)},
        {"a queue removed", 0, Ended(1, 1)},
        {"a kind change", 2500, Running(2, 9, 700)},
        {"a time change after the kind change", 400, Running(2, 9, 650)},
        {"a queue whose time has passed", 0, Running(4, 5, -3)},
        {"a time change of the last queue", 1000, Running(3, 3, 100)},
        {"a time change with the list folded", 300, Running(3, 3, 90), 1},
        {"a queue removed with the list folded", 0, Ended(2, 9)},
        {"the last queue removed with the list folded", 0, Ended(3, 3)},
        {"a new queue with the list folded", 0, Running(5, 2, 400)},
        {"a time change with the list unfolded", 600, Running(5, 2, 300), -1},
    };
    std::vector<std::string> shown;
    for (const Step& step : steps) {
      engine::WallClock::Advance(std::chrono::milliseconds(step.advanceMs));
      if (view && step.fold != 0) view->OpenAndCloseProcess(step.fold > 0);
      const int layoutsBefore = *layouts;
      QueueListManage::UpdateUserQue(step.record);
      // With a layout handler the list is laid out twice, as at every push before.
      if (hideHandlers && std::string_view(step.what).starts_with("a time change")) {
        EXPECT_EQ(*layouts - layoutsBefore, 2) << step.what;
      }
      const std::string pushed = view ? ViewShown(view->transform()) : "";
      shown.push_back(std::string(step.what) + " (pushed)\n" + pushed);
      if (auto& grid = UpgradeProcessManageView::m_progressUIGrid()) {
        grid->Reposition();
        EXPECT_EQ(ViewShown(view->transform()), pushed) << step.what;
      }
      handle();
      Frame();
      shown.push_back(std::string(step.what) + " (a frame later)\n" +
                      (view ? ViewShown(view->transform()) : ""));
    }
    if (hideHandlers) {
      EXPECT_GT(*hides, 0);
      EXPECT_GT(*layouts, 0);
    }
    EndRun();
    return shown;
  };
  ExpectTheSameViews(run);
}

// A push lays the list out again only when a row stands elsewhere than the last layout left it:
// after every push the list stands where a further layout puts it, whatever moved its rows, its
// cells or its rows' order in between (a zero's sign included), and a push that moved nothing
// leaves every row where it stood.
TEST_F(QueueOverviewTest, APushLeavesTheListWhereALayoutPutsIt) {
  engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'500)));
  auto view = Open();
  ASSERT_TRUE(view);
  for (const auto& record : {Running(1, 1, 600), Running(2, 8, 600), Running(3, 3, 900)})
    QueueListManage::UpdateUserQue(record);
  Frame();
  auto& grid = UpgradeProcessManageView::m_progressUIGrid();
  ASSERT_TRUE(grid);
  const auto bar = [](int qid) -> engine::Transform& {
    return UpgradeProcessManageView::progressBaseDic()[qid]->transform();
  };
  const auto moveBar = [&](int qid, glm::vec3 to) { bar(qid).SetLocalPosition(to); };
  engine::Ref<engine::GameObject> extra;
  struct Step {
    const char* what;
    std::function<void()> between;  // done to the list before the push
    response::UserQueue record;
  };
  const std::vector<Step> steps = {
      {"nothing moved, a time change", [] {}, Running(2, 8, 500)},
      {"nothing moved, the same record again", [] {}, Running(2, 8, 500)},
      {"a row moved",
       [&] {
         moveBar(3, {15.0f, -3.0f, 0.0f});
       },
       Running(2, 8, 480)},
      {"a row's depth changed",
       [&] {
         glm::vec3 p = bar(1).localPosition();
         p.z = 4.0f;
         moveBar(1, p);
       },
       Running(2, 8, 470)},
      {"a zero's sign changed",
       [&] {
         engine::Transform* const first = grid->GetChildList().front();
         glm::vec3 p = first->localPosition();
         p.y = std::signbit(p.y) ? 0.0f : -0.0f;
         first->SetLocalPosition(p);
       },
       Running(1, 1, 450)},
      {"two rows swapped", [&] { bar(1).SetSiblingIndex(bar(2).GetSiblingIndex()); }, Running(3, 3, 440)},
      {"the cells changed", [&] { grid->cellHeight = 60.0f; }, Running(3, 3, 430)},
      {"a row hidden by another", [&] { bar(2).gameObject().SetActive(false); }, Running(3, 3, 420)},
      {"a row added by another",
       [&] {
         extra = engine::GameObject::Create("Other");
         GlobalData::AddChild(view->m_processParent.Get(), &extra->transform());
       },
       Running(3, 3, 410)},
      {"a new queue", [] {}, Running(4, 5, 300)},
      {"a kind change", [] {}, Running(4, 6, 300)},
      {"a queue removed", [] {}, Ended(1, 1)},
      {"a layout asked for the next step", [&] { grid->repositionNow = true; }, Running(3, 3, 400)},
      {"nothing moved after all of it", [] {}, Running(3, 3, 390)},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    engine::WallClock::Advance(std::chrono::milliseconds(300));
    step.between();
    const std::string before = ViewShown(view->transform());
    QueueListManage::UpdateUserQue(step.record);
    const std::string pushed = ViewShown(view->transform());
    EXPECT_FALSE(grid->repositionNow);
    grid->Reposition();
    EXPECT_EQ(ViewShown(view->transform()), pushed);
    if (std::string_view(step.what).starts_with("nothing moved")) {
      // Each object's name, showing and place as before: only the bars' countdowns and sliders
      // may have moved.
      const auto places = [](const std::string& shown) {
        std::istringstream lines(shown);
        std::string out;
        for (std::string line; std::getline(lines, line);)
          out += line.substr(0, line.find(' ', line.find(" @") + 2)) + '\n';
        return out;
      };
      EXPECT_EQ(places(pushed), places(before));
    }
    Frame();
  }
  engine::WallClock::Unpin();
}

// What a push finds for each queue in the list's maps serves the next push while neither map
// changed: the same pushes, with the same changes made to the list between them, show the same
// list object by object (and keep the same bar for each queue) as when the maps are handed out
// before every push, which makes every push look each queue up again.
TEST_F(QueueOverviewTest, APushShowsWhatLookingEveryQueueUpAgainShows) {
  using Between = std::function<void(UpgradeProcessManageView&)>;
  // A list bar found in the view's tree, not through the maps.
  const auto barOf = [](UpgradeProcessManageView& view, int qid) -> engine::Ref<ProgressBase> {
    for (int i = 0; i < view.m_processParent->childCount(); ++i) {
      auto bar = view.m_processParent->GetChild(i)->gameObject().GetComponent<ProgressBase>();
      if (bar && bar->DataUserQueue() && bar->DataUserQueue()->qid() == qid) return bar;
    }
    return {};
  };
  struct Step {
    const char* what;
    Between between;
    response::UserQueue record;
    int64_t marchId = 0;
  };
  const auto run = [&](bool lookUpEveryTime) {
    engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'500)));
    // Made against the pinned clock.
    const std::vector<Step> steps = {
        {"a time change", nullptr, Running(2, 8, 800)},
        {"another time change", nullptr, Running(3, 3, 700)},
        {"the same record again", nullptr, Running(3, 3, 700)},
        {"a new queue", nullptr, Running(4, 5, 300)},
        {"a time change after it", nullptr, Running(4, 5, 290)},
        {"a kind change", nullptr, Running(2, 9, 700)},
        {"a queue removed", nullptr, Ended(1, 1)},
        {"a time change after the removal", nullptr, Running(3, 3, 600)},
        {"a queue's bar replaced in the list by another",
         [&](UpgradeProcessManageView& view) {
           UpgradeProcessManageView::GetNewUpgradeProcess(
               QueueListManage::SearchQueueByID(3), PROCESS_TYPE_UI::PROCESS_Type_CityProcess,
               [&view](const engine::Ref<ProgressBase>& made) {
                 GlobalData::AddChild(view.m_processParent.Get(), &made->transform());
                 UpgradeProcessManageView::progressBaseDic()[3] = made;
               });
         },
         Running(2, 9, 660)},
        {"a bar destroyed by another",
         [&](UpgradeProcessManageView& view) {
           engine::Object::Destroy(engine::Ref<engine::Object>(&barOf(view, 3)->gameObject()));
         },
         Running(2, 9, 650)},
        {"a bar hidden by another",
         [&](UpgradeProcessManageView& view) { barOf(view, 4)->gameObject().SetActive(false); },
         Running(2, 9, 640)},
        {"a march of a listed queue id", nullptr, Running(4, 6, 500), 77},
        {"a time change with the march listed", nullptr, Running(4, 5, 280)},
        {"a hide handler that changes the list again",
         [&](UpgradeProcessManageView& view) {
           // Once, at the push's binding: not again when the list is taken down.
           barOf(view, 2)
               ->hideCallBack
               .Add([armed = std::make_shared<bool>(true)] {
                 if (!*armed) return;
                 *armed = false;
                 QueueListManage::UpdateUserQue(Running(6, 3, 900));
               })
               .Release();
         },
         Running(2, 10, 630)},
        {"a time change after the nested change", nullptr, Running(6, 3, 880)},
        {"nothing changed at the end", nullptr, Running(6, 3, 870)},
    };
    UpgradeProcessManageView::ShowUpgradeProcessView();
    Frame();
    auto view = UpgradeProcessManageView::Instance();
    EXPECT_TRUE(view);
    for (const auto& record : {Running(1, 1, 600), Running(2, 8, 600), Running(3, 3, 900)})
      QueueListManage::UpdateUserQue(record);
    Frame();
    std::vector<std::string> shown;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      if (view && step.between) {
        step.between(*view);
        Frame();
      }
      // A bar the push draws shows the push's moment, one it leaves shows an earlier one.
      engine::WallClock::Advance(std::chrono::milliseconds(400));
      if (lookUpEveryTime) UpgradeProcessManageView::progressBaseDic();
      QueueListManage::UpdateAddQueue(step.record, step.marchId);
      std::string bars;
      for (const auto& [qid, bar] : UpgradeProcessManageView::progressBaseDic()) {
        bars += std::to_string(qid) + (bar ? " " + bar->gameObject().name() + " " : " none ");
        // Each shown bar of the list was drawn for the push's moment: drawing it again now (the
        // clock is held) changes nothing.
        const auto item = bar.As<ProgressCityItem>();
        if (!item || !item->gameObject().activeSelf()) continue;
        const float value = item->m_slider->value();
        const std::string countdown = item->m_timeLabel->text();
        item->Redraw();
        EXPECT_EQ(item->m_slider->value(), value) << step.what << ", queue " << qid;
        EXPECT_EQ(item->m_timeLabel->text(), countdown) << step.what << ", queue " << qid;
      }
      shown.push_back(std::string(step.what) + "\n" + bars + "\n" +
                      (view ? ViewShown(view->transform()) : ""));
      Frame();
      shown.push_back(std::string(step.what) + " (a frame later)\n" +
                      (view ? ViewShown(view->transform()) : ""));
    }
    EndRun();
    return shown;
  };
  ExpectTheSameViews(run);
}

// A handler run while a bar of the list is drawn ends that bar's queue and another, which
// changes the list again within the push: the queues the list held live on through the draw, and
// after the push the list shows the queue left, drawn for the push's moment.
TEST_F(QueueOverviewTest, AListChangedAgainWhileABarIsDrawnShowsTheQueuesLeft) {
  engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'500)));
  auto view = Open();
  for (const auto& record : {Running(1, 1, 600), Running(2, 8, 600), Running(3, 3, 900)})
    QueueListManage::UpdateUserQue(record);
  Frame();
  ASSERT_EQ(ListBars(*view), 3);
  const std::weak_ptr<QueueItem> drawnQueue = QueueListManage::SearchQueueByID(2);
  const std::weak_ptr<QueueItem> otherQueue = QueueListManage::SearchQueueByID(3);
  auto drawnBar = UpgradeProcessManageView::progressBaseDic()[2].As<ProgressCityItem>();
  ASSERT_TRUE(drawnBar);
  int handled = 0;
  bool aliveWithinTheDraw = false;
  drawnBar->m_slider->onChange
      .Add([&] {
        if (handled++ > 0) return;
        QueueListManage::UpdateUserQue(Ended(2, 8));
        QueueListManage::UpdateUserQue(Ended(3, 3));
        aliveWithinTheDraw = !drawnQueue.expired() && !otherQueue.expired();
      })
      .Release();
  engine::WallClock::Advance(std::chrono::milliseconds(400));
  QueueListManage::UpdateAddQueue(Running(1, 1, 590));
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(aliveWithinTheDraw);
  Frame();
  ASSERT_EQ(ListBars(*view), 1);
  auto left = UpgradeProcessManageView::progressBaseDic()[1].As<ProgressCityItem>();
  ASSERT_TRUE(left);
  const float value = left->m_slider->value();
  const std::string countdown = left->m_timeLabel->text();
  left->Redraw();
  EXPECT_EQ(left->m_slider->value(), value);
  EXPECT_EQ(left->m_timeLabel->text(), countdown);
  EndRun();
}

// A bar is drawn in place only when hiding and showing it would do no more: not for another kind,
// a hide handler, a hidden bar or a shown button that its showing would put back to normal.
TEST_F(QueueOverviewTest, ABarIsDrawnInPlaceOnlyWhenHidingAndShowingWouldDoNoMore) {
  engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'500)));
  auto view = Open();
  QueueListManage::UpdateUserQue(Running(1, 1, 600));
  Frame();
  auto bar = UpgradeProcessManageView::progressBaseDic()[1].As<ProgressCityItem>();
  const auto queue = QueueListManage::SearchQueueByID(1);
  ASSERT_TRUE(bar && queue && bar->m_upSpeedBtn);
  struct Case {
    const char* what;
    std::function<void()> set, undo;
    bool inPlace;
  };
  const auto pressed = [&] {
    bar->m_upSpeedBtn->gameObject().SetActive(true);
    bar->m_upSpeedBtn->SetState(widgets::UIButton::State::Pressed);
  };
  const auto buttonBack = [&] {
    bar->m_upSpeedBtn->SetIsEnabled(true);
    bar->m_upSpeedBtn->gameObject().SetActive(false);
  };
  const std::vector<Case> cases = {
      {"a new record of its kind", [] {}, [] {}, true},
      {"another kind", [&] { queue->InitQueue(Running(1, 2, 600)); },
       [&] { bar->SetProcessQueueItem(queue); }, false},
      {"a hide handler", [&] { bar->hideCallBack.Add([] {}).Release(); }, [&] { bar->hideCallBack.Clear(); },
       false},
      {"the bar hidden", [&] { bar->gameObject().SetActive(false); },
       [&] { bar->gameObject().SetActive(true); }, false},
      {"the list folded", [&] { view->OpenAndCloseProcess(true); }, [&] { view->OpenAndCloseProcess(false); },
       true},
      {"a shown button pressed", pressed, buttonBack, false},
      {"a shown button that takes no touches",
       [&] {
         bar->m_upSpeedBtn->gameObject().SetActive(true);
         bar->m_upSpeedBtn->SetIsEnabled(false);
       },
       buttonBack, true},
      {"a hidden button pressed",
       [&] {
         pressed();
         bar->m_upSpeedBtn->gameObject().SetActive(false);
       },
       buttonBack, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    EXPECT_EQ(bar->RebindInPlace(), c.inPlace);
    c.undo();
  }
  engine::WallClock::Unpin();
}

// Every kind of bar has its template: the bar is made, bound to the queue and finds its widgets.
TEST_F(QueueOverviewTest, EveryKindOfBarIsMadeFromItsTemplate) {
  QueueListManage::UpdateUserQue(Running(7, 2, 600));
  const auto queue = QueueListManage::GetUniQueueList(PROCESS_TYPE::PROCESS_TYPE_Army_Training);
  ASSERT_TRUE(queue);
  engine::LogCapture log;
  for (int kind : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}) {
    SCOPED_TRACE(kind);
    engine::Ref<ProgressBase> bar;
    UpgradeProcessManageView::GetNewUpgradeProcess(
        queue, static_cast<PROCESS_TYPE_UI>(kind),
        [&](const engine::Ref<ProgressBase>& made) { bar = made; });
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->QueueItem(), queue);
    if (kind == 2 || kind == 9 || kind == 10) {
      auto train = bar.As<ViewProgressUpTrainSolider>();
      ASSERT_TRUE(train);
      EXPECT_TRUE(train->m_timeLabel && train->m_contentLabel && train->m_slider);
    } else if (kind == 4) {
      auto treat = bar.As<ViewProgressUpTreatSolider>();
      ASSERT_TRUE(treat);
      EXPECT_TRUE(treat->m_timeLabel);
    }
  }
  for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

TEST_F(QueueOverviewTest, ABarAskedForWithoutAQueueIsMadeButNotKept) {
  int handed = 0;
  UpgradeProcessManageView::GetNewUpgradeProcess(nullptr, PROCESS_TYPE_UI::PROCESS_Type_Common,
                                                 [&](const engine::Ref<ProgressBase>&) { ++handed; });
  EXPECT_EQ(handed, 0);
  EXPECT_TRUE(UpgradeProcessManageView::allProgressBaseDic().empty());
  engine::LogCapture log;
  UpgradeProcessManageView::CacheProgress(nullptr, {});
  EXPECT_TRUE(UpgradeProcessManageView::allProgressBaseDic().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CacheProgress"));
}

}  // namespace
