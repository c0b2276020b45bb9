// The head labels of the kingdom map's point models: one label per model, looked up by the
// model's instance id, handed back to a pool of 50 hidden labels when the model goes.
#pragma once

#include <unordered_map>

#include "assets/Pool.h"
#include "platform/engine/GameObject.h"
#include "world/BuildHeadInfoView.h"
#include "world/LoadBigMapInfo.h"

class BuildingHeadManage {
 public:
  static constexpr int kPoolSize = 50;

  BuildingHeadManage() = delete;

  // Gives the node a label showing the point: its own again, a pooled one or a new one. A new
  // label that arrives after the node gave its label back is pooled instead.
  static void SetBuilding(engine::Transform& node, const PointInfoPtr& pointInfo);
  // Takes the node's label back: hidden and pooled (destroyed when the pool is full).
  static void RecycleBuilding(engine::Transform& node);
  // The kingdom scene's end: every label, in use or pooled, is destroyed.
  static void Clear();

  // The label over each model, by the instance id of the model's object.
  static std::unordered_map<int, engine::Ref<BuildHeadInfoView>>& objectDic();
  static ObjectPool& objectPool();

 private:
  struct Pending {
    engine::Ref<engine::Transform> node;
    PointInfoPtr point;
  };
  static std::unordered_map<int, Pending>& pending();  // labels being made, by node key
  static void Made(int key, const engine::Ref<BuildHeadInfoView>& label);
};
