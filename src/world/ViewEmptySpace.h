// The window of a tile without a point (window 66): the terrain's name and description, and the
// offers to move the city there with a teleport item or to encamp there.
#pragma once

#include "platform/widgets/UITexture.h"
#include "world/ViewWorldPointBase.h"

class ViewEmptySpace : public ViewWorldPointBase {
 public:
  static constexpr int kOwnKingdomTeleport = 220002;
  static constexpr int kOtherKingdomTeleport = 220004;
  static constexpr int kShieldState = 900000;

  ViewEmptySpace() = default;
  ViewEmptySpace(const ViewEmptySpace& other) : ViewWorldPointBase(other) {}

  static void ShowViewEmptySpace(const world::PointInfo& point);
  static void CloseViewEmptySpace();
  // The terrain's name key by tile type name ("DDTres_006" for an empty or unknown one).
  static const char* TerrainNameKey(const std::string& typeName);

  using ViewWorldPointBase::Init;
  void Init(const world::PointInfo& point) override;
  void TransferOnClick();
  void OccupyOnClick();

  engine::Ref<widgets::UILabel> m_KingNameLabel;  // "InfoPanel/KingNameLabel"
  engine::Ref<widgets::UILabel> m_DesLabel;       // "InfoPanel/DesLabel"
  engine::Ref<engine::Transform> m_typeRoot;      // "Type"
  engine::Ref<widgets::UIButton> m_transferBtn;   // "Type/TransferBtn"
  engine::Ref<widgets::UIButton> m_occupyBtn;     // "Type/OccupyBtn"
  engine::Ref<widgets::UITexture> MapIcon;        // "InfoPanel/Container/Texture"
  engine::Ref<widgets::UITexture> MapSurIcon;     // "InfoPanel/Container/TextureSur"
  engine::Ref<widgets::UITexture> MapIconBg;      // "InfoPanel/Container/TextureBG"
  engine::Ref<engine::Transform> MapIconRoot;     // "InfoPanel/Container"
  bool _isJungle = false;

 protected:
  void Awake() override;

 private:
  void ShowButtons(bool show);
};
