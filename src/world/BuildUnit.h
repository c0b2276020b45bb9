// The point figure of a kingdom map model: the bridge from the point's record to what hangs on
// the model — its head label, the shield bubble over a shielded city, the nation flag, the
// zombie attacking a city under a zombie attack, and a monster's time-out.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/GameObject.h"
#include "world/LoadBigMapInfo.h"

class Flag;
class MonsterTimeOut;

class BuildUnit : public engine::Behaviour {
 public:
  using OnClickBuild = std::function<void(BuildUnit&)>;
  static constexpr float kZombieScale = 0.2f;
  static constexpr float kZombieDistance = 3.2f;

  BuildUnit() = default;
  BuildUnit(const BuildUnit& other) : engine::Behaviour(other) {}  // a copy starts bare

  // Hangs what the current point needs on the model: the label, the time-out, the shield,
  // the flag and the zombie figure.
  void Refresh();
  // The model's collider was tapped.
  void OnClick();

  PointInfoPtr pointInfo;  // set by the kingdom map before each refresh
  OnClickBuild onClickBuild;
  engine::Ref<MonsterTimeOut> monsterTimeOut;  // the model's own, when its template has one
  engine::Ref<engine::GameObject> shieldEffectTr;
  engine::Ref<Flag> flag;
  engine::Ref<engine::GameObject> _comingZ;

 protected:
  void Awake() override;
  // The label goes back to the pool and the zombie figure is destroyed.
  void OnDisable() override;

 private:
  void CheckHeadInfo();
  void UpdateShieldEffect();
  void UpdateFlag();
  void ShowComingZ();
  // Whether a load asked for under `ticket` still belongs to the shown point.
  bool Current(uint64_t ticket) const { return ticket == m_ticket && isActiveAndEnabled(); }

  bool m_flagSearched = false;
  bool m_zombieLoading = false;
  uint64_t m_ticket = 0;  // changes with each refresh and when the unit is disabled
};
