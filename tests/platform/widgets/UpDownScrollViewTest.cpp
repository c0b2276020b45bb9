// The pull-to-refresh scroll view and its indicator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::Ref;
using widgets::UIPanel;
using widgets::UIViewDragToReferesh;
using widgets::UpDownScrollView;

// A vertical list clipped to 200 x 100 with five rows 40 high (content from y 50 to -150), and
// an indicator with its labels, arrows and spinners.
class UpDownScrollViewTest : public testing::Test {
 protected:
  // The pinned time is shared by the process, so it is released after each test, also after those
  // that never pinned it.
  void TearDown() override { engine::WallClock::Unpin(); }
  void SetUp() override {
    // The folder is set before the reload, so that the settings are read from this test's own
    // folder and a refresh time stored by another test is not found.
    engine::Paths::SetWritableFolder(writable.String());
    engine::SettingsStore::Reload();
    auto go = GameObject::Create("ScrollView");
    panel = go->AddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 200, 100});
    panel->SetClipSoftness({0, 0});
    for (int i = 0; i < 5; ++i) {
      auto row = GameObject::Create(std::to_string(i));
      row->transform().SetParent(&go->transform(), false);
      // The row centres run 30, -10, -50, -90, -130. With half a row of 20 on either side, the
      // first row ends at y 50, level with the clip's top, so the list rests at 0.
      row->transform().SetLocalPosition({0, 30.0f - 40.0f * static_cast<float>(i), 0});
      row->AddComponent<widgets::UIWidget>()->SetDimensions(180, 40);
    }
    auto indicator = GameObject::Create("Indicator");
    auto child = [&](const char* name) {
      auto c = GameObject::Create(name);
      c->transform().SetParent(&indicator->transform(), false);
      return c;
    };
    auto arrow = child("Arrow");
    auto spinner = child("Spinner");
    auto moreArrow = child("MoreArrow");
    auto moreSpinner = child("MoreSpinner");
    drag = indicator->AddComponent<UIViewDragToReferesh>();
    drag->upAndDownSprite = Ref<engine::Transform>(&arrow->transform());
    drag->rotateSprite = spinner->AddComponent<widgets::UISprite>();
    drag->refreshLabel = child("Label")->AddComponent<widgets::UILabel>();
    drag->lastRefreshLabel = child("Last")->AddComponent<widgets::UILabel>();
    drag->getMoreUpAndDown = Ref<engine::Transform>(&moreArrow->transform());
    drag->getMoreRotate = moreSpinner->AddComponent<widgets::UISprite>();
    drag->getMoreLabel = child("MoreLabel")->AddComponent<widgets::UILabel>();
    view = go->AddComponent<UpDownScrollView>();
    view->movement = widgets::UIScrollView::Movement::Vertical;
    view->momentumAmount = 0.0f;  // no coasting after a release: the pulls end where they are let go
    view->DragToRefresh = drag;
    view->CanDragToRefresh = true;
    view->CanDragToGetMore = true;
    // The actions only count. The arrival of data is played by the tests, which call the
    // CallBackAfterRecv methods themselves.
    view->RefreshAction = [this] { ++refreshes; };
    view->GetMoreAction = [this] { ++getMores; };
  }
  // The finger pulls the content by dy (negative: down) and lets go.
  void Pull(float dy) {
    // One frame passes between the drag and the release, so that the per-frame work sees the list
    // pulled while the finger is still down.
    view->Press(true);
    view->Drag({0, dy});
    eng.Advance(1.0 / 60);
    view->Press(false);
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) eng.Advance(1.0 / 60);
  }
  // 0 at rest, negative while the list is pulled down and positive while it is pushed up.
  float Top() const { return view->transform().localPosition().y; }

  // Declared before the references below, so it is built first and destroyed after them.
  engine::Engine eng;
  testsupport::TempFolder writable;
  Ref<UIPanel> panel;
  Ref<UpDownScrollView> view;
  Ref<UIViewDragToReferesh> drag;
  int refreshes = 0;
  int getMores = 0;
};

TEST_F(UpDownScrollViewTest, AShortPullSpringsBackWithoutAction) {
  Pull(-90);
  Run(3);
  EXPECT_EQ(refreshes, 0);
  EXPECT_NEAR(Top(), 0.0f, 0.05f);
}

