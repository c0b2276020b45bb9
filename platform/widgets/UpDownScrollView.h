// A scroll view for lists that load in pages: pulling the content down past its top by more
// than 100 units asks the owner to refresh, pulling it up past its bottom by more than 100 asks
// for more; while the owner loads, the content is held open so that the indicator
// (UIViewDragToReferesh) shows in the gap. The owner reports its data with the CallBack... steps.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"

namespace widgets {

// The indicator of a pull-to-refresh list: a top area (arrow, spinner, text, time of the last
// refresh) and a get-more area (arrow, spinner, text).
class UIViewDragToReferesh : public engine::Behaviour {
 public:
  UIViewDragToReferesh() = default;
  // A copy finds the widgets of its own tree.
  UIViewDragToReferesh(const UIViewDragToReferesh& other)
      : engine::Behaviour(other),
        m_UpOrDown(other.m_UpOrDown),
        upAndDownSpritePath(other.upAndDownSpritePath),
        rotateSpritePath(other.rotateSpritePath),
        refreshLabelPath(other.refreshLabelPath),
        lastRefreshLabelPath(other.lastRefreshLabelPath),
        getMoreUpAndDownPath(other.getMoreUpAndDownPath),
        getMoreRotatePath(other.getMoreRotatePath),
        getMoreLabelPath(other.getMoreLabelPath) {}

  void ChangeWhenDrag();
  void ChangeWhenDragReturn();
  void ChangeWhenGetMore();
  void ChangeWhenGetMoreReturn();
  void DragToRefresh(const std::string& key);
  void DragToGetMore();
  void StopRefreshLoad();
  void StopGetMoreLoad();
  void StopGetMoreLoadFromTop();
  void FinishRefresh();
  void NormalRefresh(const std::string& key);
  void NoMoreToGet();
  void SetRefreshTType(bool upOrDown) { m_UpOrDown = upOrDown; }
  // The text of the last refresh time stored for the list key, storing now in its place; empty
  // the first time (and when the stored text no longer reads as a time).
  static std::string CalculateLastRefreshTime(const std::string& key);

  engine::Ref<engine::Transform> upAndDownSprite, getMoreUpAndDown;
  engine::Ref<UISprite> rotateSprite, getMoreRotate;
  engine::Ref<UILabel> refreshLabel, lastRefreshLabel, getMoreLabel;
  bool IsLoading = false;
  bool IsGetMoreLoading = false;
  bool m_UpOrDown = true;

  // Finds the widgets named by the template paths (when the indicator wakes, or earlier when its
  // list finds it while it is still hidden).
  void ResolveWidgets();
  // Template paths of the widgets.
  std::string upAndDownSpritePath, rotateSpritePath, refreshLabelPath, lastRefreshLabelPath,
      getMoreUpAndDownPath, getMoreRotatePath, getMoreLabelPath;

 protected:
  void Awake() override { ResolveWidgets(); }
  void LateUpdate() override;

 private:
  std::string PullText() const { return m_UpOrDown ? "下拉刷新" : "上拉刷新"; }
  float PullAngle() const { return m_UpOrDown ? 0.0f : 180.0f; }
};

class UpDownScrollView : public UIScrollView {
 public:
  UpDownScrollView() = default;
  UpDownScrollView(const UpDownScrollView& other)
      : UIScrollView(other),
        CanDragToRefresh(other.CanDragToRefresh),
        CanDragToGetMore(other.CanDragToGetMore),
        dragToRefreshPath(other.dragToRefreshPath) {}

  bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical) override;
  using UIScrollView::RestrictWithinBounds;
  void CallBackAfterRecvRefreshData();
  void CallBackAfterRecvGetMoreData();
  void CallBackFromTopAfterRecvGetMoreData();
  // Springs the content back inside the panel and allows both triggers again.
  void SpringPanelBack();
  // The distance that would bring the content inside the clipped area (y > 0: pulled down).
  glm::vec3 Offset() const;

  bool CanDragToRefresh = false;
  bool CanDragToGetMore = false;
  engine::Ref<UIViewDragToReferesh> DragToRefresh;
  std::string dragToRefreshPath;  // template path of the indicator
  std::function<void()> RefreshAction;
  std::function<void()> GetMoreAction;
  float refreshStartTime = 0.0f;
  float refreshEndTime = 0.0f;
  float refreshDeltaTime = 1.0f;
  bool isCanRefresh = true;
  bool isCanGetMore = true;

 protected:
  void Awake() override;
  // The indicator may still be hidden, its widgets not yet found: they are by the first frame.
  void Start() override {
    if (DragToRefresh) DragToRefresh->ResolveWidgets();
  }
  void Update() override;

 private:
  bool PullOn() const { return CanDragToRefresh || CanDragToGetMore; }
  // Waits the rest of the hold time (game time), then springs back.
  engine::Task SpringBackAfter(float seconds);
  void DataArrived(bool fromTop);
};

}  // namespace widgets
