// The summary panels of the headquarters window: the army, the city wall and one panel per
// resource, each filling its lines with the captions of the headquarters' description and the
// player's current figures when it is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/CObjectType.h"
#include "data/BuildingTables.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/ResourceType.h"

class ViewHeadQuarterItem : public engine::Behaviour {
 public:
  static constexpr int kHeadquartersId = 100000;  // the headquarters at level 1

  ViewHeadQuarterItem() = default;
  ViewHeadQuarterItem(const ViewHeadQuarterItem& other) : engine::Behaviour(other) {}  // finds its own

  virtual void Init() = 0;
  virtual void RefreshUI() {}
  virtual void DetailOnClick() {}

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UISprite> m_icon;                      // "Icon"
  engine::Ref<widgets::UIButton> m_detailBtn;                 // "IVBtn"
  engine::Ref<engine::Transform> m_desParent;                 // "DesParent"
  std::vector<engine::Ref<widgets::UILabel>> m_desClassList;  // "Lab_Des" of each child of "DesParent"
  CObjectType m_cObjectType = CObjectType_Max;                // the headquarters once created
  int m_buildingId = 0;
  std::shared_ptr<BuildingData> m_buildingData;
  std::shared_ptr<BuildingDesData> m_buildingDesData;

 protected:
  void Awake() override;
  void OnEnable() override;

  // The non-empty captions among parts [first, first + count) of the description's des_data.
  std::vector<std::string> Captions(int first, int count) const;
  // Label i shows caption i with the text of value(i) (in `format`, "{0}" the caption and "{1}"
  // the value) while i is below the number of captions; the first label beyond is hidden and the
  // walk stops there.
  template <class ValueText>
  void FillLines(const std::vector<std::string>& captions, ValueText valueText);
  bool HasRows() const { return m_buildingData && m_buildingDesData; }
};

// The army: soldiers, march slots, march size and heroes.
class ViewHeadQuarterArmyItem : public ViewHeadQuarterItem {
 public:
  void Init() override;
  void DetailOnClick() override;  // the army statistics
  // The value of line p_index (the row is not used).
  int64_t GetData(const BuildingData* p_buildData, int p_index) const;
};

// The city wall: health, defending heroes, traps and damaged traps against their limits.
class ViewHeadQuarterCityWallItem : public ViewHeadQuarterItem {
 public:
  void Init() override;
  void DetailOnClick() override;  // the defence statistics of the player's wall
  std::string GetData(int p_index) const;
};

// One resource: amount, production, capacity and the army's food upkeep; redrawn whenever the
// resources change while it is shown.
class ViewHeadQuarterResItem : public ViewHeadQuarterItem {
 public:
  void Init() override;
  void RefreshUI() override;
  int64_t GetData(const BuildingData* p_buildData, int p_index) const;
  int64_t GetResCount() const;
  void ResourceChange() { RefreshUI(); }

  ResourceType m_resourceType = ResourceType::FOOD;  // template
  std::vector<std::string> desList;
  int index = 2;      // template: the captions start at part index * 4
  int pageCount = 4;  // template: number of captions

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