TEST_F(UpDownScrollViewTest, ALongPullRefreshesOnceAndHoldsTheTopOpenUntilTheDataArrive) {
  // Written out instead of calling Pull, because the label that asks for the release has to be
  // read while the finger is still down.
  view->Press(true);
  view->Drag({0, -150});
  eng.Advance(1.0 / 60);
  EXPECT_EQ(drag->refreshLabel->text(), "松开刷新");
  EXPECT_TRUE(drag->gameObject().activeSelf());
  view->Press(false);
  // The action has run inside Press(false), before another frame. The flag drops with it and stays
  // down until the list has sprung back.
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(view->isCanRefresh);
  Run(0.3);
  EXPECT_GT(Top(), -150.0f);  // on its way to the held place, 100 units open
  EXPECT_LT(Top(), -99.0f);
  view->CallBackAfterRecvRefreshData();
  EXPECT_EQ(drag->refreshLabel->text(), "刷新成功");
  // 0.3 + 0.5 = 0.8 s have passed since the release. With the 0.7 s that are left, the whole hold
  // lasts 1.5 s, and data that arrive earlier do not shorten it.
  Run(0.5);
  EXPECT_NEAR(Top(), -100.0f, 0.5f);  // still held: 0.7 s of the hold are left
  Run(2.5);
  EXPECT_NEAR(Top(), 0.0f, 0.05f);
  EXPECT_TRUE(view->isCanRefresh);

  // Not ready: a second long pull holds open again without calling the action.
  view->isCanRefresh = false;
  // The count of 1 still comes from the first pull. The flag was cleared by hand, as if a refresh
  // were running.
  Pull(-150);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(UpDownScrollViewTest, DataArrivingLateSpringBackAtOnce) {
  Pull(-150);
  // Uses up the whole hold of 1.5 s before the data arrive, so the callback has nothing left to
  // wait for and sets the flag within the call.
  Run(1.5);
  view->CallBackAfterRecvRefreshData();
  EXPECT_TRUE(view->isCanRefresh);  // sprung back at once
  Run(3);
  EXPECT_NEAR(Top(), 0.0f, 0.05f);
}

TEST_F(UpDownScrollViewTest, PullingUpPastTheBottomAsksForMore) {
  Pull(250);  // the content's bottom (-150) comes 250 up: 150 past the clip's bottom
  EXPECT_EQ(getMores, 1);
  EXPECT_EQ(refreshes, 0);
  view->CallBackAfterRecvGetMoreData();
  EXPECT_EQ(drag->getMoreLabel->text(), "下拉刷新");
  EXPECT_FALSE(drag->IsGetMoreLoading);
}

TEST_F(UpDownScrollViewTest, WithOnlyGetMoreSpringBackAllowsBothButDoesNotMove) {
  view->CanDragToRefresh = false;
  // Both flags are cleared first, so that finding them true proves that SpringPanelBack set them.
  view->isCanRefresh = view->isCanGetMore = false;
  view->transform().SetLocalPosition({0, -60, 0});
  view->SpringPanelBack();
  EXPECT_TRUE(view->isCanRefresh && view->isCanGetMore);
  Run(1);
  EXPECT_FLOAT_EQ(Top(), -60.0f);
}

TEST_F(UpDownScrollViewTest, TheLastRefreshTimeIsStoredAndShownAsElapsed) {
  engine::WallClock::PinSeconds(1'700'000'000);
  // The first call finds no time to report but stores the present one; without that, the call 30 s
  // later could not answer "刚刚" (just now).
  EXPECT_EQ(UIViewDragToReferesh::CalculateLastRefreshTime("mail"), "");
  engine::WallClock::Advance(std::chrono::seconds(30));
  EXPECT_EQ(UIViewDragToReferesh::CalculateLastRefreshTime("mail"), "上次刷新时间：刚刚");
  engine::WallClock::Advance(std::chrono::minutes(5));
  // The stored time is 330 s old if counted from the first call and 300 s from the second; in
  // whole minutes both give 5.
  EXPECT_EQ(UIViewDragToReferesh::CalculateLastRefreshTime("mail"), "上次刷新时间：5分钟以前");
  // The key is "lastRefreshTime" followed by the name passed to the call. A stored text that
  // cannot be read as a time must not throw or show a wrong age.
  engine::SettingsStore::SetString("lastRefreshTimemail", "not a time");
  EXPECT_EQ(UIViewDragToReferesh::CalculateLastRefreshTime("mail"), "");
  // Called without a pull: this alone switches the indicator to loading, with the label changed
  // and the arrow hidden.
  drag->DragToRefresh("mail");
  EXPECT_EQ(drag->refreshLabel->text(), "正在刷新");
  EXPECT_TRUE(drag->IsLoading);
  EXPECT_FALSE(drag->upAndDownSprite->gameObject().activeSelf());
  drag->NoMoreToGet();
  EXPECT_EQ(drag->getMoreLabel->text(), "没有更多内容");
}

}  // namespace
