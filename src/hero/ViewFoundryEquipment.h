// The forge window (163): one equipment row to forge, or an owned piece to take to the next
// quality: the line of qualities, the effects, the prerequisite piece, the materials, the silver,
// the time and the diamond price, and the two ways to start (the equipment queue, or at once).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hero/ForgeType.h"
#include "net/proto/response.pb.h"
#include "ui/PopupPanel.h"

class EquipmentBase;
class EquipmentData;
class EquipMaterialBase;
class ProgressCommonItem;
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace widgets

class ViewFoundryEquipment : public PopupPanel {
 public:
  ViewFoundryEquipment() = default;
  ViewFoundryEquipment(const ViewFoundryEquipment& other) : PopupPanel(other) {}

  // Part-name keys by equipment type - 1.
  static const std::array<std::string, 6> equipNameArr;

  // Opens window 163 (kept for reuse) in that mode for the row (null keeps the last one).
  static engine::Ref<ViewFoundryEquipment> ShowViewFoundryEquipment(
      const std::shared_ptr<EquipmentData>& equipmentData, ForgeType forgeType);
  // Opens window 163 in that mode for an owned piece whose itemId names the row to make.
  static engine::Ref<ViewFoundryEquipment> ShowViewFoundryEquipment(
      const response::UserEquipment& userEquipment, ForgeType forgeType);
  static void CloseViewFoundryEquipment();

  void Init(const response::UserEquipment& userequipment);
  void Init(const std::shared_ptr<EquipmentData>& equipmentData);
  void SetForgeType(ForgeType forgeType) { m_forgeType = forgeType; }

  // The line of the shown row by quality: in Up mode only its quality and higher.
  void GetEquipGroup();
  void RefreshUI();
  // The running equipment job: its bar instead of the forge buttons and quality cells.
  void QueueChange();

  bool IsNeedPreEquip() const;
  // The prerequisite row (null without one); count is the player's pieces of it.
  std::shared_ptr<EquipmentData> PreEquipmentCount(int& count);
  bool PreEquipmentIsEnough();
  bool MaterialIsEnough() const;
  // Refuses with a message (prerequisite before materials); nothing of silver or diamonds.
  bool IsEnableUp();
  int Time() const;               // the forging seconds after the craft-speed buffs
  int64_t CalculateGold() const;  // the at-once price, at least 1

  void FoundryOnClick();
  void ImmediatelyOnClick();
  void GroupItemOnClick(engine::GameObject& go);
  void PreEquipItemOnClick();
  void AcquireMaterialOnClick();
  void InfoOnClick();

  std::shared_ptr<EquipmentData> m_equipmentData;
  response::UserEquipment m_userequipment;  // the piece to upgrade (Up mode)
  ForgeType m_forgeType = ForgeType::Forge;
  std::map<int, std::shared_ptr<EquipmentData>> equipGroupDic;  // quality -> row
  std::vector<std::pair<int, int>> equipMaterialList;           // material id, need
  bool m_unreadableMaterial = false;  // a create_cost part that names no material and count
  std::vector<engine::Ref<engine::Transform>> m_cacheTrList;  // the effect rows

  engine::Ref<engine::Transform> tr, m_groupGrid, m_buffGridTr, m_buffTemplate, m_materialTr, m_forging;
  engine::Ref<widgets::UILabel> m_nameLabel, m_levelLabel, m_upNameLabel, m_preCountLabel, m_goldLabel,
      m_costLabel, m_immediatelyLabel, m_foundryLabel, m_timeLabel;
  engine::Ref<widgets::UISprite> m_qualityIcon;
  engine::Ref<widgets::UIGrid> m_buffGrid;
  engine::Ref<widgets::UIProgressBar> m_buffScrollBar;
  engine::Ref<EquipmentBase> m_upEquipItem, m_preEquipItem;
  engine::Ref<widgets::UIButton> m_infoBtn, m_immediatelyBtn, m_foundryBtn, m_acquireBtn, m_preBtn;
  engine::Ref<ProgressCommonItem> m_progress;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The quality and material cells of the template, found once: children of the window's own
  // tree, alive as long as the window.
  struct GroupCell {
    engine::GameObject* object;
    EquipmentBase* base;
  };
  struct MaterialSlot {
    engine::GameObject* object;
    EquipMaterialBase* base;
    widgets::UILabel* count;  // "CountLabel"
  };
  std::vector<GroupCell> m_groupCells;
  std::vector<MaterialSlot> m_materialSlots;
  std::vector<widgets::UILabel*> m_buffLabels;  // each effect row's "BuffLabel", as m_cacheTrList

  void SendJob(int gold, bool isImmediately);
  void ShowGroupCells();
  void ShowEffects();
  void ShowMaterials();
  void ShowPrerequisite();
};
