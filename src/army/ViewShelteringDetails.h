// The details panel of the sheltering window: one row per kind with hidden soldiers, its name and
// the number hidden; refilled each time it is shown, its rows destroyed each time it is hidden.
#pragma once

#include <vector>

#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"

class ViewShelteringDetails : public engine::Behaviour {
 public:
  ViewShelteringDetails() = default;
  ViewShelteringDetails(const ViewShelteringDetails& other) : engine::Behaviour(other) {}  // finds its own

  // The army records with soldiers hidden, in army-list order.
  void Init();
  // A copy of the row template (the grid's second child) per record, each placed second in the
  // grid, so that the later rows stand before the earlier ones.
  void RefreshUI();
  void CloseOnClick() { Show(false); }
  void Show(bool value);

  std::vector<response::UserArmy> m_armyList;
  std::vector<engine::Ref<engine::Transform>> createItemList;
  engine::Ref<engine::Transform> m_grid;      // "ScrollView/ArmyGrid"
  engine::Ref<widgets::UIButton> m_closeBtn;  // "Btn_Close"

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
