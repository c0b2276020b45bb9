// The window of an equipment mail (119): the frame as a notice has it, and the equipment 100010
// with its lord level, type and effects.
#pragma once

#include <vector>

#include "social/ViewMailDetailBase.h"

class EquipmentBase;
namespace widgets {
class UIGrid;
class UIProgressBar;
}  // namespace widgets

class ViewMailEquip : public ViewMailDetailBase {
 public:
  bool RefreshUI() override;
  ViewMailEquip() = default;
  ViewMailEquip(const ViewMailEquip& other) : ViewMailDetailBase(other) {}

  static constexpr int kEquipmentId = 100010;  // the equipment the window shows

  static void ShowViewMailEquip(const MailCell& mail);
  static void CloseViewNoticeMail();

  engine::Ref<EquipmentBase> m_equipmentBase;    // "EquipItem"
  engine::Ref<widgets::UILabel> m_contentLabel;  // "ContentLabel"
  engine::Ref<widgets::UILabel> m_lordLevel;     // "Equip/LordLevel"
  engine::Ref<engine::Transform> m_gridTr;       // "Equip/MailScroll/Grid"
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<engine::Transform> m_cloneBuff;                 // its child "Buff", the row template
  engine::Ref<widgets::UIProgressBar> m_scrollBar;            // "Equip/ScrollBar"
  std::vector<engine::Ref<engine::Transform>> m_cacheTrList;  // the rows made

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
  void OnDisable() override {}
};
