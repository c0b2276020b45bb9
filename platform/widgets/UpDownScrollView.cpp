/*
 * Runs pull-to-refresh and get-more for a list. While the view is pressed, Update compares the
 * overshoot from Offset with 100 units and switches the indicator's text and arrow.
 * RestrictWithinBounds then starts the owner's action and springs to a position that leaves a gap
 * open. The owner's callback stops the spinner and reaches DataArrived, which weighs the time
 * since the start against the hold time. The flags isCanRefresh and isCanGetMore keep an action
 * from starting again until they are set back.
 */
#include "platform/widgets/UpDownScrollView.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/text/DateTime.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIPanel.h"

namespace widgets {

namespace {

template <class T>
engine::Ref<T> FindCom(const engine::Transform& root, const std::string& path) {
  // An empty path stands for a widget that was not configured; the result is an empty reference,
  // which the helpers below ignore. The path "." names the root object itself.
  if (path.empty()) return {};
  auto t =
      path == "." ? engine::Ref<engine::Transform>(const_cast<engine::Transform*>(&root)) : root.Find(path);
  if constexpr (std::is_same_v<T, engine::Transform>) {
    return t;
  } else {
    return t ? t->gameObject().GetComponent<T>() : engine::Ref<T>();
  }
}

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(const engine::Ref<UISprite>& sprite, bool on) {
  if (sprite) sprite->gameObject().SetActive(on);
}

void Show(const engine::Ref<engine::Transform>& t, bool on) {
  if (t) t->gameObject().SetActive(on);
}

glm::quat AboutViewer(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// Turns an arrow part of the way towards an angle about the axis facing the viewer.
void TurnTowards(const engine::Ref<engine::Transform>& arrow, float degrees) {
  if (!arrow) return;
  // Ten times the frame time, capped at 1 so that a long frame lands on the angle instead of
  // passing it. A frame of 0.02 s covers a fifth of the remaining turn.
  const float share = std::min(1.0f, 10.0f * engine::Time::deltaTime());
  arrow->SetLocalRotation(glm::slerp(arrow->localRotation(), AboutViewer(degrees), share));
}

void SetAngle(const engine::Ref<engine::Transform>& arrow, float degrees) {
  if (arrow) arrow->SetLocalRotation(AboutViewer(degrees));
}

glm::vec3 Whole(glm::vec3 v) {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  v.x = std::nearbyint(v.x);
  v.y = std::nearbyint(v.y);
  return v;
}

}  // namespace

// ---- the indicator ----

void UIViewDragToReferesh::ResolveWidgets() {
  const auto& root = transform();
  // Fills only empty references, so it can run from both Awake and Start, and a widget already
  // assigned is kept.
  if (!upAndDownSprite) upAndDownSprite = FindCom<engine::Transform>(root, upAndDownSpritePath);
  if (!getMoreUpAndDown) getMoreUpAndDown = FindCom<engine::Transform>(root, getMoreUpAndDownPath);
  if (!rotateSprite) rotateSprite = FindCom<UISprite>(root, rotateSpritePath);
  if (!getMoreRotate) getMoreRotate = FindCom<UISprite>(root, getMoreRotatePath);
  if (!refreshLabel) refreshLabel = FindCom<UILabel>(root, refreshLabelPath);
  if (!lastRefreshLabel) lastRefreshLabel = FindCom<UILabel>(root, lastRefreshLabelPath);
  if (!getMoreLabel) getMoreLabel = FindCom<UILabel>(root, getMoreLabelPath);
}

void UIViewDragToReferesh::ChangeWhenDrag() {
  SetText(refreshLabel, "松开刷新");
  TurnTowards(upAndDownSprite, 180.0f);
}

void UIViewDragToReferesh::ChangeWhenDragReturn() {
  SetText(refreshLabel, "下拉刷新");
  TurnTowards(upAndDownSprite, 0.0f);
}

void UIViewDragToReferesh::ChangeWhenGetMore() {
  SetText(getMoreLabel, "松开刷新");
  TurnTowards(getMoreUpAndDown, 0.0f);
}

void UIViewDragToReferesh::ChangeWhenGetMoreReturn() {
  // The resting look follows m_UpOrDown: when it is false the arrow rests at 180 degrees, and
  // ChangeWhenGetMore turns it to 0 past the threshold.
  SetText(getMoreLabel, PullText());
  TurnTowards(getMoreUpAndDown, PullAngle());
}

void UIViewDragToReferesh::DragToRefresh(const std::string& key) {
  // All four widgets are needed. Leaving here also keeps the stored refresh time, which
  // CalculateLastRefreshTime would overwrite.
  if (!refreshLabel || !rotateSprite || !upAndDownSprite || !lastRefreshLabel) return;
  SetText(refreshLabel, "正在刷新");
  SetText(lastRefreshLabel, CalculateLastRefreshTime(key));
  Show(upAndDownSprite, false);
  Show(rotateSprite, true);
  IsLoading = true;
}

void UIViewDragToReferesh::DragToGetMore() {
  SetText(getMoreLabel, "正在刷新");
  Show(getMoreUpAndDown, false);
  Show(getMoreRotate, true);
  IsGetMoreLoading = true;
}

void UIViewDragToReferesh::StopRefreshLoad() {
  SetText(refreshLabel, "刷新成功");
  // The arrow stays hidden beside the success text until FinishRefresh shows it again.
  Show(rotateSprite, false);
  IsLoading = false;
}

void UIViewDragToReferesh::StopGetMoreLoad() {
  SetText(getMoreLabel, PullText());
  Show(getMoreUpAndDown, true);
  SetAngle(getMoreUpAndDown, PullAngle());
  Show(getMoreRotate, false);
  IsGetMoreLoading = false;
}

void UIViewDragToReferesh::StopGetMoreLoadFromTop() {
  SetText(getMoreLabel, "下拉刷新");
  Show(getMoreUpAndDown, true);
  SetAngle(getMoreUpAndDown, 0.0f);
  Show(getMoreRotate, false);
  IsGetMoreLoading = false;
}

void UIViewDragToReferesh::FinishRefresh() {
  SetText(refreshLabel, "下拉刷新");
  Show(upAndDownSprite, true);
  SetAngle(upAndDownSprite, 0.0f);
  Show(rotateSprite, false);
}

void UIViewDragToReferesh::NormalRefresh(const std::string& key) {
  SetText(refreshLabel, "下拉刷新");
  SetText(lastRefreshLabel, CalculateLastRefreshTime(key));
}

void UIViewDragToReferesh::NoMoreToGet() {
  SetText(getMoreLabel, "没有更多内容");
  Show(getMoreUpAndDown, false);
  Show(getMoreRotate, false);
}

void UIViewDragToReferesh::LateUpdate() {
  // 50 degrees a second, scaled by the frame time so that the speed does not depend on the frame
  // rate.
  const glm::quat step = glm::angleAxis(glm::radians(50.0f * engine::Time::deltaTime()), glm::vec3(0, 0, 1));
  if (IsLoading && rotateSprite)
    rotateSprite->transform().SetLocalRotation(rotateSprite->transform().localRotation() * step);
  if (IsGetMoreLoading && getMoreRotate)
    getMoreRotate->transform().SetLocalRotation(getMoreRotate->transform().localRotation() * step);
}

std::string UIViewDragToReferesh::CalculateLastRefreshTime(const std::string& key) {
  const text::DateTime now = text::DateTime::Now();
  const std::string settingsKey = "lastRefreshTime" + key;
  const std::string stored = engine::SettingsStore::GetString(settingsKey);
  // Stored before the old text is checked, so even an unreadable entry is replaced, and a second
  // call for the same key within a minute reports "just now".
  engine::SettingsStore::SetString(settingsKey, now.ToString());
  if (stored.empty()) return {};
  const auto last = text::DateTime::TryParse(stored);
  if (!last) return {};  // a text that no longer reads as a time counts as none stored
  const double seconds = (now - *last).TotalSeconds();
  if (seconds < 60) return "上次刷新时间：刚刚";
  // 150 seconds divide to 2.5 and the cast drops the fraction, giving 2 minutes.
  if (seconds < 3600)
    return "上次刷新时间：" + std::to_string(static_cast<int64_t>(seconds / 60)) + "分钟以前";
  if (seconds < 24 * 3600) return "上次刷新时间：" + last->ToString("HH:mm");
  return "上次刷新时间：" + last->ToString("yy-MM-dd HH:mm");
}

// ---- the scroll view ----

void UpDownScrollView::Awake() {
  UIScrollView::Awake();
  if (!DragToRefresh && !dragToRefreshPath.empty())
    if (auto t = transform().Find(dragToRefreshPath))
      DragToRefresh = t->gameObject().GetComponent<UIViewDragToReferesh>();
}

glm::vec3 UpDownScrollView::Offset() const {
  const UIPanel* owner = panel();
  const Bounds b = bounds();
  // A zero offset makes the callers treat the content as already in place.
  if (!owner || b.empty) return glm::vec3(0.0f);
  return owner->CalculateConstrainOffset(glm::vec2(b.min), glm::vec2(b.max));
}

void UpDownScrollView::Update() {
  if (!PullOn()) return;
  const glm::vec3 offset = Offset();
  if (DragToRefresh)
    DragToRefresh->gameObject().SetActive(glm::dot(offset, offset) > 30.0f && offset.y > 33.0f);
  if (!isPressed() || !DragToRefresh) return;
  if (CanDragToRefresh) {
    if (offset.y > 100.0f) {
      DragToRefresh->ChangeWhenDrag();
      return;
    }
    // A negative offset passes both pull-down tests and falls through to the get-more cases.
    if (offset.y > 1.0f && offset.y < 100.0f) {
      DragToRefresh->ChangeWhenDragReturn();
      return;
    }
  }
  if (CanDragToGetMore) {
    if (offset.y < -100.0f)
      DragToRefresh->ChangeWhenGetMore();
    else if (offset.y >= -100.0f && offset.y < -1.0f)
      DragToRefresh->ChangeWhenGetMoreReturn();
  }
}

bool UpDownScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
  if (!panel()) return false;
  glm::vec3 offset = Offset();
  if (!horizontal) offset.x = 0.0f;
  if (!vertical) offset.y = 0.0f;
  // Compares the squared length, so a correction shorter than about 0.32 units counts as already
  // inside.
  if (glm::dot(offset, offset) <= 0.1f) return false;
  if (instant || dragEffect != DragEffect::MomentumAndSpring) {
    MoveRelative(offset);
    glm::vec3 momentum = currentMomentum();
    // Only a corrected axis loses its momentum; a purely vertical correction lets horizontal
    // movement run on.
    if (std::abs(offset.x) > 0.01f) momentum.x = 0.0f;
    if (std::abs(offset.y) > 0.01f) momentum.y = 0.0f;
    momentum.z = 0.0f;
    SetCurrentMomentum(momentum);
    return true;
  }
  glm::vec3 target = transform().localPosition() + offset;
  if (PullOn()) {
    target = Whole(target);
    if (CanDragToRefresh && offset.y > 100.0f) {
      if (isCanRefresh) {
        refreshStartTime = engine::Time::realtimeSinceStartup();
        // Cleared before the action runs, so restricting again while the owner loads keeps the gap
        // open without starting a second load.
        isCanRefresh = false;
        if (RefreshAction) RefreshAction();
      }
      // With an offset of 150 the content springs by 50.
      target.y -= 100.0f;  // the top 100 units stay open
    } else if (CanDragToGetMore && offset.y < -100.0f) {
      if (isCanGetMore) {
        refreshStartTime = engine::Time::realtimeSinceStartup();
        isCanGetMore = false;
        if (GetMoreAction) GetMoreAction();
      }
      // With an offset of -150 the content springs by -45, leaving 105 units open at the bottom.
      target.y += 105.0f;
    }
  }
  SpringPanel::Begin(gameObject(), target, 13.0f)->strength = 8.0f;
  return true;
}

void UpDownScrollView::DataArrived(bool fromTop) {
  refreshEndTime = engine::Time::realtimeSinceStartup();
  const float elapsed = refreshEndTime - refreshStartTime;
  if (elapsed > refreshDeltaTime) {
    if (fromTop)
      isCanGetMore = true;
    else
      SpringPanelBack();
  } else {
    // With the default hold of 1 second, data that arrives after 0.4 s waits another 0.6 s, so the
    // indicator stays up long enough to be seen.
    StartCoroutine(SpringBackAfter(refreshDeltaTime - elapsed));
  }
}

void UpDownScrollView::CallBackAfterRecvRefreshData() {
  if (!PullOn()) return;
  if (DragToRefresh) DragToRefresh->StopRefreshLoad();
  DataArrived(false);
}

void UpDownScrollView::CallBackAfterRecvGetMoreData() {
  if (!PullOn()) return;
  if (DragToRefresh) DragToRefresh->StopGetMoreLoad();
  DataArrived(false);
}

void UpDownScrollView::CallBackFromTopAfterRecvGetMoreData() {
  if (!PullOn()) return;
  if (DragToRefresh) DragToRefresh->StopGetMoreLoadFromTop();
  DataArrived(true);
}

engine::Task UpDownScrollView::SpringBackAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  SpringPanelBack();
}

void UpDownScrollView::SpringPanelBack() {
  // Both triggers open again before the offset is looked at, so they do so even when no spring is
  // needed.
  isCanRefresh = true;
  isCanGetMore = true;
  const glm::vec3 offset = Offset();
  if (CanDragToRefresh && glm::dot(offset, offset) > 0.1f && dragEffect == DragEffect::MomentumAndSpring)
    SpringPanel::Begin(gameObject(), Whole(transform().localPosition() + offset), 8.0f);
}

}  // namespace widgets
