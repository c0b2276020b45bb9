// The prerequisite rows of the building upgrade window: a building of a type at a level, and an
// item with a count. Each is white when met and red when not, with a button that helps to meet it.
#pragma once

#include <functional>
#include <memory>

#include "data/BuildingTables.h"
#include "data/ItemTables.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

// One prerequisite building: "{name}:Lv.{level}".
class PreBuildingLevelItem : public engine::Behaviour {
 public:
  PreBuildingLevelItem() = default;
  PreBuildingLevelItem(const PreBuildingLevelItem& other) : engine::Behaviour(other) {}

  // The building row of the id and its description row; the action runs after the go button.
  void Init(int p_PrebuildID, std::function<void()> goToUpBuildCallBack);
  void RefreshUI();
  // Asks the mission guide to lead to that building, then runs the owner's action.
  void GoToOnClick();

  std::shared_ptr<BuildingData> buildingData;
  std::shared_ptr<BuildingDesData> m_buildingDesData;
  std::function<void()> GoToUpBuildCallBack;
  engine::Ref<widgets::UISprite> m_icon;         // "Icon"
  engine::Ref<widgets::UIButton> m_goToBtn;      // "GoTo_Btn"
  engine::Ref<widgets::UILabel> m_contentLabel;  // "Content_Label"

 protected:
  void Awake() override;
};

// One prerequisite item: "{name}:{owned}/{needed}".
class PreItemUpBuilding : public engine::Behaviour {
 public:
  PreItemUpBuilding() = default;
  PreItemUpBuilding(const PreItemUpBuilding& other) : engine::Behaviour(other) {}

  void Init(int p_ItemID);
  void RefreshUI();
  // Opens the special shop for the item with the needed count.
  void AddOnClick();

  std::shared_ptr<ItemClientData> m_itemClientData;
  int needCount = 1;
  engine::Ref<widgets::UISprite> m_icon;         // "Icon"
  engine::Ref<widgets::UIButton> m_addBtn;       // "Add_Btn"
  engine::Ref<widgets::UILabel> m_contentLabel;  // "Content_Label"

 protected:
  void Awake() override;
};
