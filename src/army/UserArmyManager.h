// Soldier training requests and the combat power of a group of soldiers. The armies themselves
// live in GlobalData's army list; the training reply is merged into it.
#pragma once

#include <cstdint>
#include <vector>

#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Delegate.h"

class UserArmyManager {
 public:
  UserArmyManager() = delete;

  // Sends the training request as command 162. Its reply is handled with this request's item
  // and at-once flag, also while other training requests are in flight (each send queues its
  // own reply handler).
  static void SendTrainSolider(const request::BuildingReq& req, bool isRightNow);
  // The training reply: OnTrainArmy; for training at once one toast with the soldier's name;
  // the record into the army list; the training analytics record of the request.
  static void OnReceiveTrainReply(const response::UserArmy& army, const request::BuildingReq& req,
                                  bool isRightNow);
  // The sum of power x armyNum over the list, in 64 bits; kinds without a row add nothing.
  static int64_t ArmiesPower(const std::vector<common::ArmyInfo>& armies);

  static engine::Delegate<void()>& OnTrainArmy();  // first thing of every decoded training reply
};
