// One building kind offered on an empty position in the create-building list: its icon, name
// and description; its button leads on to the kind's building window.
#pragma once

#include <memory>

#include "data/BuildingTables.h"
#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"

class CreateBuildingView;
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class UpgradeBuildingItem : public engine::Behaviour {
 public:
  UpgradeBuildingItem() = default;
  UpgradeBuildingItem(const UpgradeBuildingItem& other) : engine::Behaviour(other) {}

  // Keeps the kind's level-1 id and the position's record.
  void Init(int p_buildID, const response::UserBuilding& p_userBuilding);
  void RefreshUI();
  void Show(bool value) { gameObject().SetActive(value); }
  // The row's button: the kind's building window, through the create-building window (which
  // closes before the building window opens when the prerequisites are met, after it otherwise).
  void BtnUpgradeBuilding();

  engine::Ref<CreateBuildingView> m_parentView;
  response::UserBuilding m_userBuilding;
  int buildID = -1;
  std::shared_ptr<BuildingData> buildData;
  std::shared_ptr<BuildingDesData> m_buildingDesData;

 protected:
  void Awake() override;

 private:
  engine::Ref<widgets::UISprite> m_icon;              // "Icon"
  engine::Ref<widgets::UILabel> m_title, m_describe;  // "Lab_Title", "Lab_Describe"
};
