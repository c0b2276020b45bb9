// The forging preview card of the equipment catalogues: one equipment row's icon, name in its
// quality colour, lord level and part, its effects (one highlighted), how many of its materials
// the player holds, and a forge button that opens the forge window.
#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/widgets/WidgetMath.h"

class EquipAttrGridContent;
class EquipmentData;
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITable;
}  // namespace widgets

class ViewEquipBase : public engine::Behaviour {
 public:
  ViewEquipBase() = default;
  ViewEquipBase(const ViewEquipBase& other) : engine::Behaviour(other) {}

  // The colour of an equipment quality 1 to 5; any other is drawn white (and logged).
  static widgets::Color GetQualityColor(int quality);

  virtual void Init(const std::shared_ptr<EquipmentData>& data) { _data = data; }

  engine::Ref<widgets::UISprite> _sprIcon;     // "icon"
  engine::Ref<widgets::UILabel> _labName;      // "name"
  engine::Ref<widgets::UILabel> _labLevType;   // "lev_type"
  engine::Ref<widgets::UISprite> _sprQuality;  // "quality", where the template has it
  std::shared_ptr<EquipmentData> _data;

 protected:
  void Awake() override;
  void Start() override;  // the first show fills the widgets
};

class ViewEquipBase_DuanzaoPreview : public ViewEquipBase {
 public:
  ViewEquipBase_DuanzaoPreview() = default;
  ViewEquipBase_DuanzaoPreview(const ViewEquipBase_DuanzaoPreview& other) : ViewEquipBase(other) {}

  using ViewEquipBase::Init;
  // Before the card's first show: its row, the catalogue's table and the effect to highlight
  // (-1: none); counts the materials the player holds enough of.
  void Init(const std::shared_ptr<EquipmentData>& data, const engine::Ref<widgets::UITable>& tab,
            int filterBuffId);
  void OnForgeClick();

  engine::Ref<widgets::UIGrid> _gridMat;           // "Grid_Mat"
  engine::Ref<widgets::UIGrid> _gridBuff;          // "Grid_Buff"
  engine::Ref<engine::Transform> _spr;             // "Item": one material mark
  engine::Ref<EquipAttrGridContent> _buffContent;  // "EquipAttrGridContent": one effect row
  engine::Ref<engine::Transform> _check;           // "Ts_CanForge"
  engine::Ref<widgets::UIButton> _btnForge;        // "Btn_DuanZao"
  int _hasMatNum = 0;
  int _needMatNum = 0;
  int _filterBuffId = -1;
  engine::Ref<widgets::UITable> _tab;

 protected:
  void Awake() override;
  void Start() override;
};
