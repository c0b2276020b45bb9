// The rank privileges (129): for each privilege of the rank table, which of the five ranks hold
// it, as stars.
#pragma once

#include <array>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "ui/PopupPanel.h"

class QyrRankLeveCell : public engine::Behaviour {
 public:
  // Finds the label and the stars and hides the stars, once (also before the row first wakes).
  void Find();

  engine::Ref<widgets::UILabel> Lab_AlianceName;           // "Ranck_name"
  std::array<engine::Ref<widgets::UISprite>, 5> Spr_Star;  // "1" to "5", by rank - 1

 protected:
  void Awake() override { Find(); }

 private:
  bool m_found = false;
};

class QyrRankLeve : public PopupPanel {
 public:
  QyrRankLeve() = default;
  QyrRankLeve(const QyrRankLeve& other) : PopupPanel(other) {}

  // Shows window 129 under the centre anchor (remove time 5).
  static engine::Ref<QyrRankLeve> ShowRankLeve();

  void Close() override;

  engine::Ref<engine::Transform> m_gridTr, m_AlianceItemCopy;
  engine::Ref<widgets::UIScrollView> m_ScrollView;
  std::vector<engine::Ref<engine::Transform>> m_rows;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
