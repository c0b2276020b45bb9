// The applications tab of the join-or-create window: the alliances the player applied to, as
// the server lists them (315), each with a withdraw button; reloaded on every shown change.
#pragma once

#include "net/proto/alliance.pb.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
class UIScrollView;
}  // namespace widgets

class ApplyAliance : public engine::Behaviour {
 public:
  ApplyAliance() = default;
  ApplyAliance(const ApplyAliance& other) : engine::Behaviour(other) {}

  // Asks for the applications (315); the reply replaces the controller's list and the rows.
  void RefreshBy();
  void InitScrByData(const alliance::AllianceListResp& list);
  void ClearAllChild();

  engine::Ref<engine::Transform> m_gridTr;
  engine::Ref<engine::Transform> m_AlianceItemCopy;
  engine::Ref<widgets::UILabel> Lab_Nothing;
  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIScrollView> m_ScrollView;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription m_refresh;
};
