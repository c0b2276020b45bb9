// The click of a soldier select row: opens the dismissal window for the row's soldier with its
// whole maximum chosen.
#pragma once

#include "army/ViewSoliderSelectItem.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"

class ViewSoliderClickItem : public engine::Behaviour {
 public:
  ViewSoliderClickItem() = default;
  ViewSoliderClickItem(const ViewSoliderClickItem& other) : engine::Behaviour(other) {}  // finds its own

  // Nothing without a select row; else the dismissal window with the row's maximum chosen.
  void SoliderOnClick();

  engine::Ref<ViewSoliderSelectItem> m_viewSoliderSelectItem;  // on the same object
  engine::Ref<widgets::UIButton> m_soliderBtn;                 // "Soilder"

 protected:
  void Awake() override;
};
