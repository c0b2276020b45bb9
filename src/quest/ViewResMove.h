// The reward-flight window (176): no controls; it makes reward icons fly from where a reward was
// won to every enabled on-screen target of the reward's kind, which answer its target query.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/ClientContext.h"
#include "platform/engine/Delegate.h"
#include "player/AwardClass.h"
#include "ui/PopupPanel.h"

class ViewResMove : public PopupPanel {
 public:
  ViewResMove() = default;
  ViewResMove(const ViewResMove& other) : PopupPanel(other) {}

  using TargetCallBack = std::function<void(engine::Transform&)>;
  using TargetQuery = engine::Delegate<void(AwardType, const TargetCallBack&)>;

  // Raised with an award kind and the callback that receives each target of that kind.
  static TargetQuery& GetAwardResTarget() { return ClientState<Targets>().query; }
  // The open window, set as it opens and cleared when it is destroyed.
  static engine::Ref<ViewResMove>& Instance() { return ClientState<Targets>().instance; }
  // Opens the window under the centre anchor; Instance is set when this returns.
  static void ShowViewResMove();

  // The icon sprite of each award kind (empty for ITEM and NONE, which have none).
  static const std::string& IconOf(AwardType awardType);

  // One icon from `from` to each target of the kind; `itemID` names the item of ITEM (-1
  // otherwise). No target, an item without a row or a kind without an icon: no icon.
  void ShowRes(AwardType awardType, engine::Transform* from, int itemID);
  void SetToTarget(engine::Transform*) {}

  engine::Ref<engine::Transform> m_parent;    // "Parent": holds the flying icons
  engine::Ref<engine::Transform> m_resource;  // "Resource": a resource icon, with "Icon"
  engine::Ref<engine::Transform> m_item;      // "Item": an item icon, with "Icon", "Quality", "Bg"

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Targets {
    TargetQuery query;
    engine::Ref<ViewResMove> instance;
  };
  void Fly(engine::Transform* icon, AwardType awardType, engine::Transform* from, engine::Transform& to);
};
