// The home city's buildings as the benches lay them out: barracks, colleges and farms with their
// level rows, one position per building below a "Buildings" root with the building manager (as
// the home city scene holds them), the cameras, and a level plate over each building.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "city/BuildHeadPlatView.h"
#include "city/CBaseBuildingManager.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "core/GlobalData.h"
#include "data/BuildingTables.h"
#include "data/TableDefine.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UICamera.h"
#include "tests/support/TableRows.h"
#include "ui/UIManager.h"

namespace bench {

// Barracks, colleges (both show a status icon while idle) and farms in turn, at levels 1 to 20;
// each level above the first costs 1,000 wood times the level squared.
inline int CityBuildingId(int i) {
  const int types[] = {4, 11, 9};
  return 100000 + types[i % 3] * 100 + (i / 3);
}

// The level rows (25 a type) and the descriptions of the three building types.
inline void SetCityBuildingTables() {
  std::vector<std::shared_ptr<BuildingData>> levels;
  for (int type : {4, 11, 9}) {
    for (int index = 0; index < 25; ++index) {
      auto row = std::make_shared<BuildingData>();
      row->id = 100000 + type * 100 + index;
      row->level = index + 1;
      row->type = type;
      row->wood = 1000LL * (index + 1) * (index + 1);
      row->food = 500LL * (index + 1);
      row->pre_build = index == 0 ? "" : std::to_string(100000 + type * 100 + index - 1);
      levels.push_back(row);
    }
  }
  testsupport::SetTableRows(TableDefine::building, levels);
  std::vector<std::shared_ptr<BuildingDesData>> descriptions;
  for (const auto& [type, shape] : {std::pair{4, "barracks"}, {11, "college"}, {9, "farm"}}) {
    auto row = std::make_shared<BuildingDesData>();
    row->id = 100000 + type * 100;
    row->shape = shape;
    row->name = shape;
    descriptions.push_back(row);
  }
  testsupport::SetTableRows(TableDefine::building_des, descriptions);
}

// The buildings of positions 1 to count in a login reply.
inline void AddCityBuildings(response::LoginResponse& reply, int count) {
  for (int i = 0; i < count; ++i) {
    auto* record = reply.add_buildings();
    record->set_position(i + 1);
    record->set_itemid(CityBuildingId(i));
  }
}

// The city's main camera and the UI camera.
inline void AddCityCameras() {
  auto camera = engine::GameObject::Create("Main Camera");
  camera->transform().SetPosition(glm::vec3(0.0f, 40.0f, -60.0f));
  camera->transform().SetEulerAngles(glm::vec3(35.0f, 0.0f, 0.0f));
  camera->AddComponent<engine::Camera>()->isMainCamera = true;
  engine::GameObject::Create("UI Camera")->AddComponent<widgets::UICamera>();
}

// The positions of the stored buildings, in rows of ten, and the plates over them.
struct CityPositions {
  // Positions 1 to count below the root, then the manager that builds the stored buildings on
  // them in the next frames.
  void Place(int count) {
    root = engine::GameObject::Create("Buildings");
    for (int i = 0; i < count; ++i) {
      auto node = engine::GameObject::Create(std::to_string(i + 1));
      node->transform().SetParent(&root->transform(), false);
      node->transform().SetLocalPosition(
          glm::vec3(static_cast<float>(i % 10) * 8.0f - 40.0f, 0.0f, static_cast<float>(i / 10) * 8.0f));
      node->AddComponent<CSLGObject>();
    }
    manager = root->AddComponent<CBaseBuildingManager>();
  }
  // A level plate over every building built, below the UI root's building heads.
  void AddPlates(UIManager& ui) {
    for (CBuilding* building : CBuildingManage::GetAllBuilding()) {
      auto plate = GlobalData::NEWUI<BuildHeadPlatView>(ui.m_buildHead.Get(), true);
      plate->SetTarget(engine::Ref<engine::Transform>(&building->BuildingGObject()->transform()),
                       building->GetBuildingData(), building->m_userBuilding);
      plate->RefreshUI();
      plates.push_back(plate);
    }
  }

  engine::Ref<engine::GameObject> root;
  engine::Ref<CBaseBuildingManager> manager;
  std::vector<engine::Ref<BuildHeadPlatView>> plates;
};

}  // namespace bench
