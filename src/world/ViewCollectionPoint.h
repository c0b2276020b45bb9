// The window of a resource tile (window 6): the tile's kind, level and amount left; on a free tile
// gathering, on the player's own gather the live progress with a recall, on another player's
// gather the player info, scout and attack.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "march/EmCropsType.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/ResourceType.h"
#include "ui/ChangeContentAlpha.h"
#include "world/ViewWorldPointBase.h"

class ResTileClientData;
class ViewMarchTroops;

class ViewCollectionPoint : public ViewWorldPointBase {
 public:
  // The resource icon sprite of each resource type (0 to 5).
  static constexpr std::array<const char*, 6> resIconArr{"liangshi", "mutou",    "shitou",
                                                         "tiekuang", "chaopiao", "zuanshi"};

  ViewCollectionPoint() = default;
  ViewCollectionPoint(const ViewCollectionPoint& other) : ViewWorldPointBase(other) {}

  // Window 6 for the point (the point lookup's window of a resource tile).
  static void ShowCollectionPoint(const world::PointInfo& point);
  static void CloseViewCollectionPoint();

  using ViewWorldPointBase::Init;
  void Init(const world::PointInfo& point) override;

  // The gathered amount and the seconds left of the own gather at the server's now.
  struct Progress {
    int64_t gathered = 0;
    int64_t timeLeft = 0;
  };
  static Progress GatherProgress(const world::PointInfo& point, double elapsedSeconds);

  void GatherOnClick();
  void AttackOnClick();
  void ScoutOnClick();
  void RecallOnClick();
  void ShowTips();
  void HideTips();
  void OnClickMarch(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros, float speed);

  engine::Ref<widgets::UILabel> m_des1Label, m_count1Label, m_des2Label, m_targetLabel, m_lastTimeLabel;
  engine::Ref<widgets::UISprite> m_resDesIcon;
  engine::Ref<widgets::UISlider> m_collectionSlider;
  engine::Ref<engine::Transform> m_tipsPanel;
  engine::Ref<widgets::UILabel> m_tipsTitle, m_tipsContent;
  std::array<engine::Ref<engine::Transform>, 3> typeTrList;  // "Collection", "Collectioning", "OtherPlayer"
  int showType = 0;
  ResourceType m_resType = ResourceType::MAX;
  std::shared_ptr<ResTileClientData> m_resTileClientData;
  EmCropsType m_emCropsType = EmCropsType::GATHER;
  int oldCount = -1;
  std::unique_ptr<ChangeContentAlpha> changeContentAlpha;

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  void OpenMarchTroops();
  void ShowType(int type);
};
