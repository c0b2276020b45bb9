// One row of the march queue: the march's kind and state, target, soldier count and a timer with
// a progress bar (for a gathering march alternating with the amount gathered), and the tips,
// go-home, details and speed-up buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/proto/world.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/text/TimeSpan.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/ChangeContentAlpha.h"

class MarchInfoItem : public engine::Behaviour {
 public:
  MarchInfoItem() = default;
  MarchInfoItem(const MarchInfoItem& other) : engine::Behaviour(other) {}  // finds its own widgets

  void Init(const world::UserMarchInfo& march);
  // A newer record of the march itself.
  void Init(const world::MarchInfo& march);
  // Buttons, icon and texts from the march.
  void RefreshUI();
  // The timer and bar (a gathering march's text alternates instead).
  void UpdateTime(text::TimeSpan leftTime);
  int GetArmyCountNum() const;
  std::string GetTimeDesc() const;
  // The amount gathered so far over the load, or "caijizhuangtai" before the row saw the march gather.
  std::string ComputeGrathState() const;
  std::string GetProgressContent(int index, text::TimeSpan leftTime) const;
  float ClaculateKeyValue(int& count);
  // Opens the speed-up window for the march's mirrored queue record; nothing without one.
  void UpSpeedOnClick();
  void CheckOnClick();
  void BackHomeOnClick();
  void InfoOnClick();
  // Whether the march is gathering (false without a march).
  bool MutilText();
  bool HasMarch() const { return MarchData.has_marchinfo(); }

  world::UserMarchInfo MarchData;  // none until Init: without a marchInfo
  std::function<void()> onClickGoto;
  float _grathSpeed = -1.0f;
  int64_t _grathMaxLoad = 0;
  bool _isMutileText = false;
  int oldCount = -1;
  std::optional<ChangeContentAlpha> changeContentAlpha;

  engine::Ref<widgets::UIProgressBar> _barTimer;  // "Bar_Timer"
  engine::Ref<widgets::UILabel> _labTimer;        // "Lab_Timer"
  engine::Ref<widgets::UISprite> _sprType;        // "Spr_Type"
  engine::Ref<widgets::UISprite> _spGenery;       // "Spr_Genery"
  engine::Ref<widgets::UILabel> _labType;         // "Lab_Type"
  engine::Ref<widgets::UILabel> _labTo;           // "Lab_To"
  engine::Ref<widgets::UILabel> _labNum;          // "Lab_Num"
  engine::Ref<widgets::UIButton> _btnCheck;       // "Btn_Check"
  engine::Ref<widgets::UIButton> _btnBackHome;    // "Btn_BackHome"
  engine::Ref<widgets::UIButton> _btnInfo;        // "Btn_Info"
  engine::Ref<widgets::UIButton> _upSpeed;        // "UpSpeed"

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { RefreshUI(); }
  void FixedUpdate() override;

 private:
  void SetGathering(const world::UserMarchInfo& march);
  void ShowBar(double secondsLeft);
};
