// One member's row in the rally detail window: the member's name, soldiers and march towards the
// leader (a countdown until gathered), the detail of its armies, and the leader's kick button.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "march/WorldMarchExt.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"

class ViewRallMemberInfoItem : public engine::Behaviour {
 public:
  ViewRallMemberInfoItem() = default;
  ViewRallMemberInfoItem(const ViewRallMemberInfoItem& other) : engine::Behaviour(other) {}

  // Runs when the leader's kick was accepted, with the member's uid (the window forgets the row).
  std::function<void(int64_t uid)> onKicked;

  void Init(int64_t teamId, const world::RallyMemberInfo& data, bool leader,
            engine::Ref<widgets::UIGrid> table);
  void UpdateData(const world::RallyMemberInfo& data);
  void Refresh();
  void ShowOpenState();
  void ShowRallyState();
  // The countdown step: gathered at 0 (without a push), else the time and bar.
  void Tick();
  void InfoOnClick();
  void DisbandOnClick();
  void SpeedUpOnClick();
  // One line per army: the soldier's name and the count padded on the left to 30 characters.
  static std::string ArmyDetail(const world::RallyMemberInfo& member);

  world::RallyMemberInfo RallyMemberData;
  bool hasData = false;
  int64_t _teamId = 0;
  bool isLeader = false;
  bool IsOpen = false;
  int _rallyState = 0;
  std::string _armyDetailDesc;
  engine::Ref<widgets::UIGrid> _tab;
  float bgWidth = 0.0f;

  engine::Ref<widgets::UISprite> m_imgBg;                  // "Img_Bg"
  engine::Ref<widgets::UIButton> m_btnInfo, m_btnDisband;  // "Btn_Info", "Btn_Disband"
  engine::Ref<widgets::UIProgressBar> m_barTimer;          // "Bar_Timer"
  engine::Ref<widgets::UIButton> m_btnSpeedUp;             // "Bar_Timer/SpeedUp_Btn"
  engine::Ref<widgets::UILabel> m_labTimer,
      m_labMoveState;  // "Bar_Timer/Lab_Timer", "Bar_Timer/Lab_Move_State"
  engine::Ref<widgets::UILabel> m_labArmyDetail, m_labArmyState, m_labArmySize, m_labName;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float m_tick = 0.0f;
  bool m_ticking = false;
};
