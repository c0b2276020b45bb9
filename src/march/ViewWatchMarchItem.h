// One row of the watchtower window: the kind of a march towards the player and its countdown,
// masked by the watchtower's level, with the detail and locate buttons.
#pragma once

#include <functional>

#include "net/proto/world.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

namespace widgets {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace widgets

class ViewWatchMarchItem : public engine::Behaviour {
 public:
  static constexpr int kKindLevel = 1;   // the kind shows from this level
  static constexpr int kTimerLevel = 7;  // the countdown and bar show from this level
  static constexpr float kWaitSecond = 0.3f;

  ViewWatchMarchItem() = default;
  ViewWatchMarchItem(const ViewWatchMarchItem& other) : engine::Behaviour(other) {}  // finds its own widgets

  // Shows a record at a watchtower level and (re)starts the countdown.
  void Init(const world::WatchtowerInfo& march, int level);

  // What the detail button opens and where the locate button looks; set by the window.
  static std::function<void(const world::WatchtowerInfo&, int)>& OpenDetail();
  static std::function<void(const world::WatchtowerInfo&)>& Locate();

  engine::Ref<widgets::UIProgressBar> _barLeftTime;  // "_barLeftTime"
  engine::Ref<widgets::UILabel> _labType;            // "_labType"
  engine::Ref<widgets::UISprite> _sprType;           // "_sprType"
  engine::Ref<widgets::UILabel> _labTimer;           // "_labTimer"
  engine::Ref<widgets::UIButton> _btnInfo;           // "_btnInfo": opens the detail
  engine::Ref<widgets::UIButton> _btnInfoSelf;       // "_btnInfoSelf": locates the march
  float waitSecond = kWaitSecond;
  world::WatchtowerInfo marchInfo;
  int lev = 0;

 protected:
  void Awake() override;

 private:
  void FindWidgets();
  void OnClickInfo();
  void OnClickInfoSelf();
  void SetKind();
  engine::Task CountDown();

  bool m_found = false;
  engine::Coroutine m_countDown;
};
