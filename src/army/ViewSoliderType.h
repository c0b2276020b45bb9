// A list of soldier kinds grouped by level: one row per kind of a set of army types, levels 1 to
// 4 in turn and table order within a level, with a header per level. Rebuilt each time it is
// shown (the trap factory's list of trap types 5, 6 and 7), destroyed each time it is hidden.
#pragma once

#include <memory>
#include <set>
#include <span>
#include <vector>

#include "data/SoldierTables.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIGrid.h"

class ViewSoliderType : public engine::Behaviour {
 public:
  ViewSoliderType() = default;
  ViewSoliderType(const ViewSoliderType& other) : engine::Behaviour(other) {}  // finds its own

  // The rows of the soldier table whose type is in the set, level by level.
  virtual void Init(std::span<const int> soliderTypeArr);
  // A row copy per kind (given its row), a header copy per level met, then the grids laid out.
  virtual void RefreshUI();
  // A copy of the template hung last below parent and kept among the copies.
  engine::Ref<engine::Transform> CloneTr(engine::Transform* parent, engine::Transform* templateTr);

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_gridTr;  // "ScrollView/Grid"
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<engine::Transform> m_copySoliderTr;  // "ScrollView/Grid/ViewSoliderTrainTrap"
  engine::Ref<engine::Transform> m_gridTierTr;     // "ScrollView/GridTier"
  engine::Ref<widgets::UIGrid> m_gridTier;
  engine::Ref<engine::Transform> m_copySolidierTierTr;  // "ScrollView/GridTier/SoliderTierDesc"
  std::vector<std::shared_ptr<SoldierClientData>> soliderDataList;
  std::set<int> soliderTypeDic;
  std::vector<engine::Ref<engine::Transform>> itemTrList;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
