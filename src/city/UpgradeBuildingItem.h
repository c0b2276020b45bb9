// One building kind offered on an empty position in the create-building list: its icon, name,
// description, how many the player owns and a lock mark while its prerequisite buildings are not
// met; the row's button leads on to the kind's building window.
#pragma once

#include <memory>

#include "data/BuildingTables.h"
#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"

class CreateBuildingView;
namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

class UpgradeBuildingItem : public engine::Behaviour {
 public:
  UpgradeBuildingItem() = default;
  UpgradeBuildingItem(const UpgradeBuildingItem& other) : engine::Behaviour(other) {}

  // Keeps the kind's level-1 id, its rows and a copy of the position's record, whose item id
  // becomes the id the row held before (-1 for a new row); the store's record is left alone.
  void Init(int p_buildID, const response::UserBuilding& p_userBuilding);
  // Shows the row only with a level row; with the description row too, writes the texts, the
  // owned count and the lock mark.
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
  bool enableCreate = true;

 protected:
  void Awake() override;

 private:
  engine::Ref<widgets::UISprite> m_icon;                       // "Icon"
  engine::Ref<widgets::UILabel> m_title, m_describe, m_owned;  // "Lab_Title", "Lab_Describe", "Lab_Owned"
  engine::Ref<widgets::UISprite> m_disableCreate;              // "Lab_DisableCreate"
};
