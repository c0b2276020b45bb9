// One row of the hospital: a wounded soldier kind with the number of its wounded, and the count
// chosen for healing by slider, plus and minus, or the number pad.
#pragma once

#include <cstdint>
#include <memory>

#include "data/SoldierTables.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"

class ViewSoliderTreatItem : public engine::Behaviour {
 public:
  ViewSoliderTreatItem() = default;
  ViewSoliderTreatItem(const ViewSoliderTreatItem& other) : engine::Behaviour(other) {}  // finds its own

  // The kind: its localised name and portrait.
  void Init(std::shared_ptr<SoldierClientData> data);
  // The army record: OwnNum is its wounded count; the chosen count stays.
  void InitData(const response::UserArmy& army);
  // Stores and shows the chosen count; raises nothing.
  void UpdateUseNum(int64_t useNum);
  // The slider at useNum / OwnNum (0 while nobody is wounded), then UpdateUseNum.
  void SetUseNum(int64_t useNum);
  // The number pad's result: a negative one is ignored; else the count, then onBarChange.
  void SelectChange(int64_t count);
  void All();
  void Reset();
  bool HasValue();
  engine::Ref<widgets::UISlider> BarNum();

  int64_t OwnNum = 0;
  int64_t UseNum = 0;
  int64_t LeftNum = 0;
  engine::Delegate<void()> onBarChange;  // the player changed the count
  response::UserArmy Army;
  std::shared_ptr<SoldierClientData> SoliderData;

 protected:
  // The first show: the player's input is hooked and the own count shown.
  void Start() override;

 private:
  engine::Ref<widgets::UILabel> Label(const char* path) const;
  void SliderChange();
  void AddOnClick();
  void SubOnClick();
  void UseOnClick();

  engine::Ref<widgets::UISlider> m_bar;  // "Bar_Num"
};
