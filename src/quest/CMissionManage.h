// The quest store: the server's quest records by quest id, their merged change event, the reward
// claim and the flying icons of a claimed reward.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/Delegate.h"
#include "player/AwardClass.h"

namespace engine {
class Transform;
}
namespace response {
class LoginResponse;
class UserQuest;
}  // namespace response
class QuestClientData;

class CMissionManage {
 public:
  CMissionManage() = delete;

  // How long a change waits before it is announced: a burst of updates gives one event.
  static constexpr float kChangeDelaySeconds = 0.2f;

  // Login reply: empties the store, then stores each record of `userQuestList` in list order.
  static void LoginReceive(const response::LoginResponse& reply);
  // Push 10140 and the first step of the claim reply: one record.
  static void OnReceiveUserQuest(const response::UserQuest& userQuest);
  // Stores the record unless the stored one has its state and amount; a stored change is
  // announced once by ReceiveMissionCallBack after the delay, however many came meanwhile.
  static void UpdateMission(const response::UserQuest& userQuest);
  static const response::UserQuest* GetUserQuest(int missionID);
  static int GetMissionState(int missionID);  // the stored state, 0 without a record
  static void Clear();                        // empties the store; no event
  // Grows with every stored change and every Clear (what was read of the records is still so
  // while it stays the same; write records through UpdateMission and Clear).
  static std::uint64_t Revision();
  // Grows with every quest id newly stored and every Clear: a record found by its id stays at its
  // address while this stays the same.
  static std::uint64_t IdsRevision();

  // Claims the quest's reward (450); on the reply, stores the quest's new record and flies the
  // reward from `fromTr`. A quest whose claim waits for its reply is not claimed again: false.
  static bool SendReceiveAward(const QuestClientData& questClientData, engine::Transform* fromTr);
  // Whether a claim of that quest waits for its reply.
  static bool ClaimInFlight(int missionID);
  // Flies one icon per amount above 0 of the reward row (the quest's power among them) and one
  // per item id, from `fromTr`; opens the flight window first when it is not open.
  static void ShowClientReward(int rewardId, engine::Transform* fromTr,
                               const QuestClientData* questClientData);

  static const std::map<int, response::UserQuest>& userQuestDic();  // the server's records by quest id
  static engine::Delegate<void()>& ReceiveMissionCallBack();        // quest-relevant state changed
  static bool& isChange();                                          // a change waits to be announced
  // The icon kind of each reward amount, in the order ShowClientReward takes them.
  static constexpr AwardType awardTypeArr[9] = {AwardType::EXP,    AwardType::POWER, AwardType::WOOD,
                                                AwardType::STONE,  AwardType::ORE,   AwardType::FOOD,
                                                AwardType::SILVER, AwardType::GOLD,  AwardType::ENERGY};
};
