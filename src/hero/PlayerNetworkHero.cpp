// The connection's handler of the hero push: the hero joins or replaces the player's own.
#include "core/GlobalData.h"
#include "hero/UserHeroManager.h"
#include "net/PlayerNetwork.h"
#include "player/RoleInfo.h"

void Network::PlayerNetwork::OnReceiveUserHero(const common::UserHero& hero) {
  GlobalData::RoleData()->HeroManager.UpdateUserHero(hero);
}
