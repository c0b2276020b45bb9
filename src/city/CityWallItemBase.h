// The four rows of the wall window: each shows a count against its limit in a bar, a hint mark
// while something wants the player's attention, and opens its own window on a click, after
// which the wall window hides until that window closes.
#pragma once

#include <cstdint>
#include <memory>

#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"

class CityWallItemBase : public engine::Behaviour {
 public:
  static constexpr const char* tipsName1 = "img_01";

  CityWallItemBase() = default;
  CityWallItemBase(const CityWallItemBase& other) : engine::Behaviour(other) {}  // finds its own

  // Reads the wall record again and redraws.
  virtual void UserWallChange();
  virtual void Refresh() = 0;
  virtual void ItemOnClick() = 0;
  // The label "current/maximum" and the bar current / maximum (0 while the maximum is 0).
  void SetSlider(int64_t current, int64_t maximum);

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> m_itemBtn;           // on the row's own object, optional
  engine::Ref<widgets::UIProgressBar> m_countSlider;  // "CountSolider"
  engine::Ref<widgets::UILabel> m_countLabel;         // "CountSolider/Lab_OwnCount"
  engine::Ref<widgets::UISprite> m_tips;              // "Spr_Tip"
  std::shared_ptr<const response::UserWall> m_userWall;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the hint while `shown`, named "img_01" when `named`.
  void ShowTip(bool shown, bool named);
  // Opens the row's window (through `open`, with a close callback that reopens the wall window),
  // then hides the wall window.
  template <class Open>
  void OpenFromWall(Open open);
};

// The defending heroes against the open slots.
class CityWallGuardingHero : public CityWallItemBase {
 public:
  void Refresh() override;
  void ItemOnClick() override;
};

// The wall's health against its maximum; the bar follows the local recovery too.
class CityWallRepair : public CityWallItemBase {
 public:
  void Refresh() override;
  void ItemOnClick() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HealthChange(int health);
};

// The traps against the trap capacity.
class CityWallTrapFactory : public CityWallItemBase {
 public:
  void Refresh() override;
  void ItemOnClick() override;
};

// The traps that can be repaired against the trap capacity.
class CityWallTrapRepair : public CityWallItemBase {
 public:
  void Refresh() override;
  void ItemOnClick() override;
  // The damaged traps times the percent factor of the trap salvage buffs, truncated.
  static int64_t SalvageableTraps();
};
