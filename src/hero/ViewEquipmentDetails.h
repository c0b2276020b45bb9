// The equipment detail window (170): one owned piece with its quality, name, lord level and
// part, its cell, four gem sockets and its effects; from it the piece is dismantled (after a
// confirmation) or taken to the forge window at the next quality. It closes when its piece
// leaves the store.
#pragma once

#include <memory>
#include <vector>

#include "ui/PopupPanel.h"

class EquipMentCell;
class EquipmentBase;
class EquipmentData;
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace widgets

class ViewEquipmentDetails : public PopupPanel {
 public:
  ViewEquipmentDetails() = default;
  ViewEquipmentDetails(const ViewEquipmentDetails& other) : PopupPanel(other) {}

  // Opens window 170 (kept for reuse) for the piece (null shows nothing) and draws it.
  static engine::Ref<ViewEquipmentDetails> ShowViewEquipmentInlay(EquipMentCell* equipmentCell);
  void Init(EquipMentCell* equipmentCell);
  void Refresh();

  // The forge window in Up mode for the group's row of the next quality; nothing at quality 5,
  // and nothing for a piece whose group has no row of the next quality.
  void UpBtnOnClick();
  void DismantleOnClick();
  void DismantleCallBack();  // confirmed: the dismantle request
  void DismantleCancel() {}
  void ReplaceEquipOnClick() {}

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UISprite> m_qualityIcon;                      // "Top/QualityIcon"
  engine::Ref<widgets::UILabel> m_equipNameLabel;                    // "Top/EquipNameLabel"
  engine::Ref<widgets::UILabel> m_leaderLevelLabel;                  // "Top/LeaderLevelLabel"
  engine::Ref<EquipmentBase> m_equipmentBase;                        // "EquipItem"
  engine::Ref<widgets::UIButton> m_replaceEquipBtn;                  // "EquipItem/ReplaceBtn"
  engine::Ref<widgets::UIButton> m_upBtn;                            // "UpBtn"
  engine::Ref<widgets::UIButton> m_DismantleBtn;                     // "DismantleBtn"
  engine::Ref<engine::Transform> m_diamondGridTr, m_diamondCloneTr;  // "ScrollView/Grid", ".../DiamondItem"
  engine::Ref<widgets::UIGrid> m_diamondGrid;
  engine::Ref<engine::Transform> m_buffGridTr, m_buffCloneTr;  // "BuffScrollView/Grid", ".../BuffItem"
  engine::Ref<widgets::UIGrid> m_buffGrid;
  std::vector<engine::Ref<engine::Transform>> m_cacheTrList;  // sockets and effect lines drawn
  EquipMentCell* m_equipmentCell = nullptr;
  int m_equipID = -1;  // the piece's id when it was given: the window closes when it leaves
  std::shared_ptr<EquipmentData> m_equipmentData;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EquipChanged();
};
