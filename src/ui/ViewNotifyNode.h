// The three widgets that draw a red-dot node: a count label, a mark sprite, and a menu button
// with a badge that hides itself when there is nothing to show.
#pragma once

#include <functional>

#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/IViewNotifyNode.h"

// Base of the red-dot widgets: keeps its node id and unbinds itself from the tree when destroyed.
class ViewNotifyNodeBase : public engine::Behaviour, public IViewNotifyNode {
 public:
  EmNotifyIds Id() const override { return m_id; }
  void SetId(EmNotifyIds id) override { m_id = id; }
  void UpdateTipCnt(int cnt) override;

  engine::Ref<engine::Transform> _root;  // the widget's own object

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Redraws the widget; `_root` has been re-read when it was lost.
  virtual void ShowTipCnt(int) {}

 private:
  EmNotifyIds m_id = EmNotifyIds::None;
};

// The node's value in decimal on the label "Lab_Cnt", also 0.
class ViewNotifyNodeCnt : public ViewNotifyNodeBase {
 public:
  engine::Ref<widgets::UILabel> _labTips;

 protected:
  void Awake() override;
  void ShowTipCnt(int cnt) override;
};

// The sprite "Spr_Tips" shown while the value is above 0.
class ViewNotifyNodeMark : public ViewNotifyNodeBase {
 public:
  engine::Ref<widgets::UISprite> _tips;

 protected:
  void Awake() override;
  void ShowTipCnt(int cnt) override;
};

// A HUD menu button: hidden with nothing to show (unless IsAlwaysShow), its badge "Tips" with the
// mark "Tips/Spr_Mark" and the count "Tips/Lab_Cnt"; reports every refresh through OnChange.
class ViewNotifyNodeMenu : public ViewNotifyNodeBase {
 public:
  ViewNotifyNodeMenu() = default;
  ViewNotifyNodeMenu(const ViewNotifyNodeMenu& other)
      : ViewNotifyNodeBase(other), IsAlwaysShow(other.IsAlwaysShow) {}

  engine::Ref<widgets::UIButton> _btn;
  engine::Ref<widgets::UISprite> _spr;
  engine::Ref<widgets::UILabel> _lab;
  engine::Ref<engine::Transform> _tipsRoot;
  engine::Ref<widgets::UIGrid> _grid;  // the grid of the parent object
  engine::Delegate<void()> OnClick;
  engine::Delegate<void(engine::Transform&, bool)> OnChange;
  bool IsAlwaysShow = false;  // set in the template

 protected:
  void Awake() override;
  void ShowTipCnt(int cnt) override;

 private:
  void ButtonClicked() { OnClick(); }
};
