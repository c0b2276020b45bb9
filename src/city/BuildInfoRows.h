// The list rows of the building windows: a resource building's capacity, upkeep and output
// (BuildInfoResItem) and a cellar's protected amount of one resource (BuildInfoCellarItem).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/BuildingTables.h"
#include "platform/engine/GameObject.h"
#include "player/ResItem.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

// What both building rows share: the widgets, the text key and icon, the row's place and resource.
class BuildInfoRowBase : public engine::Behaviour {
 public:
  // Stores the arguments, then computes the value.
  void Init(const std::string& icon, const std::string& desId, std::shared_ptr<BuildingData> buildData,
            int index);
  virtual void RefreshUI();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_descriptLabel;  // "Lab_Des"
  engine::Ref<widgets::UILabel> m_countLabel;     // "Count_Label"
  engine::Ref<widgets::UISprite> m_typeIcon;      // "Spr_Type"
  std::string m_icon;
  std::string m_desId;
  std::shared_ptr<BuildingData> m_buildData;
  int m_index = 0;
  ResourceType m_resType = ResourceType::FOOD;

 protected:
  BuildInfoRowBase() = default;
  BuildInfoRowBase(const BuildInfoRowBase& other) : engine::Behaviour(other) {}

  void Awake() override;
  virtual void GetData() = 0;
};

class BuildInfoResItem : public BuildInfoRowBase {
 public:
  BuildInfoResItem() = default;
  BuildInfoResItem(const BuildInfoResItem& other) : BuildInfoRowBase(other) {}

  void RefreshUI() override;

  std::string m_count;  // the value as text, empty when there is none

 protected:
  void GetData() override;
};

class BuildInfoCellarItem : public BuildInfoRowBase {
 public:
  BuildInfoCellarItem() = default;
  BuildInfoCellarItem(const BuildInfoCellarItem& other) : BuildInfoRowBase(other) {}

  void RefreshUI() override;

  int64_t m_count = 0;

 protected:
  void GetData() override;
};
