// A row for one soldier kind with a slider over its free soldiers: the soldiers used and left.
// No window of the client makes one; a template that carries it drives it through these calls.
#pragma once

#include <cstdint>
#include <memory>

#include "net/proto/response.pb.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"

class SoldierClientData;

class SoilderItem : public engine::Behaviour {
 public:
  SoilderItem() = default;
  SoilderItem(const SoilderItem& other) : engine::Behaviour(other) {}  // finds its own widgets

  void InitData(const response::UserArmy& army);
  void Init(const std::shared_ptr<SoldierClientData>& soldier);
  void UpdateUseNum(int64_t n);
  bool HasValue() const;
  void All();
  void Reset();
  void SliderChange();

  int64_t LeftNum = 0, UseNum = 0, OwnNum = 0;
  engine::Ref<widgets::UISlider> _barNum;           // "Bar_Num"
  engine::Ref<widgets::UILabel> _labUseNum;         // "Lab_UseNum"
  engine::Ref<widgets::UILabel> _labOwnNum;         // "Lab_OwnNum"
  engine::Ref<widgets::UILabel> _labType;           // "Lab_Type"
  engine::Ref<widgets::UISprite> _sprSoliderPhoto;  // "Soilder"
  response::UserArmy Army;
  std::shared_ptr<SoldierClientData> SoliderData;

 protected:
  void Awake() override;
  void Start() override;
};
