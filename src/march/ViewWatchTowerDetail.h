// The watchtower's detail window (window 34): where a march towards the player comes from, who
// leads it, when it arrives, what kind it is and (in its section) what it brings, each fact
// shown only from the tower level that reveals it; and the jump to the march's origin.
#pragma once

#include "march/ViewWatchMarchDetail.h"
#include "net/proto/world.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace widgets

class ViewWatchTowerDetail : public PopupPanel {
 public:
  static constexpr int kPositionLevel = 4;  // origin, name, map jump
  static constexpr int kTimerLevel = 7;     // countdown and bar
  static constexpr int kTagLevel = 9;       // alliance tag
  static constexpr int kSectionLevel = 13;  // the army and hero section
  static constexpr int kLeaderLevel = 15;   // leader hero and rally mark
  static constexpr float kWaitSecond = 0.5f;

  ViewWatchTowerDetail() = default;
  ViewWatchTowerDetail(const ViewWatchTowerDetail& other) : PopupPanel(other) {}  // finds its own

  static void ShowMarchDetailInfo(const world::WatchtowerInfo& march, int lev);
  static void CloseMarchDetailInfo();

  void Init(const world::WatchtowerInfo& march, int lev);
  void OnClickCheck();
  void OnClickXY();

  engine::Ref<widgets::UILabel> Lab_Type;          // "Lab_Type"
  engine::Ref<widgets::UILabel> Lab_MarchType;     // "Top/Lab_MarchType"
  engine::Ref<widgets::UISprite> Spr_MarchType;    // "Top/Spr_MarchType"
  engine::Ref<widgets::UILabel> Lab_TargetName;    // "Top/Lab_TargetName"
  engine::Ref<widgets::UILabel> Lab_TargetTips;    // "Top/Lab_TargetTips"
  engine::Ref<widgets::UIProgressBar> Bar_Timer;   // "Top/Bar_Timer"
  engine::Ref<engine::Transform> Tag_TimeLeft;     // "Top/Tag_TimeLeft"
  engine::Ref<widgets::UILabel> Lab_Timer;         // "Top/Lab_Timer"
  engine::Ref<widgets::UILabel> Lab_MatchTips;     // "Top/Lab_MatchTips"
  engine::Ref<widgets::UIButton> Btn_Check;        // "Left/Btn_Check"
  engine::Ref<widgets::UILabel> Lab_XY;            // "Left/Lab_XY"
  engine::Ref<widgets::UIButton> Btn_XY;           // "Left/Lab_XY"
  engine::Ref<widgets::UILabel> Lab_UpTips;        // "Left/Lab_UpTips"
  engine::Ref<widgets::UISprite> Spr_Leader;       // "Left/Spr_Leader"
  engine::Ref<widgets::UISprite> Spr_Leader_null;  // "Left/Spr_Leader_null"
  engine::Ref<widgets::UISprite> Spr_Lock;         // "Left/Spr_Lock"
  engine::Ref<widgets::UILabel> Lab_LeaderTips;    // "Left/Lab_LeaderTips"
  engine::Ref<ViewWatchMarchDetail> Section;       // "ViewWatchMarchDetail"
  world::WatchtowerInfo march;
  int buildLev = 0;
  bool jumpEnable = false;
  float waitSecond = kWaitSecond;

 protected:
  void Awake() override { FindWidgets(); }

 private:
  void FindWidgets();
  // The kind's texts and icon; false for a kind the window has no row for.
  bool SetKind();
  void GoTo(int x, int y);
  engine::Task CountDown();

  bool m_found = false;
  engine::Coroutine m_countDown;
};
