// The player record: the few values of the current player that nearly every subsystem reads,
// and the per-player controllers. One record for the whole run (GlobalData::RoleData); the login
// fills it and the server's pushes update it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance/QyrAlianceController.h"
#include "hero/UserHeroManager.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "player/QyrPayCon.h"

class RoleInfo {
 public:
  // Login step: position, kingdom, energies, might, diamonds and campaign progress of the record
  // from the reply; its heroes (moved out of the reply) to the hero store.
  static void LoginReceive(response::LoginResponse& reply);

  // Keeps info (or none) as the player's alliance and tells the chat: with an alliance its id,
  // tag and the player's rank; without one the chat goes back to the world channel, the alliance
  // windows close, the chat leaves the alliance and the profile's alliance id becomes 0.
  void UpdateAlaicneInfo(const alliance::AllianceInfo* info);
  // The position is the home city's cell in the kingdom the client is on.
  bool IsSelfCity(const common::Position& position) const;

  int ServerLine = 0;  // the kingdom the client is on
  int X = 0;           // the home city's map cell
  int Y = 0;
  std::string NickName;                      // the name passed to customer service
  std::string Tag;                           // alliance tag compared with the tags of marches
  bool Loaded = false;                       // a login reply filled the record (energy present)
  response::EnergyInfo Energy;               // action energy
  response::EnergyInfo MovePower;            // the energy spent on the kingdom map
  int EnergyCurEnergy = 0;                   // Energy with the recovery since its sync (role HUD)
  int MovePowerCurEnergy = 0;                // MovePower likewise
  response::PowerInfo Might;                 // total might (power)
  int64_t Diamond = 0;                       // diamond balance
  QyrAlianceController QyrAlianceControler;  // the player's alliance controller
  UserHeroManager HeroManager;               // the player's heroes
  QyrPayCon QyrPayConer;                     // the player's purchase relay
  response::UserKingdomInfo KindomUserInfo;  // original and current kingdom
  std::shared_ptr<alliance::AllianceInfo> my_AllianceUserInfo;  // the player's alliance; null without
  std::vector<int> PveLevelMax;                                 // highest campaign stage per stage kind
};
