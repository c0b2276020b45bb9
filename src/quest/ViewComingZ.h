// The zombie-attack event of the home city: while the server's end time lies ahead a zombie stands
// by the observation tower under a counting marker; a tap with the tower high enough brings the
// truck and claims the event's reward, a lower tower opens the popup that names the level needed.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <optional>

#include "platform/engine/GameObject.h"

namespace engine {
class Collider;
}
class ViewComingZInfo;

class ViewComingZ : public engine::Behaviour {
 public:
  static constexpr int TargetLevel = 3;  // the observation tower level needed to claim
  static constexpr const char* WorkedKey = "ViewComingZ.Worked";
  static constexpr float kWalkSeconds = 3.0f;
  static constexpr float kTruckInSeconds = 1.0f;
  static constexpr float kTruckOutSeconds = 2.0f;
  static constexpr int kTalkDialogId = 100073;

  ViewComingZ() = default;
  ViewComingZ(const ViewComingZ& other) : engine::Behaviour(other) {}  // a copy starts bare

  // True when the end time is 1 or more and after now and the tower stands at TargetLevel or more.
  static bool CanClaim();
  // The observation tower's level; 0 without a tower.
  static int TowerLevel();
  // The event's end time as seconds since 1970 (the player profile's).
  static int64_t EndTime();
  // Seconds from the server's now to the end.
  static int64_t LeftSeconds();

  // The tap on the zombie or its marker.
  void OnClick();

  engine::Ref<engine::Collider> _collider;                 // the object's own, found when first enabled
  engine::Ref<engine::Transform> _from, _to, _back;        // children "From", "To", "Back"
  engine::Ref<engine::GameObject> _comingZ, _comingTruck;  // the models, when shown
  engine::Ref<ViewComingZInfo> _comingZInfo;               // the marker, when shown
  bool _tipsShow = false;
  bool _modelShow = false;
  bool _claiming = false;  // a claim was started since the object was enabled
  int m_rewardId = 0;      // the reward named by the last answered claim (0 before one)

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  // One model moving in world space from where it is to a point, then the next step.
  struct Move {
    engine::Ref<engine::GameObject> object;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float seconds = 0.0f;
    float elapsed = 0.0f;
    std::function<void()> then;
  };

  void FindScenePoints();
  void ShowZombie();
  void ShowTips();
  void TruckComing();
  void TruckArrived();
  void ClaimRewards();
  // After the conversation: the rating prompt, once per player on this device.
  static void OnTalkEnd();
  void DestroyAll();
  void StartMove(const engine::Ref<engine::GameObject>& object, const glm::vec3& to, float seconds,
                 std::function<void()> then);
  bool Current(uint64_t ticket) const { return ticket == m_ticket; }

  uint64_t m_ticket = 0;  // moves on with every enable and disable: late model loads are dropped
  std::optional<Move> m_move;
};
